#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

// Plays one drum sample from its start to its end, one source sample per output sample, with the gain of
// its channel and velocity. A choke fades it out within a quarter of a second.
class TambrixSynthesiserVoice : public juce::SamplerVoice
{
public:
    TambrixSynthesiserVoice();
    ~TambrixSynthesiserVoice() override;

    // Only our own sounds: their samples are read directly.
    bool canPlaySound(juce::SynthesiserSound* sound) override;
    void startNote(int midiNoteNumber, float velocity, juce::SynthesiserSound* sound, int pitchWheel) override;
    // A drum hit is not held: only a hard stop (all sound off) ends it early.
    void stopNote(float velocity, bool allowTailOff) override;
    void renderNextBlock(juce::AudioBuffer<float>& buffer, int startSample, int numSamples) override;

    void choke(float unused, bool shouldChoke);
    // the last note started; kept after the voice stops
    int getNote() const { return note; }
    void setVelocity(float newVelocity) { velocity = newVelocity; }
    void setMasterGain(float gain) { channelGain = gain; }
    bool isChoking() const { return choking; }

    // the choke fade's factor per sample and the level at which it ends
    static constexpr double chokeFactorPerSample = 0.9995;
    static constexpr double chokeSilenceLevel = 0.005;

private:
    void finish();

    bool choking = false;
    double chokeLevel = 1.0;
    float voiceGain = 1.0f;
    float channelGain = 1.0f;
    float pan = 0.5f;
    float leftPanGain = 1.0f;
    float rightPanGain = 1.0f;
    float velocity = 1.0f;
    int playPosition = 0;
    int note = -1;
};
