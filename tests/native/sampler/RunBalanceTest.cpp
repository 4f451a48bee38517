// A run at the default mixer sounds like a drum lesson: the learner's hardest kick and snare near full
// scale without reaching it, the click well beneath a medium snare stroke and the count-in beneath the click.
// Plain checks on rendered levels, over several hitSeeds (the sampler picks a layer's takes at random).
#include "Configuration/SampleLoader.h"
#include "Synth/TambrixSynth.h"
#include "catalogue/SampleCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int hitBlock = 512;
constexpr int hitSeeds = 6;

double decibels(float level) { return 20.0 * std::log10(std::max(level, 1e-9f)); }

class RunBalance : public ::testing::TestWithParam<SampleCatalogue::Kit>
{
protected:
    void SetUp() override
    {
        synth.initialize();
        synth.setCurrentPlaybackSampleRate(TambrixSynth::renderSampleRate);
        synth.setMetronomeGainMaster(1.0f);
        SampleLoader loader;
        loader.addListener(&synth);
        loader.loadInstruments(SampleCatalogue::instrumentListJson(GetParam()));
        ASSERT_TRUE(loader.waitUntilIdle(120000));
    }

    // the loudest and the quietest peak of one hit over the hitSeeds
    std::pair<float, float> peaksOf(int channel, int note, float velocity)
    {
        float loudest = 0.0f;
        float quietest = 1e9f;
        for (int seed = 1; seed <= hitSeeds; ++seed) {
            synth.setRandomSeed(seed);
            synth.noteOn(channel, note, velocity);
            float peak = 0.0f;
            juce::AudioBuffer<float> block(2, hitBlock);
            juce::MidiBuffer noMidi;
            for (int b = 0; b < 40; ++b) {
                block.clear();
                synth.renderNextBlock(block, noMidi, 0, hitBlock);
                peak = std::max(peak, block.getMagnitude(0, hitBlock));
            }
            synth.allNotesOff(0, false);
            loudest = std::max(loudest, peak);
            quietest = std::min(quietest, peak);
        }
        return {loudest, quietest};
    }

    TambrixSynth synth;
};

} // namespace

TEST_P(RunBalance, TheHardestKickAndSnarePeakBetweenMinus6AndMinus1dBFS)
{
    for (const int note : {36, 38}) {
        const auto [loudest, quietest] = peaksOf(10, note, 1.0f);
        EXPECT_LE(decibels(loudest), -1.0) << "note " << note;
        EXPECT_GE(decibels(quietest), -6.0) << "note " << note;
    }
}

TEST_P(RunBalance, TheClickSitsBeneathAMediumSnareAndTheCountInBeneathTheClick)
{
    const float snare90 = peaksOf(10, 38, 90.0f / 127.0f).second;
    const float accent = peaksOf(TambrixSynth::metronomeChannel, 76, 1.0f).first;
    const float beat = peaksOf(TambrixSynth::metronomeChannel, 75, 1.0f).first;
    const float countIn = peaksOf(-TambrixSynth::metronomeChannel, 75, 0.7f).first;  // as the application plays it
    EXPECT_GE(decibels(snare90) - decibels(std::max(accent, beat)), 6.0);
    EXPECT_NEAR(decibels(beat) - decibels(countIn), 3.1, 0.2);
    EXPECT_GT(beat, 0.05f) << "the click must still be heard";
}

INSTANTIATE_TEST_SUITE_P(BuiltInKits, RunBalance,
                         ::testing::Values(SampleCatalogue::Kit::standard, SampleCatalogue::Kit::jazz),
                         [](const auto& info) { return std::string(info.param == SampleCatalogue::Kit::jazz ? "Jazz" : "Standard"); });
