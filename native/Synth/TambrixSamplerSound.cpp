#include "TambrixSamplerSound.h"

TambrixSamplerSound::TambrixSamplerSound(const juce::String& name, juce::AudioFormatReader& source,
                                         const juce::BigInteger& notes, int midiNote, int velocityMinimum,
                                         int velocityMaximum, double attackSeconds, double releaseSeconds,
                                         double maxLengthSeconds, const juce::String& soundId)
    : juce::SamplerSound(name, source, notes, midiNote, attackSeconds, releaseSeconds, maxLengthSeconds),
      velocityMin(velocityMinimum),
      velocityMax(velocityMaximum),
      note(midiNote),
      id(soundId)
{
    const auto* data = getAudioData();
    endIndex = data != nullptr ? data->getNumSamples() - 1 : -1;
}

TambrixSamplerSound::~TambrixSamplerSound() = default;

bool TambrixSamplerSound::appliesToNote(int midiNoteNumber)
{
    return midiNoteNumber == note;
}

bool TambrixSamplerSound::appliesToVelocity(float velocity) const
{
    return velocity >= static_cast<float>(velocityMin) / 127.0f && velocity <= static_cast<float>(velocityMax) / 127.0f;
}
