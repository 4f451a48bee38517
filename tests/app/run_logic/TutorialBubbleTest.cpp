/*
 * Checks which tutorial bubble shows, for how long, and which drums it names. Praise and
 * introductions end by timers on the manual scheduler, whereas the bubble at a waiting chord stays
 * until it is hidden or its notes are dealt with. The tests advance the clock in steps around
 * these limits and look at type, visibility and notes separately, because a hidden bubble keeps
 * its last type. The introductions run as coroutines, whose tasks the tests hold to see when they
 * end.
 */
#include "RunFixture.h"

#include <gmock/gmock.h>

using namespace run_test;
using namespace std::chrono_literals;

namespace {

class TutorialBubbleTest : public RunFixture
{
protected:
    // Snare and kick together at 2 s, a hi-hat at 3 s.
    void SetUp() override
    {
        makeModel(PlayAlongMode::tutorial);
        loadSong({ { 1.0, 42 }, { 2.0, 38 }, { 2.0, 36 }, { 3.0, 42 } });
    }

    // Keeps the model's order, which the tests compare as well.
    std::vector<int> bubbleNoteNumbers() const
    {
        std::vector<int> numbers;
        for (const Midi& note : model->bubbleNotes())
            numbers.push_back(note.note);
        return numbers;
    }
};

TEST_F(TutorialBubbleTest, praiseShowsFor700Milliseconds)
{
    model->showTutorialBubble(0, TutorialBubbleType::perfect);
    EXPECT_TRUE(model->bubbleVisible());
    EXPECT_EQ(model->bubbleType(), TutorialBubbleType::perfect);
    EXPECT_EQ(notifications, 1);
    // One millisecond short of the limit, so both sides of it are checked.
    scheduler.advance(699ms);
    EXPECT_TRUE(model->bubbleVisible());
    scheduler.advance(1ms);
    EXPECT_FALSE(model->bubbleVisible());
    // Showing and hiding notify once each.
    EXPECT_EQ(notifications, 2);
}

TEST_F(TutorialBubbleTest, hitNowNamesTheNextChordByLane)
{
    model->showTutorialBubble(1.5, TutorialBubbleType::hitNow);
    EXPECT_TRUE(model->bubbleVisible());
    // The hi-hat at 1 s has passed and the one at 3 s is not next; only the two notes at 2 s share
    // the nearest start.
    EXPECT_THAT(bubbleNoteNumbers(), ::testing::ElementsAre(38, 36)); // snare lane 2, kick lane 3
}

TEST_F(TutorialBubbleTest, aDrumOfTheChordJustHitIsNotAskedForAgain)
{
    play(36, 2.0);
    // The time is just short of the chord, so the kick already played at 2 s still belongs to what
    // comes next.
    model->showTutorialBubble(1.99, TutorialBubbleType::hitNow);
    EXPECT_THAT(bubbleNoteNumbers(), ::testing::ElementsAre(38));

    // Both hit: the newer entry's drum goes only while another drum remains at that time.
    model->hideTutorialBubble();
    // Takes the snare, the last drum named, out of the bubble, so the next call has to fill it
    // again.
    model->removeNoteFromBubble(model->midiNotes()[1]);
    play(38, 2.0);
    model->showTutorialBubble(1.99, TutorialBubbleType::hitNow);
    // Only the newest hit is left out. The kick was hit earlier and is named again.
    EXPECT_THAT(bubbleNoteNumbers(), ::testing::ElementsAre(36));
}

TEST_F(TutorialBubbleTest, theSameChordAgainChangesOnlyTheType)
{
    model->showTutorialBubble(1.5, TutorialBubbleType::hitNow);
    model->removeNoteFromBubble(model->midiNotes()[1]);
    model->hideTutorialBubble();
    model->showTutorialBubble(1.5, TutorialBubbleType::hitNow);
    // The snare removed before does not come back, and the bubble stays hidden, because the chord
    // at 2 s was already asked for.
    EXPECT_THAT(bubbleNoteNumbers(), ::testing::ElementsAre(36));
    EXPECT_FALSE(model->bubbleVisible());
}

TEST_F(TutorialBubbleTest, withNoDrumNoteLeftTheBubbleNamesNothing)
{
    model->showTutorialBubble(1.5, TutorialBubbleType::hitNow);
    // The last note is at 3 s, so no chord follows. The names of the earlier chord must go all the
    // same.
    model->showTutorialBubble(3.5, TutorialBubbleType::hitNow);
    EXPECT_TRUE(model->bubbleVisible());
    EXPECT_TRUE(model->bubbleNotes().empty());
}

TEST_F(TutorialBubbleTest, removingANoteDropsEveryNoteOfItsNumber)
{
    model->showTutorialBubble(1.5, TutorialBubbleType::hitNow);
    // The index and time match nothing in the song; the note number alone decides.
    model->removeNoteFromBubble(Midi { 99, 0, 0, 38, 0 });
    EXPECT_THAT(bubbleNoteNumbers(), ::testing::ElementsAre(36));
}

TEST_F(TutorialBubbleTest, theBasicIntroductionShowsItsBubbleForFiveSeconds)
{
    // The bubble is up as soon as the call returns, before the clock moves.
    auto sequence = model->startBasicTutorial();
    EXPECT_EQ(model->bubbleType(), TutorialBubbleType::tutorial1);
    EXPECT_TRUE(model->bubbleVisible());
    scheduler.advance(5000ms);
    EXPECT_FALSE(model->bubbleVisible());
    EXPECT_TRUE(sequence.isReady());
}

// While the song waits at a chord, the instruction over it gives way to the chord's bubble, not to nothing;
// so does the praise of a hit whose 700 ms run out after the wait began.
TEST_F(TutorialBubbleTest, aWaitAtANoteKeepsItsBubbleWhenTheInstructionOrThePraiseEnds)
{
    model->showTutorialBubble(1.5, TutorialBubbleType::hitNow);
    auto sequence = model->startBasicTutorial();
    EXPECT_EQ(model->bubbleType(), TutorialBubbleType::tutorial1);
    scheduler.advance(5000ms);
    EXPECT_TRUE(model->bubbleVisible());
    EXPECT_EQ(model->bubbleType(), TutorialBubbleType::hitNow);
    EXPECT_THAT(bubbleNoteNumbers(), ::testing::ElementsAre(38, 36));
    EXPECT_TRUE(sequence.isReady());

    // Both drums of the chord are dealt with, which ends the wait, so the praise starts with no
    // chord behind it.
    model->removeNoteFromBubble(model->midiNotes()[1]);
    model->removeNoteFromBubble(model->midiNotes()[2]);
    model->hideTutorialBubble();
    model->showTutorialBubble(2.0, TutorialBubbleType::perfect);
    scheduler.advance(300ms);
    // The wait for the hi-hat at 3 s begins 300 ms into the praise. The praise timer fires 400 ms
    // later, at 700 ms, and must leave this bubble alone.
    model->showTutorialBubble(2.5, TutorialBubbleType::hitNow);
    scheduler.advance(400ms);
    EXPECT_TRUE(model->bubbleVisible());
    EXPECT_EQ(model->bubbleType(), TutorialBubbleType::hitNow);
    EXPECT_THAT(bubbleNoteNumbers(), ::testing::ElementsAre(42));
}

// A restart starts the song over: the chord waited for before it is shown afresh at its next wait.
TEST_F(TutorialBubbleTest, aRestartForgetsTheChordWaitedFor)
{
    model->showTutorialBubble(1.5, TutorialBubbleType::hitNow);
    model->restart();
    EXPECT_FALSE(model->bubbleVisible());
    EXPECT_TRUE(model->bubbleNotes().empty());
    // Without the restart the same chord would count as asked for already and stay hidden.
    model->showTutorialBubble(1.5, TutorialBubbleType::hitNow);
    EXPECT_TRUE(model->bubbleVisible());
    EXPECT_THAT(bubbleNoteNumbers(), ::testing::ElementsAre(38, 36));
}

TEST_F(TutorialBubbleTest, theModerateIntroductionShowsTwoBubbles)
{
    // The restart count at the start goes in, so the sequence can tell later whether the song was
    // started over.
    auto sequence = model->startModerateTutorial(model->restartCount());
    EXPECT_EQ(model->bubbleType(), TutorialBubbleType::tutorial2);
    scheduler.advance(7000ms);
    EXPECT_FALSE(model->bubbleVisible());
    // The first bubble ends at 7 s and the second begins at 8 s, so one second shows none.
    scheduler.advance(1000ms);
    EXPECT_EQ(model->bubbleType(), TutorialBubbleType::tutorial3);
    EXPECT_TRUE(model->bubbleVisible());
    scheduler.advance(7000ms);
    EXPECT_FALSE(model->bubbleVisible());
    EXPECT_TRUE(sequence.isReady());
}

TEST_F(TutorialBubbleTest, aRestartInTheFirstEightSecondsSuppressesTheSecondBubble)
{
    auto sequence = model->startChallengingTutorial(model->restartCount());
    EXPECT_EQ(model->bubbleType(), TutorialBubbleType::tutorial4);
    scheduler.advance(7500ms);
    // Falls between the end of the first bubble at 7 s and the start of the second at 8 s.
    model->restart();
    scheduler.advance(500ms);
    // The type is still that of the first bubble: the sequence ended at 8 s without touching the
    // state.
    EXPECT_EQ(model->bubbleType(), TutorialBubbleType::tutorial4);
    EXPECT_FALSE(model->bubbleVisible());
    EXPECT_TRUE(sequence.isReady());
}

TEST_F(TutorialBubbleTest, aSequenceWithoutListenersChangesStateSilentlyAndEndsWithItsModel)
{
    // Removes every connection to the signal, the fixture's counter included.
    QObject::disconnect(model.get(), &PlayAlongTarget::changed, nullptr, nullptr);
    auto sequence = model->startModerateTutorial(0);
    EXPECT_TRUE(model->bubbleVisible());
    // Destroys the model while the sequence is waiting. Its later steps fall due within the 20 s
    // below and must end the task without reaching for the model.
    model.reset();
    scheduler.advance(20000ms);
    EXPECT_TRUE(sequence.isReady());
}

} // namespace
