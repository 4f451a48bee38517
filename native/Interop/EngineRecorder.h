#pragma once

#include <juce_core/juce_core.h>

// The recorder as the facade drives it: writes what the synthesiser plays to a WAV file. The defaults do
// nothing, so the engine runs before the real recorder plugs in.
class EngineRecorder
{
public:
    virtual ~EngineRecorder() = default;

    // Starts the writer thread.
    virtual void initialize() {}
    virtual void prepareRecording() {}
    virtual void startRecording() {}
    // The full path of the recorded file; empty when nothing was prepared.
    virtual juce::String stopRecording() { return {}; }
};
