// The built-in kits leave headroom where the listener hears them: the loudest groove a drummer can play,
// doubled by the guide notes and with the click, through the real sampler and the output mix, never
// reaches full scale; ordinary playing passes the output limiter untouched.
#include "Audio/OutputMix.h"
#include "Configuration/SampleLoader.h"
#include "Synth/TambrixSynth.h"
#include "catalogue/SampleCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int mixBlock = 512;
constexpr float mixFullScale = 32767.0f / 32768.0f;  // what a 16-bit output can hold

struct MixedRender
{
    float peak = 0.0f;
    int fullScaleSamples = 0;
};

struct BeatNote
{
    int channel;
    int note;
    float velocity;
};

// The synthesiser as the output mix's one callback, driven block by block as the device would.
class MixedKit
{
public:
    explicit MixedKit(SampleCatalogue::Kit kit)
    {
        synth.initialize();
        synth.setCurrentPlaybackSampleRate(TambrixSynth::renderSampleRate);
        synth.setGuideGainMaster(1.0f);
        synth.setMetronomeGainMaster(1.0f);
        SampleLoader loader;
        loader.addListener(&synth);
        loader.loadInstruments(SampleCatalogue::instrumentListJson(kit));
        loaded = loader.waitUntilIdle(120000);
        mix.add(&synth, nullptr);
    }
    ~MixedKit() { mix.remove(&synth, nullptr); }

    // Beats at 120 a minute, each playing the next notes of the pattern, from the block the beat falls in.
    MixedRender play(double seconds, const std::vector<std::vector<BeatNote>>& pattern)
    {
        const int rate = static_cast<int>(TambrixSynth::renderSampleRate);
        const int beatFrames = rate / 2;
        MixedRender result;
        std::size_t beat = 0;
        juce::AudioBuffer<float> block(2, mixBlock);
        for (int start = 0; start < static_cast<int>(seconds * rate); start += mixBlock) {
            if (start / beatFrames != (start + mixBlock) / beatFrames || start == 0)
                for (const BeatNote& n : pattern[beat++ % pattern.size()])
                    synth.noteOn(n.channel, n.note, n.velocity);
            mix.audioDeviceIOCallbackWithContext(nullptr, 0, block.getArrayOfWritePointers(), 2, mixBlock, {});
            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < mixBlock; ++i) {
                    const float level = std::abs(block.getSample(channel, i));
                    result.peak = std::max(result.peak, level);
                    result.fullScaleSamples += level >= mixFullScale ? 1 : 0;
                }
        }
        synth.allNotesOff(0, false);
        return result;
    }

    TambrixSynth synth;
    juce::CriticalSection callbackLock;
    OutputMix mix{callbackLock};
    bool loaded = false;
};

struct LoudGroove
{
    const char* name;
    SampleCatalogue::Kit kit;
    int crashNote;
};

class KitHeadroom : public ::testing::TestWithParam<LoudGroove>
{
};

} // namespace

TEST_P(KitHeadroom, TheLoudestGrooveNeverReachesFullScale)
{
    MixedKit kit(GetParam().kit);
    ASSERT_TRUE(kit.loaded);
    // kick, snare, closed hi-hat and a crash at velocity 127 on every beat, played by the learner and by the
    // guide notes, with the accent click; the crashes are left to ring over one another
    std::vector<BeatNote> beat{{TambrixSynth::metronomeChannel, 76, 1.0f}};
    for (const int channel : {10, TambrixSynth::guideChannel})
        for (const int note : {36, 38, 42, GetParam().crashNote})
            beat.push_back({channel, note, 1.0f});

    // each seed picks other takes of the layers, whose peaks line up differently
    for (const juce::int64 seed : {1, 2, 3}) {
        kit.synth.setRandomSeed(seed);
        const MixedRender rendered = kit.play(20.0, {beat});
        EXPECT_EQ(rendered.fullScaleSamples, 0) << "seed " << seed;
        EXPECT_LT(rendered.peak, 0.95f) << "seed " << seed << ": peak " << 20.0 * std::log10(rendered.peak) << " dBFS";
    }
    // the sum went far over: the limiter held it, without making the kit quiet
    EXPECT_GT(kit.mix.getLimiter().largestInputPeak(), 1.0f);
    EXPECT_GT(kit.mix.getLimiter().smallestGain(), 0.05f);
}

TEST_P(KitHeadroom, AnOrdinaryGrooveWithTheClickPassesTheLimiterUntouched)
{
    MixedKit kit(GetParam().kit);
    ASSERT_TRUE(kit.loaded);
    kit.synth.setRandomSeed(7);
    // kick and snare by turns with the hi-hat, as the demo songs' moderate groove plays them
    const int click = TambrixSynth::metronomeChannel;
    const MixedRender rendered = kit.play(8.0, {{{10, 36, 110.0f / 127}, {10, 42, 80.0f / 127}, {click, 76, 1.0f}},
                                                {{10, 38, 100.0f / 127}, {10, 42, 80.0f / 127}, {click, 75, 1.0f}}});
    EXPECT_GT(rendered.peak, 0.1f);
    EXPECT_EQ(kit.mix.getLimiter().smallestGain(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(BuiltInKits, KitHeadroom,
                         ::testing::Values(LoudGroove{"StandardCrash1", SampleCatalogue::Kit::standard, 49},
                                           LoudGroove{"StandardCrash2", SampleCatalogue::Kit::standard, 57},
                                           LoudGroove{"JazzCrashRide", SampleCatalogue::Kit::jazz, 49},
                                           LoudGroove{"JazzCrash2", SampleCatalogue::Kit::jazz, 57}),
                         [](const auto& info) { return std::string(info.param.name); });
