#include "widgets/playalong/SheetMusicTimeline.h"

#include <gtest/gtest.h>

namespace {

TEST(SheetMusicTimeline, WidthGivesColumnsAndScale)
{
    struct Case
    {
        int width;
        int columns;
        double scale;
    };
    const Case cases[] = {
        { 1065, 2, 977.0 / 556 / 2 }, // between 1.5 and 2 columns of 556: two, scaled down
        { 1200, 2, 1112.0 / 556 / 2 },
        { 1201, 2, 1.0 },             // just wider: as many 536 columns as fit, at full size
        { 1700, 3, 1.0 },
        { 500, 1, 412.0 / 556 },      // narrow: one column, scaled down
        { 900, 1, 812.0 / 556 > 1 ? 1.0 : 812.0 / 556 },
    };
    for (const Case& c : cases)
    {
        const auto columns = SheetMusicTimeline::columnsFor(c.width);
        EXPECT_EQ(columns.count, c.columns) << c.width;
        EXPECT_NEAR(columns.scale, c.scale, 1e-9) << c.width;
    }
}

TEST(SheetMusicTimeline, SignaturesKeepTheLastAtTheStartAndDropBadOnes)
{
    const std::vector<TimeSignature> raw { { 0, 4, 4 }, { 0, 3, 4 }, { 4, 0, 4 }, { 6, 6, 8 } };
    const auto cleaned = SheetMusicTimeline::cleanSignatures(raw);
    ASSERT_EQ(cleaned.size(), 2u);
    EXPECT_EQ(cleaned[0].numerator, 3);
    EXPECT_EQ(cleaned[1].numerator, 6);
    const auto fallback = SheetMusicTimeline::cleanSignatures({});
    ASSERT_EQ(fallback.size(), 1u);
    EXPECT_EQ(fallback[0].numerator, 4);
    EXPECT_EQ(fallback[0].denominator, 4);
    // 1/8 and 2/8 still get one beat per bar.
    EXPECT_EQ(SheetMusicTimeline::beatsPerBar({ 0, 2, 8 }), 1);
    EXPECT_EQ(SheetMusicTimeline::beatsPerBar({ 0, 6, 8 }), 2);
}

class TimelineSong : public ::testing::Test
{
protected:
    // 4/4 at 120 bpm: bars of 2 s, beats of 0.5 s.
    std::vector<double> bars { 0, 2, 4, 6, 8, 10, 12 };
    std::vector<TimeSignature> signatures { { 0, 4, 4 } };
    SheetMusicTimeline::Song song { .barTimestamps = bars, .signatures = signatures, .songDuration = 14,
        .secondsToBeats = [](double t) { return t * 2; }, .beatsToSeconds = [](double b) { return b / 2; }, .section = std::nullopt,
        .columns = 2 };
};

TEST_F(TimelineSong, CurrentBarAndBeatPhase)
{
    struct Case
    {
        double time;
        int bar;
        double pulse;
    };
    const Case cases[] = {
        { 0, 0, -1 },
        { 0.25, 0, 0 },
        { 2.75, 1, -1 + 2 * 0.25 / 0.5 },
        { 11.9, 5, 2 * 0.4 / 0.5 - 1 },
        { 12.5, -2, 1 }, // after the last bar start
    };
    for (const Case& c : cases)
    {
        const auto position = SheetMusicTimeline::at(song, c.time);
        EXPECT_EQ(position.currentBar, c.bar) << c.time;
        EXPECT_NEAR(position.beatPulse, c.pulse, 1e-9) << c.time;
        EXPECT_NEAR(position.beatPosition, c.time * 2, 1e-9) << c.time;
    }
    // A song without bar starts after 0 has no current bar.
    bars = { 0 };
    song.barTimestamps = bars;
    EXPECT_EQ(SheetMusicTimeline::at(song, 1).currentBar, -2);
    EXPECT_EQ(SheetMusicTimeline::at(song, 1).beatPulse, 1);
}

TEST_F(TimelineSong, ThreeFourBarsAreScaledToFourBeats)
{
    signatures = { { 0, 3, 4 } };
    bars = { 0, 1.5, 3, 4.5 };
    const auto position = SheetMusicTimeline::at(song, 2.25);
    EXPECT_EQ(position.currentBar, 1);
    // 2.25 s × 4/3 = 3 s of four-beat bars: 6 beats, half way through the second bar.
    EXPECT_NEAR(position.beatPosition, 6, 1e-9);
}

TEST_F(TimelineSong, GuidedLoopStartingInColumnOneShiftsTheGrid)
{
    // The loop starts with bar 3 (6 s): column 1 of its row with two columns.
    song.section = Midi { .index = 1, .timestamp = 6, .duration = 4, .note = 4, .velocity = 100 };
    auto position = SheetMusicTimeline::at(song, 7);
    EXPECT_EQ(position.selectedBar, 3);
    EXPECT_EQ(position.loopColumn, 1);
    EXPECT_EQ(position.currentBar, 3);
    EXPECT_EQ(position.paintedBar, 2);
    ASSERT_TRUE(position.shiftedPosition);
    EXPECT_NEAR(*position.shiftedPosition, 14 - 4, 1e-9);
    EXPECT_FALSE(position.holding);

    // Past the loop's end the view holds at its start.
    position = SheetMusicTimeline::at(song, 10.5);
    EXPECT_TRUE(position.holding);
    EXPECT_NEAR(position.beatPosition, 12, 1e-9);
    EXPECT_NEAR(*position.shiftedPosition, 8, 1e-9);
    EXPECT_EQ(position.paintedBar, 2);
}

TEST_F(TimelineSong, LoopWithoutASelectedBarGivesColumnZeroAndNoHold)
{
    song.section = Midi { .index = 1, .timestamp = 12, .duration = 4, .note = 4, .velocity = 100 };
    const auto position = SheetMusicTimeline::at(song, 13);
    EXPECT_EQ(position.loopColumn, 0);
    EXPECT_FALSE(position.holding);
}

} // namespace
