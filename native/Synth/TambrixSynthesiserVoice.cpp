/*
 * Plays one stored sample into the output mix. The synthesiser sets velocity and channel gain,
 * startNote rewinds, and each renderNextBlock call carries on from playPosition until the sample
 * ends or a choke has faded it. Then finish() frees the voice for another hit.
 */
#include "TambrixSynthesiserVoice.h"

#include "TambrixSamplerSound.h"
#include "TambrixSynth.h"

#include <algorithm>
#include <cmath>

namespace {

// Replaces NaN alone; an infinite value passes through.
float finiteOrOne(float value)
{
    return std::isnan(value) ? 1.0f : value;
}

} // namespace

TambrixSynthesiserVoice::TambrixSynthesiserVoice() = default;
TambrixSynthesiserVoice::~TambrixSynthesiserVoice() = default;

bool TambrixSynthesiserVoice::canPlaySound(juce::SynthesiserSound* sound)
{
    return dynamic_cast<const TambrixSamplerSound*>(sound) != nullptr;
}

void TambrixSynthesiserVoice::startNote(int midiNoteNumber, float, juce::SynthesiserSound*, int)
{
    // the velocity was set by the synthesiser before the start
    playPosition = 0;
    note = midiNoteNumber;
    // Clears a choke left from earlier use, which would otherwise fade the new hit from its first
    // sample.
    choking = false;
    chokeLevel = 1.0;
}

void TambrixSynthesiserVoice::stopNote(float, bool allowTailOff)
{
    // With a tail allowed nothing changes, and the sample plays on to its end.
    if (!allowTailOff)
        finish();
}

void TambrixSynthesiserVoice::choke(float, bool shouldChoke)
{
    // Only marks the voice: the fade itself runs sample by sample in renderNextBlock. Passing
    // false ends a fade and restores the full level.
    choking = shouldChoke;
    chokeLevel = 1.0;
}

void TambrixSynthesiserVoice::finish()
{
    // Drops the voice's sound, which is how the synthesiser sees the voice as free.
    clearCurrentNote();
    choking = false;
    chokeLevel = 1.0;
    playPosition = 0;
}

void TambrixSynthesiserVoice::renderNextBlock(juce::AudioBuffer<float>& buffer, int startSample, int numSamples)
{
    auto* sound = dynamic_cast<TambrixSamplerSound*>(getCurrentlyPlayingSound().get());
    if (sound == nullptr || sound->getNumChannels() == 0)
        return;

    float noteGain = TambrixSynth::getGainLevel(note);
    if (noteGain == -1.0f)
        noteGain = 1.0f;
    voiceGain = finiteOrOne(noteGain * channelGain * velocity);
    pan = TambrixSynth::getPanLevel(note);
    // The centre keeps both sides at full level: a pan of 0.5 gives 1 and 1, while 0.75 gives 0.5
    // left and 1 right.
    leftPanGain = finiteOrOne(std::min(1.0f, 2.0f * (1.0f - pan)));
    rightPanGain = finiteOrOne(std::min(1.0f, 2.0f * pan));

    const std::int16_t* sourceLeft = sound->getChannel(0);
    // A one-channel sample feeds both sides.
    const std::int16_t* sourceRight = sound->getNumChannels() > 1 ? sound->getChannel(1) : sourceLeft;
    const int storedSamples = sound->getNumSamples();
    constexpr float scale = TambrixSamplerSound::sampleScale;
    const int endIndex = sound->getEndIndex();
    const int start = playPosition;
    // Never below start, so the equality test in the loop is sure to be met even if the position
    // already lies past the end.
    const int lastIndex = std::max(endIndex, start);

    float* outLeft = buffer.getWritePointer(0);
    float* outRight = buffer.getNumChannels() > 1 ? buffer.getWritePointer(1) : nullptr;

    for (int i = 0; i < numSamples; ++i) {
        if (choking)
            chokeLevel *= chokeFactorPerSample;
        const int position = start + i;
        // a sound shorter than its stored end (never made by the loader) must not be read past its data
        const float l = position < storedSamples ? static_cast<float>(sourceLeft[position]) * scale : 0.0f;
        const float r = position < storedSamples ? static_cast<float>(sourceRight[position]) * scale : 0.0f;
        const float envelope = static_cast<float>(chokeLevel);
        if (outRight != nullptr) {
            outLeft[startSample + i] += l * leftPanGain * voiceGain * envelope;
            outRight[startSample + i] += r * rightPanGain * voiceGain * envelope;
        } else {
            // With one output channel the two sides are averaged and pan is left out: 0.8 and 0.4
            // give 0.6 before gain.
            outLeft[startSample + i] += (l * voiceGain + r * voiceGain) * 0.5f * envelope;
        }
        if (position == lastIndex || chokeLevel < chokeSilenceLevel) {
            finish();
            // Must leave at once: finish() gave up the voice's reference, so the sound may no
            // longer exist.
            return;
        }
        // Saved for the next call, which may continue within the same block when a MIDI event
        // splits it.
        playPosition = position + 1;
    }
}
