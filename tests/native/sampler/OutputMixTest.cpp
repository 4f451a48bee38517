// The output mix sums the engine's callbacks and keeps the sum under full scale without touching what
// stays below the limiter's threshold.
#include "Audio/OutputLimiter.h"
#include "Audio/OutputMix.h"
#include "Audio/SilentAudioIODevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Adds a constant to each output channel and counts what the mix told it.
class ConstantSource : public juce::AudioIODeviceCallback
{
public:
    explicit ConstantSource(float value) : value(value) {}
    void audioDeviceIOCallbackWithContext(const float* const*, int, float* const* outputs, int channels, int samples,
                                          const juce::AudioIODeviceCallbackContext&) override
    {
        // Assigns rather than adds, so the 0.75 that the sum test expects from 0.25 and 0.5 has to
        // come from the mix's own adding.
        for (int c = 0; c < channels; ++c)
            for (int i = 0; i < samples; ++i)
                outputs[c][i] = value;
    }
    void audioDeviceAboutToStart(juce::AudioIODevice*) override { ++starts; }
    void audioDeviceStopped() override { ++stops; }

    float value;
    int starts = 0;
    int stops = 0;
};

// Runs the samples through a fresh limiter as one mono block at 44100 Hz. The limiter works in
// place on the by-value copy, so the caller's vector stays as it was for comparison.
std::vector<float> limited(std::vector<float> samples)
{
    OutputLimiter limiter;
    limiter.prepare(44100.0);
    float* channels[] = {samples.data()};
    limiter.process(channels, 1, static_cast<int>(samples.size()));
    return samples;
}

} // namespace

TEST(OutputLimiter, LeavesEverythingUnderTheThresholdAsItIs)
{
    std::vector<float> tone(4410);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.9f * OutputLimiter::threshold * static_cast<float>(std::sin(0.05 * static_cast<double>(i)));
    // Exact equality: below the threshold the gain must be exactly 1, and the output may not be
    // delayed by even one sample.
    EXPECT_EQ(limited(tone), tone);
}

TEST(OutputLimiter, HoldsALoudMomentUnderTheThresholdAndRecoversAfterIt)
{
    std::vector<float> samples(44100, 0.5f);
    // A burst of 100 samples at six times the level around it, alternating in sign so that both
    // polarities are held. It ends at sample 1099, which leaves almost a second of 0.5 for the
    // gain to return to 1.
    for (int i = 1000; i < 1100; ++i)
        samples[static_cast<std::size_t>(i)] = (i % 2 == 0 ? 3.0f : -3.0f);
    const auto out = limited(samples);
    for (float s : out)
        EXPECT_LE(std::abs(s), OutputLimiter::threshold);
    EXPECT_LT(out[1200], 0.5f) << "the gain comes back gradually";
    EXPECT_FLOAT_EQ(out.back(), 0.5f) << "and all the way";
}

TEST(OutputLimiter, TurnsWhatIsNoNumberIntoSilence)
{
    // The last 0.2 must come out unchanged, so the NaN and the infinity may not linger in the
    // limiter's gain.
    const auto out = limited({0.2f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 0.2f});
    EXPECT_EQ(out, (std::vector<float>{0.2f, 0.0f, 0.0f, 0.2f}));
}

TEST(OutputMix, SumsItsCallbacksAndLimitsTheSum)
{
    juce::CriticalSection lock;
    OutputMix mix(lock);
    ConstantSource a(0.25f), b(0.5f), c(0.5f);
    mix.add(&a, nullptr);
    mix.add(&b, nullptr);
    mix.add(&b, nullptr);  // once only
    EXPECT_EQ(mix.size(), 2);

    juce::AudioBuffer<float> out(2, 256);
    mix.audioDeviceIOCallbackWithContext(nullptr, 0, out.getArrayOfWritePointers(), 2, 256, {});
    EXPECT_FLOAT_EQ(out.getSample(1, 100), 0.75f);

    mix.add(&c, nullptr);
    // The sum is now 0.25 + 0.5 + 0.5 = 1.25, so the limiter has to pull it down to the threshold.
    mix.audioDeviceIOCallbackWithContext(nullptr, 0, out.getArrayOfWritePointers(), 2, 256, {});
    EXPECT_FLOAT_EQ(out.getSample(0, 100), OutputLimiter::threshold);

    mix.remove(&b, nullptr);
    mix.remove(&c, nullptr);
    mix.remove(&a, nullptr);
    // With no callbacks left the mix must write the silence itself: the buffer still holds the
    // limited sum of the previous call.
    mix.audioDeviceIOCallbackWithContext(nullptr, 0, out.getArrayOfWritePointers(), 2, 256, {});
    EXPECT_EQ(out.getMagnitude(0, 256), 0.0f);
}

TEST(OutputMix, TellsACallbackOfTheRunningDeviceAsItJoinsAndLeaves)
{
    juce::CriticalSection lock;
    OutputMix mix(lock);
    ConstantSource source(0.1f);
    SilentAudioIODevice device;
    mix.add(&source, &device);
    mix.remove(&source, &device);
    mix.remove(&source, &device);  // no longer there: nothing to tell
    EXPECT_EQ(source.starts, 1);
    EXPECT_EQ(source.stops, 1);
}
