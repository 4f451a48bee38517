/*
 * Decodes one sample into 16-bit memory during construction, then answers the note and velocity
 * tests by which the synthesiser picks a sound. The constructor is the one place that writes the
 * samples; later calls read them.
 */
#include "TambrixSamplerSound.h"

#include <algorithm>
#include <cmath>

namespace {

std::int16_t toStored(float sample)
{
    // a 16-bit source comes back to its own integer (never half-way, so the rounding mode plays no part);
    // louder than full scale is clipped
    const long scaled = std::lrint(sample * 32768.0f);
    // Full scale is lopsided: -1.0 gives -32768 and fits, while 1.0 gives 32768 and is cut to
    // 32767.
    return static_cast<std::int16_t>(std::clamp(scaled, -32768L, 32767L));
}

} // namespace

TambrixSamplerSound::TambrixSamplerSound(const juce::String& soundName, juce::AudioFormatReader& source,
                                         const juce::BigInteger&, int midiNote, int velocityMinimum,
                                         int velocityMaximum, double, double, double maxLengthSeconds,
                                         const juce::String& soundId)
    : name(soundName),
      velocityMin(velocityMinimum),
      velocityMax(velocityMaximum),
      note(midiNote),
      id(soundId)
{
    // Leaves channels empty and endIndex at -1, so the sound reports 0 channels and 0 samples.
    if (source.sampleRate <= 0 || source.numChannels == 0)
        return;
    const int length = static_cast<int>(std::min<juce::int64>(
        source.lengthInSamples, static_cast<juce::int64>(maxLengthSeconds * source.sampleRate)));
    // A 2 second limit at 44,100 Hz gives a length of 88200, so 88204 samples are stored and
    // endIndex becomes 88203.
    const int stored = std::max(0, length) + 4;
    const int channelCount = std::min(2, static_cast<int>(source.numChannels));
    channels.assign(static_cast<std::size_t>(channelCount), std::vector<std::int16_t>(static_cast<std::size_t>(stored)));

    // Read through a small float block, so a sample never exists as floats in full.
    constexpr int blockFrames = 4096;
    juce::AudioBuffer<float> block(channelCount, blockFrames);
    for (int start = 0; start < stored; start += blockFrames)
    {
        // The last block is usually shorter: 88204 samples take 21 full blocks and one of 2188.
        const int count = std::min(blockFrames, stored - start);
        source.read(&block, 0, count, start, true, true);
        for (int channel = 0; channel < channelCount; ++channel)
        {
            const float* from = block.getReadPointer(channel);
            std::int16_t* to = channels[static_cast<std::size_t>(channel)].data() + start;
            std::transform(from, from + count, to, toStored);
        }
    }
    endIndex = stored - 1;
}

TambrixSamplerSound::~TambrixSamplerSound() = default;

bool TambrixSamplerSound::appliesToNote(int midiNoteNumber)
{
    return midiNoteNumber == note;
}

bool TambrixSamplerSound::appliesToChannel(int)
{
    return true;
}

bool TambrixSamplerSound::appliesToVelocity(float velocity) const
{
    // The bounds are divided by 127.0f just as handleMidiEvent divides the velocity, so a hit of 9
    // equals a bound of 9 exactly.
    return velocity >= static_cast<float>(velocityMin) / 127.0f && velocity <= static_cast<float>(velocityMax) / 127.0f;
}

std::size_t TambrixSamplerSound::storedBytes() const
{
    std::size_t bytes = 0;
    for (const auto& channel : channels)
        bytes += channel.size() * sizeof(std::int16_t);
    return bytes;
}
