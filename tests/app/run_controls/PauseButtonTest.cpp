/*
 * Checks the pause button's picture, width and effect on playback against real run, playback and
 * duration models. A test calls createRun first, adds guided practice if it needs it, and then
 * builds the button from models(), since the button works on the models it was given.
 */
#include "RunModelsFixture.h"

#include "models/provider/GuidedPracticeModel.h"
#include "widgets/elements/ImageButton.h"
#include "widgets/playalong/PauseButton.h"

class PauseButtonTest : public RunModelsFixture
{
protected:
    void SetUp() override { Scheduler::setShared(&scheduler); }
    void TearDown() override { Scheduler::setShared(nullptr); }

    // Hands out the pointers held at the moment of the call, so it belongs after createRun.
    PauseButton::Models models() { return { run.get(), playback.get(), duration.get() }; }

    // Gives the current run guided practice with a single loop; the run must exist already.
    void makeGuided()
    {
        ChapterLoop loop;
        loop.id = 1;
        loop.note = 4;
        loop.velocity = 100;
        run->setGuidedPractice(GuidedPracticeModel::createModel({ loop }, false, GuidedPracticeOptions {}, 1, 0));
    }
};

TEST_F(PauseButtonTest, ImageFollowsTheSizeTheModeAndGuidedPractice)
{
    struct Case
    {
        PlayAlongMode mode;
        bool guided;
        bool big;
        const char* image;
    };
    // Practice has its own picture, performance and tutorial share the blue one. The last row asks
    // for the big size under guided practice and still expects the small picture.
    for (const Case& c : { Case { PlayAlongMode::performance, false, false, "pause-button-blue.png" },
             Case { PlayAlongMode::performance, false, true, "pause-button-big-blue.png" },
             Case { PlayAlongMode::tutorial, false, false, "pause-button-blue.png" },
             Case { PlayAlongMode::practice, false, false, "pause-button.png" },
             Case { PlayAlongMode::practice, false, true, "pause-button-big.png" },
             Case { PlayAlongMode::practice, true, true, "pause-button.png" } })
    {
        SCOPED_TRACE(c.image);
        createRun(c.mode);
        if (c.guided)
            makeGuided();
        PauseButton button(true, c.big, models());
        EXPECT_EQ(button.assetPath(), QString("assets/images/learn/") + c.image);
        ASSERT_NE(button.button(), nullptr);
        EXPECT_EQ(button.button()->assetPath(), button.assetPath());
        // The width follows the requested size alone: the guided row is 94 wide with the small
        // picture.
        EXPECT_EQ(button.width(), c.big ? 94 : 70);
    }
}

TEST_F(PauseButtonTest, HidingItNarrowsItToNothingOver300MsAndEmptiesIt)
{
    createRun(PlayAlongMode::performance);
    PauseButton button(true, false, models());
    button.setShown(false);
    // The inner button goes at once, while the width still has to shrink.
    EXPECT_EQ(button.button(), nullptr);
    // Ten frames make 160 ms, about half of the 300, so the width lies between 0 and 70. Ten more
    // make 320 and pass the end.
    for (int i = 0; i < 10; ++i)
        scheduler.advance(std::chrono::milliseconds(16));
    EXPECT_GT(button.width(), 0);
    EXPECT_LT(button.width(), 70);
    for (int i = 0; i < 10; ++i)
        scheduler.advance(std::chrono::milliseconds(16));
    EXPECT_EQ(button.width(), 0);
    button.setShown(true);
    EXPECT_NE(button.button(), nullptr);
}

TEST_F(PauseButtonTest, DoesNothingWhileTheGuidedCongratulationIsUp)
{
    createRun(PlayAlongMode::practice);
    makeGuided();
    PauseButton button(true, false, models());
    playback->playPressed(*run, 0);
    // Playback has to be running, or a press that is ignored would look the same as one that
    // pauses.
    playback->startPlaying();
    // Either flag alone must block the button, so each is set, checked and cleared before the
    // next.
    for (const auto setFlag : { &GuidedPracticeModel::setLoopMastered, &GuidedPracticeModel::setSwitchingLoop })
    {
        (run->guidedPractice()->*setFlag)(true);
        // The flag sits in the guided model, so the run's signal is emitted by hand before the
        // button is checked.
        emit run->changed();
        EXPECT_FALSE(button.button()->isEnabled());
        button.press();
        EXPECT_EQ(playback->playbackType(), PlaybackType::playing);
        (run->guidedPractice()->*setFlag)(false);
        emit run->changed();
        EXPECT_TRUE(button.button()->isEnabled());
    }
}

TEST_F(PauseButtonTest, APressPausesAndInTutorialAndGuidedRunsStartsThePassOver)
{
    for (const auto& [mode, restarts] : { std::pair { PlayAlongMode::performance, false },
             std::pair { PlayAlongMode::tutorial, true }, std::pair { PlayAlongMode::practice, false } })
    {
        SCOPED_TRACE(int(mode));
        createRun(mode);
        PauseButton button(true, false, models());
        playback->playPressed(*run, 0);
        playback->startPlaying();
        // 5.2 lies in the bar that starts at 4: a plain pause goes back to 4, a restarted pass to
        // 0.
        report(5.2);
        button.press();
        EXPECT_EQ(playback->playbackType(), PlaybackType::paused);
        EXPECT_EQ(run->pauseDialogDue(), restarts);
        EXPECT_EQ(run->resumeAfterDialog(), restarts);
        // Back to the start of the bar; a restarted pass begins at the song's start (no loop).
        EXPECT_DOUBLE_EQ(duration->currentTime(), restarts ? 0 : 4);
    }
}
