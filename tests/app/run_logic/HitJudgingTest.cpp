/*
 * Drives a run's model with timed drum hits and checks the entry it records for them. A hit at a
 * given song time is shifted back by the audio latency, compared with the song's notes for that
 * drum, and stored with an accuracy and, when it matches, the note it took. The cases share the
 * model and audio made by the fixture, so a song has to be loaded before a hit is played, and the
 * score is reset where one case must not see the hits of the one before. Loops, misses, streaks,
 * dynamics and auto-play build on the same entries.
 */
#include "RunFixture.h"

#include "models/run/RunScoring.h"

#include <gmock/gmock.h>

using namespace run_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Stands in for a drawn animation: it runs until stopped and counts the stops, so a case can tell
// a stop of this drum from none and from a repeated one.
class FakeAnimation : public HitAnimation
{
public:
    double value() const override { return 0.5; }
    bool running() const override { return isRunning; }
    bool completed() const override { return false; }
    void stop() override { isRunning = false; ++stops; }
    bool isRunning = true;
    int stops = 0;
};

class HitJudgingTest : public RunFixture
{
protected:
    // A snare at 10 s, at 120 bpm, with 20 ms latency.
    void SetUp() override
    {
        makeModel();
        audio.latency = 20;
        loadSong({ { 10.0, 38 } });
    }

    // Reduces notes to their place in the loaded song, which is what identifies a note, so the
    // expected lists can be written as plain numbers.
    std::vector<int> indices(const std::vector<Midi>& notes) const
    {
        std::vector<int> found;
        for (const Midi& note : notes)
            found.push_back(note.index);
        return found;
    }
};

struct TimingCase
{
    // Time on the song clock, before the latency is taken off: 10.020 is judged as 10.000.
    double songTime;
    TimingAccuracy accuracy;
    // Whether the hit takes the note. Early and late hits still take it; a misplayed one does not.
    bool matched;
};

TEST_F(HitJudgingTest, windowsAtTheLearnersTempo)
{
    // The half width of the perfect window is 7.5 / (tempo + 60) seconds, here 7.5 / 180 = 41.7 ms
    // at 120 bpm. Early and late reach out to three times that, 125 ms. So 10.0617 is judged at
    // 10.0417 and is just late, while 10.150 is judged at 10.130 and is 5 ms too far away.
    const double w = 7.5 / 180;
    const TimingCase cases[] = {
        { 10.020, TimingAccuracy::perfect, true },
        { 10.0617, TimingAccuracy::late, true },
        { 9.96, TimingAccuracy::early, true },
        { 10.150, TimingAccuracy::misplayed, false },
        { 9.87, TimingAccuracy::misplayed, false },
        { 10.02 + 2.9 * w, TimingAccuracy::late, true },
    };
    for (const TimingCase& c : cases)
    {
        // Frees the note for the next case; it would otherwise still count as taken and the hit
        // would be misplayed.
        model->resetScore();
        const auto result = play(38, c.songTime);
        ASSERT_EQ(model->noteHits().size(), 1u) << c.songTime;
        EXPECT_EQ(last().timingAccuracy, c.accuracy) << c.songTime;
        EXPECT_EQ(result.has_value(), c.matched) << c.songTime;
        EXPECT_EQ(last().midi.has_value(), c.matched) << c.songTime;
        // The entry keeps the judged time, not the song time that was passed in.
        EXPECT_NEAR(last().timestamp, c.songTime - 0.02, 1e-12);
        // Lane and colour come from the drum that was hit, so a misplayed entry has them too.
        EXPECT_EQ(last().position, 2);
        EXPECT_EQ(last().color, QColor(0, 127, 213));
    }
}

// A hit exactly on a bound belongs to neither side: at w it is neither perfect nor late, and at 3w
// it is no longer late. In both places it is misplayed and takes no note.
TEST_F(HitJudgingTest, windowBoundsAreOpen)
{
    // Without latency the judged time is the very value passed in, so no extra subtraction moves
    // it off the bound.
    audio.latency = 0;
    const double w = 7.5 / (120 + 60);
    for (const double at : { 10 - w, 10 + w, 10 - 3 * w, 10 + 3 * w })
    {
        model->resetScore();
        play(38, at);
        EXPECT_EQ(last().timingAccuracy, TimingAccuracy::misplayed) << at - 10;
        EXPECT_FALSE(last().midi);
    }
}

TEST_F(HitJudgingTest, theWindowWidensAtASlowerUserTempo)
{
    // The judged offset of 60 ms below is inside 7.5 / (60 + 60) = 62.5 ms. At 120 bpm the same
    // hit would lie outside 41.7 ms and be late.
    model->changeBpmTempo(60); // w = 62.5 ms
    play(38, 10.02 + 0.06);
    EXPECT_EQ(last().timingAccuracy, TimingAccuracy::perfect);
}

TEST_F(HitJudgingTest, theLatencyIsReadAtEveryHit)
{
    play(38, 10.02);
    EXPECT_EQ(last().timingAccuracy, TimingAccuracy::perfect);
    model->resetScore();
    // With 100 ms the same song time is judged at 9.92. That is 80 ms before the note, between
    // 41.7 ms and 125 ms, so it is early. A latency remembered from the first hit would give
    // perfect again.
    audio.latency = 100;
    play(38, 10.02);
    EXPECT_EQ(last().timingAccuracy, TimingAccuracy::early);
}

TEST_F(HitJudgingTest, equallyDistantNotesGoToTheEarlierOne)
{
    audio.latency = 0;
    // Both notes are 62.5 ms away, and these times are exact in binary, so the distances really
    // tie. The note that comes first in the song's list wins, even where it is the later one in
    // time.
    loadSong({ { 10.0625, 38 }, { 9.9375, 38 } }); // song order: the later note first
    play(38, 10.0);
    ASSERT_TRUE(last().midi);
    EXPECT_EQ(last().midi->index, 0);
    model->resetScore();
    loadSong({ { 9.9375, 38 }, { 10.0625, 38 } });
    play(38, 10.0);
    EXPECT_EQ(last().midi->index, 0);
    // Index 0 is now the note at 9.9375, so the hit comes 62.5 ms after it, outside the 41.7 ms of
    // a perfect hit.
    EXPECT_EQ(last().timingAccuracy, TimingAccuracy::late);
}

TEST_F(HitJudgingTest, aNoteIsTakenOncePerPass)
{
    play(38, 10.02);
    // Judged at 10.01 this would be perfect on timing alone, but the first hit already holds the
    // only snare.
    play(38, 10.03);
    EXPECT_EQ(model->noteHits()[1].timingAccuracy, TimingAccuracy::misplayed);
    EXPECT_FALSE(model->noteHits()[1].midi);
}

TEST_F(HitJudgingTest, duplicatesAtTheSameJudgedTimeAreIgnored)
{
    loadSong({ { 10.0, 42 } });
    play(42, 10.02);
    // The repeated hit returns nothing and also leaves no misplayed entry behind, so one stroke
    // reported twice does not cost the player anything.
    EXPECT_FALSE(play(42, 10.02));
    EXPECT_EQ(model->noteHits().size(), 1u);

    // By lane an open hi-hat at the same time is the same drum; by note it is another hit.
    model->checkIfNoteHit(hit(46), nullptr, true, false, 10.02, false);
    EXPECT_EQ(model->noteHits().size(), 1u);
    model->checkIfNoteHit(hit(46), nullptr, false, false, 10.02, false);
    EXPECT_EQ(model->noteHits().size(), 2u);
    EXPECT_EQ(last().timingAccuracy, TimingAccuracy::misplayed);

    // Held at a note, the same hit again is judged.
    model->checkIfNoteHit(hit(42), nullptr, false, true, 10.02, false);
    EXPECT_EQ(model->noteHits().size(), 3u);
}

// There are two ways to match nothing: a drum that isn't judged leaves no entry, while a judged
// drum that the song doesn't use, here 49, is recorded as misplayed.
TEST_F(HitJudgingTest, drumsWithoutJudgingRecordNothingAndAnUnknownDrumIsMisplayed)
{
    EXPECT_FALSE(play(37, 10.02));
    EXPECT_FALSE(play(146, 10.02));
    EXPECT_FALSE(play(43, 10.02));
    EXPECT_TRUE(model->noteHits().empty());
    play(49, 10.02);
    EXPECT_EQ(last().timingAccuracy, TimingAccuracy::misplayed);
}

TEST_F(HitJudgingTest, electronicKitsMatchByNotePadsAndSecondGenerationSensorsByLane)
{
    loadSong({ { 10.0, 42 } });
    // The open hi-hat 46 and the closed one 42 share a lane but not a number, so matching by note
    // finds nothing.
    model->checkIfNoteHit(hit(46), nullptr, false, false, 10.02, false);
    EXPECT_EQ(last().timingAccuracy, TimingAccuracy::misplayed);

    model->resetScore();
    const auto matched = model->checkIfNoteHit(hit(46), nullptr, true, false, 10.02, false);
    ASSERT_TRUE(matched);
    EXPECT_EQ(matched->note, 42);
    // The entry keeps the drum that was really hit, while the returned note is the one from the
    // song.
    EXPECT_EQ(last().note, 46);

    model->resetScore();
    // A hit from an on-screen pad carries the pad number, 3, where other hits carry a time, and it
    // has no velocity. It matches by lane although the flag below asks for matching by note.
    Note pad { Note::manualSource(), 46, std::nullopt, 3 };
    model->checkIfNoteHit(pad, nullptr, false, false, 10.02, false);
    EXPECT_EQ(last().timingAccuracy, TimingAccuracy::perfect);
    EXPECT_FALSE(last().velocity);
    EXPECT_FALSE(last().dynamicConsistency);
    EXPECT_EQ(last().time, 3);
}

// The offset of the first hit is zero and would be perfect in a moving run. While held, a hit
// inside the outer window counts as late; the second one, 280 ms away, is still misplayed.
TEST_F(HitJudgingTest, heldAtANoteEveryWindowCountsAsLate)
{
    model->checkIfNoteHit(hit(38), nullptr, false, true, 10.02, false);
    EXPECT_EQ(last().timingAccuracy, TimingAccuracy::late);
    EXPECT_TRUE(last().judgedWhilePaused);
    model->resetScore();
    model->checkIfNoteHit(hit(38), nullptr, false, true, 10.3, false);
    EXPECT_EQ(last().timingAccuracy, TimingAccuracy::misplayed);
}

TEST_F(HitJudgingTest, aNewHitStopsTheRingingAnimationOfTheSameDrum)
{
    loadSong({ { 10.0, 38 }, { 10.5, 38 } });
    auto first = std::make_shared<FakeAnimation>();
    model->checkIfNoteHit(hit(38), first, false, false, 10.02, false);
    EXPECT_EQ(last().animation, first);
    // A hit on another lane must leave the snare's animation running.
    play(42, 10.3);
    EXPECT_EQ(first->stops, 0);
    play(38, 10.52);
    EXPECT_EQ(first->stops, 1);
}

// The loop covers 10 s to 14 s. The snare at 14 s (index 3) lies just outside it, exactly where
// the loop's first snare (index 1) returns in the next pass. A wrong choice between the two
// therefore shows up in the index.
class LoopJudgingTest : public HitJudgingTest
{
protected:
    // A verse loop from 10 s for 4 s with a snare at its start and one just after it.
    void SetUp() override
    {
        // Replaces the base set-up instead of extending it, because the model has to be made in
        // practice mode before its song is loaded.
        makeModel(PlayAlongMode::practice);
        audio.latency = 20;
        loadSong({ { 10.0, 4 }, { 10.0, 38 }, { 12.0, 42 }, { 14.0, 38 }, { 20.0, 36 } });
        model->changeMidiSection(model->midiNotes()[0]);
    }
};

TEST_F(LoopJudgingTest, aHitJustBeforeTheLoopEndIsTheNextPassesFirstNote)
{
    // Judged at 13.98. The first snare of the loop is also looked for one loop length later, at 10
    // + 4 = 14 s, which makes the hit 20 ms early and perfect.
    const auto matched = play(38, 14.00);
    ASSERT_TRUE(matched);
    EXPECT_EQ(matched->index, 1);
    EXPECT_EQ(last().timingAccuracy, TimingAccuracy::perfect);
    EXPECT_NEAR(last().timestamp, 13.98, 1e-9);

    // The engine jumps back: the note counts as taken in the new pass, so it is not missed there.
    model->resetNotes(10.0);
    ASSERT_EQ(model->passHits().size(), 1u);
    // At the jump the entry moves from 13.98 to the start of its note. Left at 13.98 it would lie
    // at the far end of the new pass.
    EXPECT_DOUBLE_EQ(model->passHits()[0].timestamp, 10.0);
    EXPECT_THAT(model->checkIfNoteMissed(true, 10.5), IsEmpty());
    // Judging starts 10 ms before the position jumped to, so a note lying exactly on that position
    // still belongs to the pass.
    EXPECT_DOUBLE_EQ(model->judgingStart(), 9.99);

    model->resetScore();
    // Judged at 13.95, 50 ms before the returning snare: the early window reaches back across the
    // loop end as well.
    play(38, 13.97);
    EXPECT_EQ(last().timingAccuracy, TimingAccuracy::early);
}

// The hit kept for the next pass is one entry: every list of the run reads it at its note's start. Judged
// at 13.98 s it would count as a perfect hit inside the verse and pass it, though its only note inside (the
// hi-hat at 12 s) was never played.
TEST_F(LoopJudgingTest, aKeptHitCountsFromItsNotesStartInEveryListAndTheSectionWithAMissFails)
{
    ASSERT_TRUE(play(38, 14.00));
    model->resetNotes(10.0);

    for (const std::vector<NoteHit>* list : { &model->passHits(), &model->loopPassHits(), &model->noteHits() })
    {
        ASSERT_EQ(list->size(), 1u);
        EXPECT_DOUBLE_EQ(list->front().timestamp, 10.0);
    }
    const Midi verse = model->midiNotes()[0];
    const SummarySectionScore score = RunScoring(model->midiNotes(), model->validNoteHits()).sectionScore(verse, std::nullopt);
    EXPECT_FALSE(score.passed);
}

TEST_F(LoopJudgingTest, aHitAfterTheJumpBeforeThePositionReportStaysInTheNewPass)
{
    // The song clock still runs past the loop end when the engine has already jumped back.
    const auto matched = play(38, 14.05);
    ASSERT_TRUE(matched);
    EXPECT_EQ(matched->index, 1);
    EXPECT_EQ(last().timingAccuracy, TimingAccuracy::perfect);
    // The reported position is already past the start of the note at 10.0, yet the entry has to
    // survive the reset as a hit of the new pass.
    model->resetNotes(10.05);
    ASSERT_EQ(model->passHits().size(), 1u);
    EXPECT_THAT(model->checkIfNoteMissed(true, 10.5), IsEmpty());
    EXPECT_EQ(model->noteHits().size(), 1u);
}

TEST_F(LoopJudgingTest, aShortLoopKeepsItsNextPassHitsToo)
{
    loadSong({ { 10.0, 4 }, { 10.0, 38 }, { 11.0, 38 } });
    // Choosing a section with the start of the current loop switches the loop off. Without this
    // step the call with the shortened copy would only clear the loop and not set the new length.
    model->changeMidiSection(model->midiNotes()[0]); // clears the loop of the same start
    Midi shortLoop = model->midiNotes()[0];
    shortLoop.duration = 1.5;
    model->changeMidiSection(shortLoop);
    // Judged at 11.48, 20 ms before the first snare returns at 10 + 1.5 = 11.5 s.
    play(38, 11.5);
    ASSERT_TRUE(last().midi);
    EXPECT_EQ(last().midi->index, 1);
    model->resetNotes(10.0);
    EXPECT_EQ(model->passHits().size(), 1u);
    EXPECT_THAT(model->checkIfNoteMissed(true, 10.5), IsEmpty());
}

TEST_F(LoopJudgingTest, onlyTheLoopsNotesAreJudgedOrMissed)
{
    // The kick is in the song but outside the loop, so the hit is dropped. This differs from a
    // drum the song lacks altogether, which is recorded as misplayed.
    EXPECT_FALSE(play(36, 12.0)); // the only kick lies after the loop
    EXPECT_TRUE(model->noteHits().empty());

    // The clock ran past the loop end: the snare at 14 s lies outside the loop and is never missed.
    EXPECT_THAT(indices(model->checkIfNoteMissed(true, 14.19)), ElementsAre(2));
    EXPECT_THAT(indices(model->checkIfNoteMissed(true, 12.5)), ElementsAre(1, 2));
}

TEST_F(LoopJudgingTest, aHitInTheCountInBeforeTheLoopUsesNoCopies)
{
    // Judged at 9.95, 50 ms before the real snare at 10 s. During the count-in the hit is measured
    // against the loop's notes where they stand, not one loop length later.
    const auto matched = model->checkIfNoteHit(hit(38), nullptr, false, false, 9.97, true);
    ASSERT_TRUE(matched);
    EXPECT_EQ(matched->index, 1);
    EXPECT_EQ(last().timingAccuracy, TimingAccuracy::early);
}

TEST_F(HitJudgingTest, missesAreReportedAfterTheOuterWindowForThreeSecondsFromJudgingStart)
{
    // A note can only be missed once no hit could take it any more, 125 ms after its start. At
    // 10.10 it is still open, at 10.2 it is not.
    EXPECT_THAT(model->checkIfNoteMissed(true, 10.10), IsEmpty());
    EXPECT_THAT(indices(model->checkIfNoteMissed(true, 10.2)), ElementsAre(0));
    // With the flag off the note is reported without waiting for the outer window, here 30 ms
    // after its start.
    EXPECT_THAT(indices(model->checkIfNoteMissed(false, 10.03)), ElementsAre(0));
    // The note is now more than three seconds back and is no longer reported, although nothing was
    // played for it.
    EXPECT_THAT(model->checkIfNoteMissed(true, 13.03), IsEmpty());

    play(38, 10.02);
    EXPECT_THAT(model->checkIfNoteMissed(true, 10.2), IsEmpty());

    // The note at 10.0 lies before the new judging start, so the player never had a chance to hit
    // it.
    model->resetNotes(10.5);
    EXPECT_THAT(model->checkIfNoteMissed(true, 11.0), IsEmpty());
    // Going back before the note opens it again: the hit recorded above no longer counts for it.
    model->resetNotes(9.0);
    EXPECT_THAT(indices(model->checkIfNoteMissed(true, 11.0)), ElementsAre(0));
}

TEST_F(HitJudgingTest, aMissIsRecordedAtTheSongTimeWithoutLatency)
{
    model->addMissedNote(model->midiNotes()[0], nullptr, 10.2);
    EXPECT_EQ(last().timingAccuracy, TimingAccuracy::missed);
    // A hit at this song time would be stored at 10.18. The miss comes from the song clock rather
    // than from a stroke, so nothing is subtracted.
    EXPECT_EQ(last().timestamp, 10.2);
    EXPECT_FALSE(last().velocity);
    EXPECT_FALSE(last().streak);
    EXPECT_FALSE(last().time);
    EXPECT_EQ(model->passHits().size(), 1u);
    EXPECT_EQ(model->loopPassHits().size(), 1u);
    // The recorded miss takes the note, which keeps it from being reported again on the next
    // check.
    EXPECT_THAT(model->checkIfNoteMissed(true, 10.3), IsEmpty());
}

// Uses ten snares one second apart, far enough that a hit can only match its own note.
class StreakTest : public RunFixture
{
protected:
    void loadBeats(PlayAlongMode mode = PlayAlongMode::performance)
    {
        makeModel(mode);
        std::vector<std::pair<double, int>> song;
        for (int i = 0; i < 10; ++i)
            song.push_back({ 1.0 + i, 38 });
        loadSong(song);
    }
};

TEST_F(StreakTest, tenPerfectHitsInARowAreAStreakOfTen)
{
    loadBeats();
    for (int i = 0; i < 10; ++i)
    {
        play(38, 1.0 + i);
        // An entry stores the streak as it was before that hit, so the first one has 0 and the
        // tenth 9, while the model's own count reaches 10.
        EXPECT_EQ(last().streak, i);
    }
    EXPECT_EQ(model->currentStreak(), 10);
    EXPECT_EQ(model->bestStreak(), 10);
}

TEST_F(StreakTest, aRunOfThreeEndedByAMissIsAStreakOfThree)
{
    loadBeats();
    for (int i = 0; i < 3; ++i)
        play(38, 1.0 + i);
    model->addMissedNote(model->midiNotes()[3], nullptr, 4.2);
    EXPECT_EQ(model->currentStreak(), 0);
    EXPECT_EQ(model->bestStreak(), 3);
    // Starts a new streak of one, which must not replace the best of three.
    play(38, 5.0);
    EXPECT_EQ(model->bestStreak(), 3);

    // The best streak outlives a reset.
    model->reset();
    EXPECT_EQ(model->bestStreak(), 3);
    EXPECT_EQ(model->currentStreak(), 0);
}

TEST_F(StreakTest, replayedHitsNeitherBreakNorExtendTheStreak)
{
    loadBeats();
    play(38, 1.0);
    play(38, 2.0);
    // Song times from 2.5 to 4.5 count as a replay, so the two hits inside are recorded and marked
    // but leave the streak as it is.
    model->setReplayedStretch({ 2.5, 4.5 });
    play(38, 3.0);  // replayed perfect
    // It comes 200 ms after the note at 4.0, outside the 125 ms window, and would normally end the
    // streak.
    play(38, 4.2);  // replayed miss
    EXPECT_TRUE(model->noteHits()[2].replayed);
    EXPECT_TRUE(model->noteHits()[3].replayed);
    EXPECT_EQ(model->currentStreak(), 2);
    play(38, 5.0);
    EXPECT_EQ(model->currentStreak(), 3);
    // The valid hits are those at 1, 2 and 5 s; the replayed ones are left out.
    EXPECT_EQ(model->validNoteHits().size(), 3u);
}

// A replayed stretch has no effect in practice mode. In tutorial mode even two perfect hits in a
// row leave the count at zero.
TEST_F(StreakTest, practiceRunsReplayNothingAndTutorialRunsHaveNoStreak)
{
    loadBeats(PlayAlongMode::practice);
    model->setReplayedStretch({ 0, 20 });
    play(38, 1.0);
    EXPECT_FALSE(last().replayed);

    loadBeats(PlayAlongMode::tutorial);
    play(38, 1.0);
    play(38, 2.0);
    EXPECT_EQ(model->currentStreak(), 0);
    EXPECT_EQ(last().streak, 0);
}

class DynamicsTest : public RunFixture
{
protected:
    void SetUp() override
    {
        makeModel();
        // The only note lies far behind the history that the cases play first, so those hits can't
        // take it.
        loadSong({ { 30.0, 38 } });
    }
    // Entries with these velocities, oldest first (misplayed: only their velocity matters).
    void history(const std::vector<int>& velocities)
    {
        double at = 1.0;
        for (int velocity : velocities)
        {
            // The song has no hi-hat, so the hit takes no note but its velocity still enters the
            // history.
            play(42, at, false, velocity);
            at += 1;
        }
    }
};

TEST_F(DynamicsTest, theFirstHitIsConsistent)
{
    play(38, 30.0, false, 64);
    EXPECT_EQ(last().dynamicConsistency, 1.0);
    EXPECT_EQ(model->getDynamicConsistency(std::nullopt, MidiVelocity::normal), std::nullopt);
}

TEST_F(DynamicsTest, theReferenceIsTheMeanOfTheNewestVelocitiesWithoutTheOldestKept)
{
    struct Case
    {
        std::vector<int> earlier;
        int velocity;
        std::optional<MidiVelocity> expected;
        double score;
    };
    // The oldest velocity kept is dropped and the rest averaged: 80, 90 gives a reference of 90. A
    // soft note scores 1 up to the reference and loses 0.1 per step above it, so 95 gives 0.5. A
    // hard note mirrors this below the reference: 96 against 100 gives 0.6. A normal note, or none
    // expected, allows 10 steps either way first, so 115 against 100 gives 0.5. With a single
    // earlier velocity nothing is left to compare with, and the score is 1.
    const Case cases[] = {
        { { 80, 90 }, 60, MidiVelocity::soft, 1.0 },
        { { 80, 90 }, 95, MidiVelocity::soft, 0.5 },
        { { 50, 100, 100 }, 100, MidiVelocity::normal, 1.0 },
        { { 50, 100, 100 }, 115, MidiVelocity::normal, 0.5 },
        { { 50, 100, 100 }, 85, std::nullopt, 0.5 },
        { { 100, 100 }, 70, MidiVelocity::normal, 0.0 },
        { { 100, 100 }, 105, MidiVelocity::hard, 1.0 },
        { { 100, 100 }, 96, MidiVelocity::hard, 0.6 },
        { { 20, 20, 100, 100, 100, 100, 100, 100, 100, 100 }, 112, MidiVelocity::normal, 0.8 },
        { { 90 }, 10, MidiVelocity::normal, 1.0 },
    };
    for (const Case& c : cases)
    {
        model->resetScore();
        history(c.earlier);
        const auto score = model->getDynamicConsistency(c.velocity, c.expected);
        ASSERT_TRUE(score);
        EXPECT_NEAR(*score, c.score, 1e-9) << c.velocity;
    }
}

// Misses have no velocity but still use up places. If they were skipped, 20, 20, 100 would leave a
// mean of 60, and a velocity of 100 would score 0 instead of 1.
TEST_F(DynamicsTest, missesTakeTheirPlaceAmongTheNewestEntries)
{
    history({ 20, 20, 100 });
    for (int i = 0; i < 7; ++i)
        model->addMissedNote(model->midiNotes()[0], nullptr, 40.0 + i);
    // The nine newest are seven misses, 100 and one 20: only 100 remains after dropping the oldest.
    EXPECT_NEAR(*model->getDynamicConsistency(100, MidiVelocity::normal), 1.0, 1e-9);
    EXPECT_NEAR(*model->getDynamicConsistency(115, MidiVelocity::normal), 0.5, 1e-9);
}

TEST_F(DynamicsTest, aHitWithoutVelocityOrMatchHasNoDynamics)
{
    history({ 100, 100 });
    play(38, 30.0, false, 0);
    EXPECT_FALSE(last().dynamicConsistency);
    model->resetScore();
    // One second off the note, so it matches nothing. With the history just cleared, a matched hit
    // would have scored 1.0.
    play(38, 31.0, false, 100);
    EXPECT_FALSE(last().dynamicConsistency);
}

class AutoPlayTest : public RunFixture
{
};

TEST_F(AutoPlayTest, theRunPlaysItsOwnNotesPerfectly)
{
    makeModel(PlayAlongMode::performance, true);
    loadSong({ { 1.0, 38 }, { 1.5, 36 }, { 4.0, 38 } });
    // When the run plays itself, the player's own hits are neither matched nor recorded, and open
    // notes are not reported as missed.
    EXPECT_FALSE(play(38, 1.0));
    EXPECT_TRUE(model->noteHits().empty());
    EXPECT_THAT(model->checkIfNoteMissed(true, 2.0), IsEmpty());

    // 120 bpm: notes from 3 s before up to the song time.
    const auto due = model->adminPlayPerfectNotes(2.0);
    ASSERT_EQ(due.size(), 2u);
    model->addPerfectHit(due[0], nullptr);
    EXPECT_EQ(last().timingAccuracy, TimingAccuracy::perfect);
    EXPECT_EQ(last().velocity, 100);
    EXPECT_EQ(last().timestamp, 1.0);
    EXPECT_EQ(last().time, 1.0);
    EXPECT_EQ(last().dynamicConsistency, 1.0);
    model->addPerfectHit(due[1], nullptr);
    EXPECT_EQ(model->bestStreak(), 2);
    EXPECT_THAT(model->adminPlayPerfectNotes(2.0), IsEmpty());
    // The note at 4.0 is exactly three seconds back and still included. It is never added here, so
    // at 9.5 it is absent because of its age and not because it was taken.
    EXPECT_EQ(model->adminPlayPerfectNotes(7.0).size(), 1u);
    EXPECT_THAT(model->adminPlayPerfectNotes(9.5), IsEmpty());
}

TEST_F(AutoPlayTest, withoutTheSwitchNothingIsAutoPlayed)
{
    makeModel();
    loadSong({ { 1.0, 38 } });
    EXPECT_THAT(model->adminPlayPerfectNotes(2.0), IsEmpty());
}

} // namespace
