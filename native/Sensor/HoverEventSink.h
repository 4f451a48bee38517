#pragma once

namespace tambrix {

class MidiDeviceEntry;

// Takes the hover events of first-generation sensors off the MIDI input thread (the synthesiser's event
// queue, drained on the message thread). Called on the MIDI input thread; must not block.
class HoverEventSink
{
public:
    virtual ~HoverEventSink() = default;
    // value: 0 to 255; state: 0 to 31.
    virtual void pushHoverEvent(MidiDeviceEntry* entry, int value, int state) = 0;
};

} // namespace tambrix
