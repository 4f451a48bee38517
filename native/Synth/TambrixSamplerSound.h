#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_audio_formats/juce_audio_formats.h>

#include <cstdint>
#include <vector>

// One decoded drum sample, answering to one note and one velocity range. Its samples are kept as 16-bit
// integers, half the room of floats and all the precision the embedded samples have; the synthesiser's voices
// read them directly.
class TambrixSamplerSound : public juce::SynthesiserSound
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<TambrixSamplerSound>;

    // One stored sample as a float of -1 to 1.
    static constexpr float sampleScale = 1.0f / 32768.0f;

    // Reads at most maxLengthSeconds from the reader (two channels at most) and 4 samples more, which the
    // reader fills with zeros past its end.
    TambrixSamplerSound(const juce::String& name, juce::AudioFormatReader& source, const juce::BigInteger& notes,
                        int midiNote, int velocityMin, int velocityMax, double attackSeconds, double releaseSeconds,
                        double maxLengthSeconds, const juce::String& id);
    ~TambrixSamplerSound() override;

    bool appliesToNote(int midiNoteNumber) override;
    bool appliesToChannel(int midiChannel) override;
    // velocity is 0 to 1; both ends of the range match
    bool appliesToVelocity(float velocity) const;

    const juce::String& getName() const { return name; }
    int getNote() const { return note; }
    int getVelocityMin() const { return velocityMin; }
    int getVelocityMax() const { return velocityMax; }
    // the index of the last stored sample
    int getEndIndex() const { return endIndex; }
    const juce::String& getId() const { return id; }

    // 1 or 2; 0 when the reader gave nothing
    int getNumChannels() const { return static_cast<int>(channels.size()); }
    int getNumSamples() const { return channels.empty() ? 0 : static_cast<int>(channels.front().size()); }
    // the stored samples of one channel (getNumSamples() of them)
    const std::int16_t* getChannel(int channel) const { return channels[static_cast<std::size_t>(channel)].data(); }
    // the bytes the stored samples take
    std::size_t storedBytes() const;

private:
    juce::String name;
    std::vector<std::vector<std::int16_t>> channels;
    int endIndex = -1;
    int velocityMin;
    int velocityMax;
    int note;
    juce::String id;
};
