#pragma once

#include "Sensor/MidiDeviceHandler.h"

namespace tambrix {

// The sensors' share of the incoming MIDI: a SysEx message or a controller 21 goes to the entry of the
// device it came from (by name, with the device handler's fall-back to the first entry). Called by the
// handler's listener on the MIDI input thread, beside everything else it does with the message.
class SensorMessageRouter
{
public:
    static constexpr int legacyErrorController = 21;

    static void route(const MidiDeviceHandler& handler, const juce::String& deviceName,
                      const juce::MidiMessage& message);
};

} // namespace tambrix
