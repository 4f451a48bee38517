/*
 * Drives the playback, duration and run models with hand-made position reports and button presses,
 * then checks their state and the calls that reach the engine and the host. A run has to be
 * created before anything is reported, because the models belong to it. Delayed reactions, such as
 * the rewind at the song end or the restart after a mastered loop, wait for the manual scheduler,
 * so a test sees the state before and after the delay. The recorded calls are cleared after the
 * set-up steps, which leaves just the calls of the step under test.
 */
#include "RunModelsFixture.h"
#include "models/provider/GuidedPracticeModel.h"

#include <limits>

using namespace std::chrono_literals;

class TransportTest : public RunModelsFixture
{
};

// Inside a loop both texts are relative to it: the loop runs from 30 to 100, so 95.5 is 65.5 s in
// with 4.5 s left. Without a loop the whole 120 s song counts, and 75.9 leaves 44.1 s. Fractions
// are cut off, not rounded.
TEST_F(TransportTest, TimeTextsCountWithinTheLoop)
{
    createRun(PlayAlongMode::practice, 120);
    report(95.5, 30, 70);
    EXPECT_EQ(duration->currentTimeFormatted(), "01:05");
    EXPECT_EQ(duration->timeRemainingFormatted(), "-00:04");
    report(75.9);
    EXPECT_EQ(duration->currentTimeFormatted(), "01:15");
    EXPECT_EQ(duration->timeRemainingFormatted(), "-00:44");
}

TEST_F(TransportTest, ABackwardJumpInALoopCompletesAPassAndStartsANewOne)
{
    createRun(PlayAlongMode::practice);
    report(8.0, 8, 4);
    report(12.0, 8, 4);
    playback->playPressed(*run, 12.0); // counting in: judging is open
    run->setReplayedStretch({});
    // A step back this small is not taken for a loop jump, yet the new position is still shown.
    report(11.95, 8, 4); // 0.05 back: nothing
    EXPECT_DOUBLE_EQ(duration->currentTime(), 11.95);
    // This time the position falls by 3.95 s, so a pass ends and judging starts again at the loop
    // start, 8.0.
    report(8.0, 8, 4); // the engine jumped back to the loop start
    EXPECT_DOUBLE_EQ(duration->currentTime(), 8.0);
    EXPECT_EQ(duration->loopStart(), 8.0);
    EXPECT_EQ(duration->loopLength(), 4.0);
    EXPECT_DOUBLE_EQ(run->judgingStart(), 8.0);

    report(3.0); // no loop: the section is cleared, and a jump back resets nothing
    EXPECT_FALSE(duration->loopStart());
    EXPECT_DOUBLE_EQ(run->judgingStart(), 8.0);
}

// The default song here is 16 s long. All modes pause at its end, but only a performance counts as
// finished and stays there. The others rewind the engine later, practice already showing 0 while a
// tutorial still shows 16.
TEST_F(TransportTest, TheSongEndFinishesAPerformanceAndRewindsOtherRuns)
{
    struct Row
    {
        PlayAlongMode mode;
        bool finished;
        double shown;
        bool rewound;
    };
    const Row rows[] {
        { PlayAlongMode::performance, true, 16, false },
        { PlayAlongMode::practice, false, 0, true },
        { PlayAlongMode::tutorial, false, 16, true },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(static_cast<int>(row.mode));
        createRun(row.mode);
        int notifications = 0;
        QObject::connect(playback.get(), &PlaybackModel::changed, [&] { ++notifications; });
        EngineRecorder::clearEngineCalls();
        // Just short of the end nothing may reach the engine, so the pause below comes from the
        // report at 16 alone.
        report(15.9);
        EXPECT_TRUE(EngineRecorder::engineCalls().empty());
        report(16);
        EXPECT_EQ(playback->songFinished(), row.finished);
        EXPECT_EQ(playback->playbackType(), PlaybackType::paused);
        EXPECT_DOUBLE_EQ(duration->currentTime(), row.shown);
        EXPECT_EQ(EngineRecorder::engineCalls(), std::vector<std::string> { "pauseSong" });
        // A performance announces its end at once. For the other modes the single notification
        // arrives with the delayed step, so both paths end up with exactly one.
        EXPECT_EQ(notifications, row.finished ? 1 : 0);
        scheduler.advance(50ms);
        // The second engine call belongs to the rewind and appears only once the 50 ms have
        // passed.
        EXPECT_EQ(EngineRecorder::engineCalls().size(), row.rewound ? 2u : 1u);
        EXPECT_EQ(notifications, 1);
    }
}

// A report is dropped as a whole if one of its values is unusable. The last one has a good
// position, 2, but a negative loop start, and the time still stays at 4. The one at 20 lies beyond
// the 16 s song and would look like its end if it were let through.
TEST_F(TransportTest, BadReportsAreIgnored)
{
    createRun(PlayAlongMode::performance);
    report(4);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    for (const SongTimes& times : { SongTimes { nan, 16, 0, 0 }, SongTimes { 20, infinity, 0, 0 },
             SongTimes { -1, 16, 0, 0 }, SongTimes { 2, 16, -3, 1 } })
    {
        // Both models get the raw values directly, as each has to reject them by itself.
        playback->timeUpdated(times);
        duration->timeUpdated(times, nullptr, run.get(), playback.get(), nullptr, nullptr);
    }
    EXPECT_DOUBLE_EQ(duration->currentTime(), 4);
    EXPECT_FALSE(playback->songFinished());
}

TEST_F(TransportTest, APauseMovesBackToTheStartOfTheBarBeingPlayed)
{
    createRun(PlayAlongMode::performance);
    // Bars last 2 s here. 10.5 goes back to 10, but 9.995 is so close to the next bar that it
    // counts as 10 already, while 9.98 is still in the bar from 8. The tolerance therefore lies
    // between 5 and 20 ms.
    for (const auto& [position, barStart] : { std::pair { 10.5, 10.0 }, { 9.995, 10.0 }, { 9.98, 8.0 }, { 0.3, 0.0 } })
    {
        duration->updateProgress(position);
        EngineRecorder::clearEngineCalls();
        duration->pausePressed(*run);
        EXPECT_DOUBLE_EQ(duration->currentTime(), barStart) << position;
        EXPECT_TRUE(duration->seekPending());
        // The stretch between the bar start and the place of the pause is remembered, since it
        // will be played a second time.
        EXPECT_EQ(run->replayedStretch(), (std::vector<double> { barStart, position }));
        // One engine call is allowed per pause, and its first argument is the bar start, not the
        // position of the pause.
        ASSERT_EQ(fake_engine::calls().size(), 1u);
        EXPECT_EQ(fake_engine::calls()[0].arguments[0].as<double>(), barStart);
    }
}

TEST_F(TransportTest, APauseBeforeTheBarGridExistsGoesBackToTheSongStart)
{
    createRun(PlayAlongMode::performance);
    run->createBarTimestamps(0); // no grid yet
    // With the 2 s grid this position would go back to 4, so the 0 below shows the fallback.
    duration->updateProgress(5.5);
    duration->pausePressed(*run);
    EXPECT_DOUBLE_EQ(duration->currentTime(), 0);
}

// Toggling stops a countdown just as it stops playback, and a paused run goes to the countdown
// first, not straight to playing. Only the performance closes a page on resuming, and only the
// tutorial gets a pause dialog and returns to its loop start.
TEST_F(TransportTest, ToggleTable)
{
    struct Row
    {
        const char* name;
        PlayAlongMode mode;
        PlaybackType before;
        PlaybackType after;
        std::vector<std::string> host;
        bool seeksToLoopStart;
        int closedPages;
    };
    const Row rows[] {
        { "performance, counting in", PlayAlongMode::performance, PlaybackType::countdown, PlaybackType::paused,
            { "pausedSong" }, false, 0 },
        { "performance, paused", PlayAlongMode::performance, PlaybackType::paused, PlaybackType::countdown,
            { "resumedSong" }, false, 1 },
        { "practice, paused", PlayAlongMode::practice, PlaybackType::paused, PlaybackType::countdown, { "resumedSong" },
            false, 0 },
        { "tutorial, playing", PlayAlongMode::tutorial, PlaybackType::playing, PlaybackType::paused, { "pausedSong" }, true,
            0 },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        createRun(row.mode);
        closedPages = 0;
        // The position is in the middle of the loop from 4 to 8 and on a bar line itself, so going
        // back to the bar alone would leave it at 6. A result of 4 needs the jump to the loop
        // start.
        report(6.0, 4, 4);
        if (row.before == PlaybackType::countdown)
            playback->playPressed(*run, 6);
        else if (row.before == PlaybackType::playing)
            playback->startPlaying();
        else
            playback->pausePressed();
        // Calls caused by reaching the starting state must have arrived before the list is
        // emptied, or they would be counted as the toggle's.
        EngineRecorder::settle();
        engine.hostCalls.clear();
        playback->togglePressed(*duration, *run);
        EngineRecorder::settle();
        EXPECT_EQ(playback->playbackType(), row.after);
        EXPECT_EQ(engine.hostCalls, row.host);
        EXPECT_EQ(closedPages, row.closedPages);
        EXPECT_EQ(run->pauseDialogDue(), row.seeksToLoopStart);
        if (row.seeksToLoopStart)
        {
            EXPECT_TRUE(run->resumeAfterDialog());
            EXPECT_DOUBLE_EQ(duration->currentTime(), 4.0); // the loop start, then the bar start
        }
    }
}

TEST_F(TransportTest, TheSidebarKeepsItsStateAndIgnoresTogglesWhileItMoves)
{
    // The setting has to be stored before the run is created, because the model takes its first
    // state from it.
    settings.setBool("sidebar-hidden", true);
    createRun(PlayAlongMode::practice);
    EXPECT_TRUE(playback->sidebarHidden());
    playback->setSidebarAnimating(true);
    playback->toggleSidebar();
    EXPECT_TRUE(playback->sidebarHidden());
    playback->setSidebarAnimating(false);
    // Once the movement is over the toggle works again and writes the new state back to the
    // settings.
    playback->toggleSidebar();
    EXPECT_FALSE(playback->sidebarHidden());
    EXPECT_EQ(settings.getBool("sidebar-hidden"), false);
}

TEST_F(TransportTest, ResetLeavesTheRunSilently)
{
    createRun(PlayAlongMode::performance);
    // The end of the song sets the finished flag, and startPlaying leaves the paused state, so
    // reset has both to undo.
    report(16);
    playback->startPlaying();
    EngineRecorder::clearEngineCalls();
    int notifications = 0;
    QObject::connect(playback.get(), &PlaybackModel::changed, [&] { ++notifications; });
    QObject::connect(duration.get(), &DurationModel::changed, [&] { ++notifications; });
    playback->reset();
    duration->reset();
    EXPECT_FALSE(playback->songFinished());
    EXPECT_EQ(playback->playbackType(), PlaybackType::paused);
    EXPECT_DOUBLE_EQ(duration->currentTime(), 0);
    // The song is paused before its position is set. The two resets make no other engine calls and
    // emit no changed signal.
    EXPECT_EQ(EngineRecorder::engineCalls(), (std::vector<std::string> { "pauseSong", "setSongPosition" }));
    EXPECT_EQ(notifications, 0);
}

// The progress is the position minus the time of the clicks still to come, divided by the song
// length. At 4 s with 1.5 s of clicks left that is 2.5 of 20, so the bar reaches the true position
// as the count ends.
TEST_F(TransportTest, CountdownProgressLeavesRoomForTheClicksToCome)
{
    createRun(PlayAlongMode::practice, 20);
    report(4);
    duration->updateCountdown(1, 4, 4); // 3 clicks to come: 1.5 s at 120 bpm
    EXPECT_DOUBLE_EQ(duration->getCurrentCountdownProgress(120, 120), 2.5 / 20);
    duration->updateCountdown(0, 2, 8); // two clicks of 1.5 beats to come: 1.5 s
    EXPECT_DOUBLE_EQ(duration->getCurrentCountdownProgress(120, 120), 2.5 / 20);
    // Without a countdown nothing is subtracted, which gives the plain 4 of 20.
    duration->updateCountdown(std::nullopt, std::nullopt, std::nullopt);
    EXPECT_DOUBLE_EQ(duration->getCurrentCountdownProgress(120, 120), 4.0 / 20);
    report(20);
    EXPECT_DOUBLE_EQ(duration->getCurrentCountdownProgress(120, 120), 0); // practice: shown at 0
}

// The pause and the switch happen when the position jumps back to the loop start, not when the
// loop is marked as mastered. The restart depends on somebody being connected to the duration
// model's changed signal.
TEST_F(TransportTest, AMasteredLoopPausesThenResumesFourAndAHalfSecondsLaterOnlyWhileThePageListens)
{
    for (const bool pageOpen : { true, false })
    {
        SCOPED_TRACE(pageOpen);
        createRun(PlayAlongMode::practice);
        const ChapterLoop intro { 1, 101, 1, 100, false, {} };
        const ChapterLoop verse { 2, 101, 4, 100, false, {} };
        run->setGuidedPractice(GuidedPracticeModel::createModel({ intro, verse }, false, GuidedPracticeOptions {}, 2, 0));
        QMetaObject::Connection page;
        // An empty slot is enough to stand for the open page, since only the existence of a
        // connection matters.
        if (pageOpen)
            page = QObject::connect(duration.get(), &DurationModel::changed, [] {});
        report(8, 8, 4);
        report(11.9, 8, 4);
        playback->startPlaying();
        run->guidedPractice()->setLoopMastered(true);
        // Falling from 11.9 to 8.05 is the backward jump that ends the pass. The mastered flag is
        // used up here and replaced by the switching state.
        report(8.05, 8, 4); // back at the loop start
        EXPECT_FALSE(run->guidedPractice()->loopMastered());
        EXPECT_TRUE(run->guidedPractice()->switchingLoop());
        EXPECT_EQ(playback->playbackType(), PlaybackType::paused);
        // One millisecond short of the delay the run must still be paused, which pins the 4500 ms
        // exactly.
        scheduler.advance(4499ms);
        EXPECT_EQ(playback->playbackType(), PlaybackType::paused);
        scheduler.advance(1ms);
        EXPECT_EQ(playback->playbackType(), pageOpen ? PlaybackType::countdown : PlaybackType::paused);
        QObject::disconnect(page);
    }
}
