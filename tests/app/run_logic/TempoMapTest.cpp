/*
 * Checks the conversion between song time, beats and tempo, the order in which a song's data
 * reaches the model, and the bar lines counted from both. The tempo map and the bar grid are tried
 * alone first, with numbers that can be worked out by hand. The model tests then send notes,
 * signatures and tempos as a song arrives, and check which steps notify and which values are
 * dropped.
 */
#include "RunFixture.h"

#include "models/run/BarGrid.h"
#include "models/run/TempoMap.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

using namespace run_test;
using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::Pointwise;

namespace {

// Bar times are sums of many quarters, so they are compared with a small absolute tolerance;
// Pointwise hands over each pair of found and expected value.
MATCHER(NearlyEqual, "") { return std::abs(std::get<0>(arg) - std::get<1>(arg)) < 1e-9; }

TEST(TempoMapTest, withoutTemposTheSongRunsAt120AndConversionsAnswer0)
{
    TempoMap map;
    EXPECT_EQ(map.bpmAt(0), 120);
    EXPECT_EQ(map.bpmAt(1000), 120);
    EXPECT_EQ(map.secondsToBeats(12), 0);
    EXPECT_EQ(map.beatsToSeconds(22), 0);
    // With nothing to build from, a conversion answers 0 and leaves the prefix for later, so
    // tempos added afterwards still count.
    EXPECT_FALSE(map.prefixBuilt());
}

TEST(TempoMapTest, aTempoChangeCountsFromATenthOfASecondBeforeItsTime)
{
    TempoMap map;
    map.add({ 0, 120 });
    map.add({ 10, 60 });
    // The change at 10 s takes effect for bpmAt from about 9.9 s.
    EXPECT_EQ(map.bpmAt(9.85), 120);
    EXPECT_EQ(map.bpmAt(9.95), 60);
    EXPECT_EQ(map.bpmAt(-5), 120);
    // Conversions use the exact time of the change, without that tenth: 10 s at two beats a second
    // and 2 s at one make 22. Counting from 9.9 s would give 21.9.
    EXPECT_DOUBLE_EQ(map.secondsToBeats(12), 22);
    EXPECT_DOUBLE_EQ(map.beatsToSeconds(22), 12);
    EXPECT_DOUBLE_EQ(map.secondsToBeats(5), 10);
    EXPECT_DOUBLE_EQ(map.beatsToSeconds(10), 5);
}

TEST(TempoMapTest, timesBeforeTheFirstTempoExtrapolateWithIt)
{
    TempoMap map;
    map.add({ 2, 120 });
    // Two seconds before the first tempo at two beats a second gives −4, so beat 0 lies at the
    // first tempo and not at second 0.
    EXPECT_DOUBLE_EQ(map.secondsToBeats(0), -4);
    EXPECT_DOUBLE_EQ(map.beatsToSeconds(-4), 0);
}

TEST(TempoMapTest, thePrefixIsBuiltOnceAndLaterTemposNeverPutItOutOfStep)
{
    TempoMap map;
    map.add({ 0, 120 });
    EXPECT_DOUBLE_EQ(map.secondsToBeats(4), 8);
    EXPECT_TRUE(map.prefixBuilt());
    // More tempos after the first conversion: the prefix stays as built, and reading it stays in range.
    map.add({ 1, 60 });
    map.add({ 2, 240 });
    // Built from the new tempos the answer would be 2 + 1 + 8 = 11 beats. The conversions keep to
    // the prefix made from the single first tempo, while bpmAt reads the full list.
    EXPECT_DOUBLE_EQ(map.secondsToBeats(4), 8);
    EXPECT_DOUBLE_EQ(map.beatsToSeconds(8), 4);
    EXPECT_EQ(map.bpmAt(3), 240);
}

TEST(TempoMapTest, badTemposAreDropped)
{
    TempoMap map;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // A tempo needs a positive, finite bpm, since conversions divide by it, and a time that is a
    // number. A refused one leaves the map as it was.
    EXPECT_FALSE(map.add({ 0, 0 }));
    EXPECT_FALSE(map.add({ 0, -60 }));
    EXPECT_FALSE(map.add({ 0, nan }));
    EXPECT_FALSE(map.add({ 0, infinity }));
    EXPECT_FALSE(map.add({ nan, 100 }));
    EXPECT_TRUE(map.empty());
    EXPECT_TRUE(map.add({ 0, 90 }));
}

class SongIntakeTest : public RunFixture
{
};

TEST_F(SongIntakeTest, onlyTheEndOfTheSignaturesTheTemposAndTheSongNotify)
{
    makeModel();
    model->startSendingMidi();
    model->addMidiData({ 0, 1.0, 0.1, 38, 100 });
    model->startSendingTimeSignatures();
    model->startSendingTempos();
    model->addTimeSignature(0, 4, 4);
    // Sent out of order, so that taking the user tempo from the first one received would give 60
    // instead of 90.
    model->addTempo(5, 60);
    model->addTempo(0, 90);
    EXPECT_EQ(notifications, 0);
    emit model->changed(); // what the receiver does on "timeSignaturesSent"
    model->temposSent();
    EXPECT_EQ(notifications, 2);
    EXPECT_FALSE(model->loaded());
    // Only this call makes the song count as loaded; the end of the tempos does not.
    model->sentAllMidi();
    EXPECT_EQ(notifications, 3);
    EXPECT_TRUE(model->loaded());

    // Sorted before the user tempo was taken from the first one; no engine call for it.
    EXPECT_EQ(model->tempos().front().time, 0);
    EXPECT_EQ(model->bpm(), 90);
    EXPECT_TRUE(engine().speeds.empty());
    EXPECT_EQ(model->midiNotes().size(), 1u);
}

TEST_F(SongIntakeTest, noTemposLeaveTheTempoAt120AndTheUserTempoFollowsTheSong)
{
    makeModel();
    model->startSendingTempos();
    model->temposSent();
    EXPECT_EQ(model->bpm(), 120);
    EXPECT_EQ(model->getUserSelectedBpm(30), 120);
    // The beat conversion has no such default and answers 0 without a tempo.
    EXPECT_EQ(model->secondsToBeats(30), 0);
}

TEST_F(SongIntakeTest, badValuesAreDroppedAndTheRestKept)
{
    makeModel();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    model->startSendingMidi();
    // A note is dropped for a bad start and, below, for an endless duration; the valid one keeps
    // the index it was sent with.
    model->addMidiData({ 0, nan, 0.1, 38, 100 });
    model->addMidiData({ 1, 1, std::numeric_limits<double>::infinity(), 38, 100 });
    model->addMidiData({ 2, 1, 0.1, 38, 100 });
    model->startSendingTimeSignatures();
    // A zero numerator would give bars without length, and a zero denominator a division by zero.
    model->addTimeSignature(0, 0, 4);
    model->addTimeSignature(0, 4, 0);
    model->addTimeSignature(nan, 4, 4);
    model->addTimeSignature(0, 3, 4);
    model->startSendingTempos();
    model->addTempo(0, 0);
    model->temposSent();
    ASSERT_EQ(model->midiNotes().size(), 1u);
    EXPECT_EQ(model->midiNotes()[0].index, 2);
    ASSERT_EQ(model->timeSignatures().size(), 1u);
    EXPECT_EQ(model->timeSignatures()[0].numerator, 3);
    EXPECT_TRUE(model->tempos().empty());
}

TEST_F(SongIntakeTest, userTempoAndPlaybackRatio)
{
    makeModel();
    loadSong({}, { { 0, 100 }, { 10, 50 } });
    // The user tempo starts at the song's first tempo, 100, so the ratio is 1 and the song's 50 is
    // shown unchanged.
    EXPECT_DOUBLE_EQ(model->getUserSelectedBpm(20), 50);
    model->changeBpmTempo(80);
    EXPECT_EQ(model->bpm(), 80);
    // The ratio is 80 / 100 = 0.8, taken against the first tempo and applied to the one at 20 s:
    // 50 × 0.8 = 40. The engine receives the ratio, not the bpm.
    EXPECT_DOUBLE_EQ(model->getUserSelectedBpm(20), 40);
    EXPECT_THAT(engine().speeds, ElementsAre(DoubleNear(0.8, 1e-12)));
    EXPECT_THAT(events(), ElementsAre("bpm_changed"));
    EXPECT_EQ(notifications, 1);
}

TEST_F(SongIntakeTest, aTempoChangeIsShownForThreeSecondsWithoutNotifying)
{
    makeModel();
    model->checkTempoChange(120);
    EXPECT_FALSE(model->tempoChangeBpm());
    // Half a beat per minute is too little to be shown as a change.
    model->checkTempoChange(120.5);
    EXPECT_FALSE(model->tempoChangeBpm());
    model->checkTempoChange(90);
    EXPECT_EQ(model->tempoChangeBpm(), 90);
    scheduler.advance(std::chrono::milliseconds(2000));
    model->checkTempoChange(120); // a second change starts the three seconds again
    scheduler.advance(std::chrono::milliseconds(2000));
    // Four seconds after the first change and two after the second: the first one's timer would
    // have run out at 3 s and must not hide the newer value.
    EXPECT_EQ(model->tempoChangeBpm(), 120);
    scheduler.advance(std::chrono::milliseconds(1000));
    EXPECT_FALSE(model->tempoChangeBpm());
    EXPECT_EQ(model->lastSongBpm(), 120);
    EXPECT_EQ(notifications, 0);
}

TEST_F(SongIntakeTest, roundingToSevenDecimals)
{
    // A half in the eighth decimal goes away from zero, for either sign.
    EXPECT_DOUBLE_EQ(PlayAlongModel::doublePrecision(0.12345675), 0.1234568);
    EXPECT_DOUBLE_EQ(PlayAlongModel::doublePrecision(-0.12345675), -0.1234568);
    EXPECT_DOUBLE_EQ(PlayAlongModel::doublePrecision(2), 2);
}

struct BarCase
{
    // Becomes the suffix of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::vector<TimeSignature> signatures;
    double bpm;
    double duration;
    // Expected bar starts in seconds, the one at 0 included.
    std::vector<double> bars;
};

class BarGridTest : public ::testing::TestWithParam<BarCase>
{
};

TEST_P(BarGridTest, barsStartWhereTheCountedQuartersFillTheMetre)
{
    const BarCase& c = GetParam();
    // The tempo is passed as a function of time; here it is the same everywhere, so the metre
    // alone decides the spacing.
    const auto bars = BarGrid::barTimestamps(c.signatures, [&](double) { return c.bpm; }, c.duration);
    EXPECT_THAT(bars, Pointwise(NearlyEqual(), c.bars));
}

INSTANTIATE_TEST_SUITE_P(Metres, BarGridTest,
    ::testing::Values(
        BarCase { "fourFour", { { 0, 4, 4 } }, 120, 8, { 0, 2, 4, 6, 8 } },
        BarCase { "none", {}, 120, 8, { 0 } },
        BarCase { "threeFourThenFourFour", { { 0, 3, 4 }, { 1.5, 4, 4 } }, 120, 6, { 0, 1.5, 3.5, 5.5 } },
        BarCase { "sixEight", { { 0, 6, 8 } }, 120, 3, { 0, 1.5, 3 } },
        BarCase { "sevenEight", { { 0, 7, 8 } }, 120, 4, { 0, 2, 4 } },
        BarCase { "unusableTempo", { { 0, 4, 4 } }, -60, 0.0035, { 0, 0.004 } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BarGridTest, aBarInProgressAtTheEndIsCompleted)
{
    // The duration falls inside the bar begun at 2 s, and that bar is still counted through to 4
    // s.
    const auto bars = BarGrid::barTimestamps({ { 0, 4, 4 } }, [](double) { return 120.0; }, 2.6);
    EXPECT_THAT(bars, Pointwise(NearlyEqual(), std::vector<double> { 0, 2, 4 }));
}

TEST_F(SongIntakeTest, barsFollowTheSongsTempoMap)
{
    makeModel();
    loadSong({}, { { 0, 120 }, { 4, 60 } });
    model->addTimeSignature(0, 4, 4);
    model->createBarTimestamps(8);
    // The quarter at 3.5 s still has tempo 120, which ends the second bar at 4 s. From there a
    // quarter lasts a full second, so the next bar ends at 8 s.
    EXPECT_THAT(model->barTimestamps(), Pointwise(NearlyEqual(), std::vector<double> { 0, 2, 4, 8 }));
}

} // namespace
