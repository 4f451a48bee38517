// The sampler behind the real exports: the instrument list reaches the sample loader, its progress the
// application, and the application's notes the synthesiser that renders into the output.
#include "Interop/TambrixExports.h"
#include "WiredEngine.h"
#include "catalogue/SampleCatalogue.h"

#include <gtest/gtest.h>

namespace tambrix::test {
namespace {

TEST(SamplerWiring, TheStandardListPostsItsProgressEntryByEntryAndEndsLoaded)
{
    auto& engine = WiredEngine::get();
    const auto from = engine.mark();
    loadInstruments(heapText(SampleCatalogue::instrumentListJson(SampleCatalogue::Kit::standard)));

    ASSERT_TRUE(runMainLoopUntil(
        [&] {
            const auto progress = engine.messagesSince(from, "handleDrumkitLoaded");
            return !progress.empty() && progress.back()[1].as<double>() == 1.0;
        },
        20000));
    const auto progress = engine.messagesSince(from, "handleDrumkitLoaded");
    // One report per entry of the 244: index / (count - 1), from 0 to 1.
    ASSERT_EQ(progress.size(), 244u);
    for (size_t i = 0; i < progress.size(); ++i)
    {
        ASSERT_EQ(progress[i].size(), 2u);
        EXPECT_DOUBLE_EQ(progress[i][1].as<double>(), static_cast<double>(i) / 243.0) << "entry " << i;
    }
}

TEST(SamplerWiring, ASnarePlayedByTheApplicationSoundsOnTheRenderPath)
{
    auto& engine = WiredEngine::get();
    engine.loadStandardKit();
    ASSERT_TRUE(engine.waitForSilence());

    setVolume(3, 1.0);
    EXPECT_GT(engine.recordPeak([] { playNote(38); }, 300), 0.01f);
    ASSERT_TRUE(engine.waitForSilence());

    // The drums' gain reaches the synthesiser: at 0 the same note is silent.
    setVolume(3, 0.0);
    EXPECT_EQ(engine.recordPeak([] { playNote(38); }, 300), 0.0f);
    setVolume(3, 1.0);
}

TEST(SamplerWiring, ClearedSoundsPlayNothingUntilTheNextListIsIn)
{
    auto& engine = WiredEngine::get();
    engine.loadStandardKit();
    ASSERT_TRUE(engine.waitForSilence());

    // An empty list clears the kit; only the clicks come back.
    const auto from = engine.mark();
    loadInstruments(heapText("[]"));
    engine.forgetLoadedKit();
    setVolume(2, 1.0);
    ASSERT_TRUE(runMainLoopUntil([&] { return engine.recordPeak([] { playNote(75); }, 50) > 0.0f; }, 10000));
    setVolume(2, 0.0);
    EXPECT_TRUE(engine.messagesSince(from, "handleDrumkitLoaded").empty()) << "an empty list reports no progress";
    ASSERT_TRUE(engine.waitForSilence());
    EXPECT_EQ(engine.recordPeak([] { playNote(38); }, 200), 0.0f);
}

} // namespace
} // namespace tambrix::test
