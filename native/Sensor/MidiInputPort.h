#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace tambrix {

class MidiInputPort;

// Receives the messages of an opened input, on the MIDI input thread.
class MidiInputPortCallback
{
public:
    virtual ~MidiInputPortCallback() = default;
    virtual void handleIncomingMidiMessage(MidiInputPort& source, const juce::MidiMessage& message) = 0;
};

// One opened MIDI input. Its name can be changed while messages arrive, so reading and changing it are
// safe from any thread.
class MidiInputPort
{
public:
    virtual ~MidiInputPort() = default;
    virtual juce::String getName() const = 0;
    virtual void setName(const juce::String& name) = 0;
    virtual juce::String getIdentifier() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
};

} // namespace tambrix
