#include "OutputLimiter.h"

#include <algorithm>
#include <cmath>

void OutputLimiter::prepare(double sampleRate)
{
    const double rate = sampleRate > 0.0 ? sampleRate : 44100.0;
    releaseFactor = static_cast<float>(std::exp(-1.0 / (releaseSeconds * rate)));
    envelope = 0.0f;
    resetMeasures();
}

void OutputLimiter::resetMeasures()
{
    inputPeak = 0.0f;
    lowestGain = 1.0f;
}

void OutputLimiter::process(float* const* channels, int numChannels, int numSamples)
{
    for (int i = 0; i < numSamples; ++i) {
        float peak = 0.0f;
        for (int c = 0; c < numChannels; ++c) {
            if (channels[c] == nullptr)
                continue;
            float& sample = channels[c][i];
            if (!std::isfinite(sample))
                sample = 0.0f;
            peak = std::max(peak, std::abs(sample));
        }
        inputPeak = std::max(inputPeak, peak);
        // the envelope jumps to every new peak and falls back slowly, so the gain never lets a frame through
        // above the threshold and recovers without pumping
        envelope = std::max(peak, envelope * releaseFactor);
        if (envelope <= threshold)
            continue;
        const float gain = threshold / envelope;
        lowestGain = std::min(lowestGain, gain);
        for (int c = 0; c < numChannels; ++c)
            if (channels[c] != nullptr)
                channels[c][i] *= gain;
    }
}
