// The built-in kits leave headroom: the loudest groove a drummer can play, through the real sampler, never
// reaches full scale.
#include "Configuration/SampleLoader.h"
#include "Synth/TambrixSynth.h"
#include "catalogue/SampleCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int blockSize = 512;

struct LoudGroove
{
    const char* name;
    SampleCatalogue::Kit kit;
    int crashNote;
};

struct RenderedPeak
{
    float peak = 0.0f;
    int fullScaleSamples = 0;  // at or over what a 16-bit file can hold
};

// Kick, snare, closed hi-hat and a crash struck together at velocity 127 on every beat, 120 beats a minute,
// rendered in device-sized blocks with the crashes left to ring over one another.
RenderedPeak renderLoudGroove(TambrixSynth& synth, int crashNote, double seconds)
{
    const int rate = static_cast<int>(TambrixSynth::renderSampleRate);
    const int beatFrames = rate / 2;
    const int totalFrames = static_cast<int>(seconds * rate);
    const float fullScale = 32767.0f / 32768.0f;

    RenderedPeak result;
    juce::AudioBuffer<float> block(2, blockSize);
    juce::MidiBuffer midi;
    for (int start = 0; start < totalFrames; start += blockSize) {
        midi.clear();
        const int firstBeat = (start + beatFrames - 1) / beatFrames;
        for (int beatFrame = firstBeat * beatFrames; beatFrame < start + blockSize; beatFrame += beatFrames)
            for (const int note : {36, 38, 42, crashNote})
                midi.addEvent(juce::MidiMessage::noteOn(10, note, juce::uint8(127)), beatFrame - start);
        block.clear();
        synth.renderNextBlock(block, midi, 0, blockSize);
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < blockSize; ++i) {
                const float level = std::abs(block.getSample(channel, i));
                result.peak = std::max(result.peak, level);
                result.fullScaleSamples += level >= fullScale ? 1 : 0;
            }
    }
    return result;
}

class KitHeadroom : public ::testing::TestWithParam<LoudGroove>
{
};

} // namespace

TEST_P(KitHeadroom, TheLoudestGrooveNeverReachesFullScale)
{
    TambrixSynth synth;
    synth.initialize();
    synth.setCurrentPlaybackSampleRate(TambrixSynth::renderSampleRate);
    SampleLoader loader;
    loader.addListener(&synth);
    loader.loadInstruments(SampleCatalogue::instrumentListJson(GetParam().kit));
    ASSERT_TRUE(loader.waitUntilIdle(120000));

    // each seed picks other takes of the layers, whose peaks line up differently
    float loudest = 0.0f;
    for (const juce::int64 seed : {1, 2, 3, 4, 5, 6}) {
        synth.setRandomSeed(seed);
        const RenderedPeak rendered = renderLoudGroove(synth, GetParam().crashNote, 34.0);
        synth.allNotesOff(0, false);
        EXPECT_EQ(rendered.fullScaleSamples, 0) << "seed " << seed;
        EXPECT_LT(rendered.peak, 0.95f) << "seed " << seed << ": peak " << 20.0 * std::log10(rendered.peak) << " dBFS";
        loudest = std::max(loudest, rendered.peak);
    }
    // and the kit is not made quiet to get there: the loudest moment is within 6 dB of full scale
    EXPECT_GT(loudest, 0.5f) << "peak " << 20.0 * std::log10(loudest) << " dBFS";
}

INSTANTIATE_TEST_SUITE_P(BuiltInKits, KitHeadroom,
                         ::testing::Values(LoudGroove{"StandardCrash1", SampleCatalogue::Kit::standard, 49},
                                           LoudGroove{"StandardCrash2", SampleCatalogue::Kit::standard, 57},
                                           LoudGroove{"JazzCrashRide", SampleCatalogue::Kit::jazz, 49},
                                           LoudGroove{"JazzCrash2", SampleCatalogue::Kit::jazz, 57}),
                         [](const auto& info) { return std::string(info.param.name); });
