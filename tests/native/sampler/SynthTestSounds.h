/*
 * Builds stereo sampler sounds of a known constant level in memory, without an audio file.
 * makeConstantSound() lets a reader generate the samples while the sound is constructed.
 * storedLevel() then tells which level a test has to expect after the 16-bit storage.
 */
#pragma once

#include "Synth/TambrixSamplerSound.h"

#include <cmath>

// Sounds whose samples are one constant level per channel, so a rendered block shows which sound played
// and with what gain.
class ConstantLevelReader : public juce::AudioFormatReader
{
public:
    ConstantLevelReader(int lengthFrames, float leftLevel, float rightLevel)
        : juce::AudioFormatReader(nullptr, "constant"), left(leftLevel), right(rightLevel)
    {
        sampleRate = 44100.0;
        bitsPerSample = 32;
        lengthInSamples = lengthFrames;
        numChannels = 2;
        usesFloatingPointData = true;
    }

    bool readSamples(int* const* destChannels, int numDestChannels, int startOffsetInDestBuffer,
                     juce::int64 startSampleInFile, int numSamples) override
    {
        for (int channel = 0; channel < numDestChannels; ++channel) {
            if (destChannels[channel] == nullptr)
                continue;
            // The base class passes int pointers even for float data; with usesFloatingPointData
            // set, floats are what belongs in them.
            auto* out = reinterpret_cast<float*>(destChannels[channel]) + startOffsetInDestBuffer;
            for (int i = 0; i < numSamples; ++i)
                out[i] = startSampleInFile + i < lengthInSamples ? (channel == 0 ? left : right) : 0.0f;
        }
        return true;
    }

private:
    float left;
    float right;
};

// What a sound keeps of a level: its samples are stored in 16 bits.
inline float storedLevel(float level)
{
    // For example, 0.2 * 32768 is 6553.6 and is kept as 6554.
    return static_cast<float>(std::lround(level * 32768.0f)) * TambrixSamplerSound::sampleScale;
}

inline TambrixSamplerSound::Ptr makeConstantSound(int note, int velocityMin, int velocityMax, float level,
                                                  int lengthFrames = 44100, float rightLevel = -1.0f)
{
    // The reader lives only until the return, so the sound must have taken its samples by then. A
    // negative right level means the same level as left.
    ConstantLevelReader reader(lengthFrames, level, rightLevel < 0.0f ? level : rightLevel);
    juce::BigInteger notes;
    notes.setBit(note);
    return new TambrixSamplerSound("test", reader, notes, note, velocityMin, velocityMax, 0.0, 0.2, 20.0, "test");
}
