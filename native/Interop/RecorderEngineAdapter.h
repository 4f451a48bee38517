#pragma once

#include "EngineRecorder.h"
#include "Synth/Recorder.h"
#include "Synth/RenderedAudioSink.h"

// The output recorder as the facade drives it, and the sink the synthesiser hands every rendered block to.
class RecorderEngineAdapter : public EngineRecorder, public RenderedAudioSink
{
public:
    void initialize() override { recorder.initialize(); }
    void prepareRecording() override { recorder.prepareRecording(); }
    void startRecording() override { recorder.startRecording(); }
    juce::String stopRecording() override { return recorder.stopRecording().getFullPathName(); }

    // Audio thread.
    void write(const float* const* channels, int numSamples) override { recorder.write(channels, numSamples); }

private:
    Recorder recorder;
};
