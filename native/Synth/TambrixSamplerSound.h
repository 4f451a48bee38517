#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_audio_formats/juce_audio_formats.h>

// One decoded drum sample, answering to one note and one velocity range. The synthesiser's voices play
// its stored samples themselves, so the base's envelope and pitch settings play no part.
class TambrixSamplerSound : public juce::SamplerSound
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<TambrixSamplerSound>;

    // Reads at most maxLengthSeconds from the reader (two channels at most) and 4 samples more, which the
    // reader fills with zeros past its end.
    TambrixSamplerSound(const juce::String& name, juce::AudioFormatReader& source, const juce::BigInteger& notes,
                        int midiNote, int velocityMin, int velocityMax, double attackSeconds, double releaseSeconds,
                        double maxLengthSeconds, const juce::String& id);
    ~TambrixSamplerSound() override;

    bool appliesToNote(int midiNoteNumber) override;
    // velocity is 0 to 1; both ends of the range match
    bool appliesToVelocity(float velocity) const;

    int getNote() const { return note; }
    int getVelocityMin() const { return velocityMin; }
    int getVelocityMax() const { return velocityMax; }
    // the index of the last stored sample
    int getEndIndex() const { return endIndex; }
    const juce::String& getId() const { return id; }

private:
    int endIndex;
    int velocityMin;
    int velocityMax;
    int note;
    juce::String id;
};
