#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace tambrix {

// One opened MIDI output.
class MidiOutputPort
{
public:
    virtual ~MidiOutputPort() = default;
    // Sends at once, on the calling thread.
    virtual void sendMessageNow(const juce::MidiMessage& message) = 0;
    virtual void startBackgroundThread() = 0;
    virtual void stopBackgroundThread() = 0;
    virtual void clearAllPendingMessages() = 0;
};

} // namespace tambrix
