#pragma once

// Keeps the summed output (drums, guide notes, clicks and both song tracks) under full scale. Peaks up to
// the threshold pass unchanged, so ordinary playing is never touched; a louder moment is turned down to the
// threshold at once and the gain recovers over the release time. Linked across channels, so the stereo
// picture does not move. Runs on the audio thread: no allocation, no lock.
class OutputLimiter
{
public:
    static constexpr float threshold = 0.944f;  // -0.5 dBFS
    static constexpr double releaseSeconds = 0.08;

    void prepare(double sampleRate);
    // Limits the channels in place; a sample that is not a finite number becomes silence.
    void process(float* const* channels, int numChannels, int numSamples);

    // Since the last prepare or reset: the loudest frame that came in, and the smallest gain applied
    // (1 = untouched).
    void resetMeasures();
    float largestInputPeak() const { return inputPeak; }
    float smallestGain() const { return lowestGain; }

private:
    float releaseFactor = 0.0f;
    float envelope = 0.0f;
    float inputPeak = 0.0f;
    float lowestGain = 1.0f;
};
