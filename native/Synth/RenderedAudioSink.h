#pragma once

// Receives every block the synthesiser renders, on the audio thread (the output recorder).
class RenderedAudioSink
{
public:
    virtual ~RenderedAudioSink() = default;
    virtual void write(const float* const* channels, int numSamples) = 0;
};
