/*
 * Checks what MenuHandler does with the text of a menu command, depending on the kind of run and
 * on how soon the command follows the last one. The handler keeps its clock, its actions and the
 * time of the last command in static state, so the fixture installs its own and takes them away
 * again. Actions that would open something only add a name to a list, while effects on a run are
 * read from the playback, duration and mixer models.
 */
#include "RunModelsFixture.h"
#include "models/provider/GuidedPracticeModel.h"
#include "models/provider/MenuHandler.h"
#include "models/provider/VolumeModel.h"
#include "utils/Clock.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"

class MenuCommandsTest : public RunModelsFixture
{
protected:
    // The last command time outlives a single test, so it is forgotten first; otherwise the guard
    // could swallow the first command here.
    MenuCommandsTest()
    {
        MenuHandler::forgetLastCommand();
        MenuHandler::setClock(&clock);
        MenuHandler::Actions actions;
        actions.openWebsite = [this] { opened.push_back("website"); };
        actions.sendSupportEmail = [this](QWidget*) { opened.push_back("email"); };
        actions.leftHighway = [this] { return &column; };
        actions.openVolumeSheet = [this](QWidget*, VolumeModel&) { opened.push_back("volume sheet"); };
        actions.openTempoSheet = [this](QWidget*, PlayAlongModel&) { opened.push_back("tempo sheet"); };
        actions.openSettings = [this] { opened.push_back("settings"); };
        MenuHandler::setActions(std::move(actions));
    }
    // The installed actions capture this fixture and the clock is one of its members, so both must
    // be removed before they are destroyed.
    ~MenuCommandsTest() override
    {
        MenuHandler::setActions({});
        MenuHandler::setClock(nullptr);
        MenuHandler::forgetLastCommand();
    }

    // A command well after the last one, with the run's models.
    void command(const QString& text, bool withRun = true)
    {
        // 1000 ms is well past the 500 ms guard, so a command sent this way is never dropped for
        // coming too soon.
        clock.advance(1000);
        // Without a run only the mixer is passed, as when the menu is used outside a run.
        MenuHandler::handleClick(text, withRun ? models() : MenuHandler::Models { nullptr, nullptr, &mixer, nullptr });
    }
    MenuHandler::Models models() { return { run.get(), playback.get(), &mixer, duration.get() }; }
    // Turns the current run into guided practice with a single loop. It needs a run, so
    // createRun() has to come first.
    void setUpGuidedPractice()
    {
        run->setGuidedPractice(GuidedPracticeModel::createModel({ ChapterLoop { 1, 101, 1, 100, false, {} } }, false,
            GuidedPracticeOptions {}, 1, 0));
    }

    ManualClock clock;
    QWidget column;
    std::vector<std::string> opened;
    // Uses settings, engine and scheduler from the base class, which are built before this member
    // and destroyed after it.
    VolumeModel mixer { VolumeModel::Dependencies { &settings, &engine.sender, &scheduler } };
};

TEST_F(MenuCommandsTest, TheFirstGuardedCommandOfTheProcessRunsAndEveryCommandMovesTheGuard)
{
    createRun(PlayAlongMode::practice);
    // With no time recorded there is nothing to measure against, so the first guarded command runs
    // at once.
    EXPECT_FALSE(MenuHandler::lastKeyboardTimestamp());
    MenuHandler::handleClick("open account", models());
    EXPECT_EQ(opened, std::vector<std::string> { "website" });
    EXPECT_EQ(MenuHandler::lastKeyboardTimestamp(), clock.now().toMSecsSinceEpoch());
    clock.advance(200);
    MenuHandler::handleClick("open account", models()); // a double press
    EXPECT_EQ(opened.size(), 1u);

    clock.advance(501);
    MenuHandler::handleClick("open account", models());
    EXPECT_EQ(opened, (std::vector<std::string> { "website", "website" }));
    // Brings the count back to one, so that the checks below can tell a dropped command from one
    // that ran.
    opened.erase(opened.begin());

    clock.advance(400);
    MenuHandler::handleClick("stop", models()); // unknown: only moves the guard
    clock.advance(400);
    // 800 ms have passed since the website last opened, but only 400 since the unknown command,
    // and that one counts.
    MenuHandler::handleClick("open account", models());
    EXPECT_EQ(opened.size(), 1u);
    clock.advance(300);
    MenuHandler::handleClick("toggle metronome", models()); // unguarded, runs, moves the guard
    EXPECT_TRUE(mixer.metronomeMuted());
    clock.advance(499);
    MenuHandler::handleClick("open account", models());
    EXPECT_EQ(opened.size(), 1u);
    // A dropped command moves the guard too: 999 ms have passed since the metronome toggle, yet
    // this one is measured from the dropped press 500 ms ago. The gap must be more than 500 ms,
    // hence the 501 below.
    clock.advance(500); // exactly 500 ms: still too soon
    MenuHandler::handleClick("open account", models());
    EXPECT_EQ(opened.size(), 1u);
    clock.advance(501);
    MenuHandler::handleClick("open account", models());
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(MenuCommandsTest, SectionSteppingAtInsideAndAfterMarkers)
{
    const std::vector<double> starts { 0, 8, 16 };
    struct Row
    {
        double position;
        // An empty optional means there is no section to step to.
        std::optional<double> next;
        std::optional<double> previous;
    };
    // The results depend on whether the position is exactly on a marker. From 8 the next start is
    // 16, and from 4, between two markers, it is 16 as well. Past the last start, at 17, the next
    // is 0 and there is no previous.
    const Row rows[] {
        { 8, 16, 0 },                  // at marker 1
        { 10, std::nullopt, 8 },       // inside section 1: next would be marker 3, which does not exist
        { 4, 16, 0 },                  // inside section 0
        { 0, 8, std::nullopt },        // at the first marker
        { 17, 0, std::nullopt },       // after the last marker's start
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(MenuHandler::nextSectionStart(starts, row.position), row.next) << row.position;
        EXPECT_EQ(MenuHandler::previousSectionStart(starts, row.position), row.previous) << row.position;
    }
    EXPECT_FALSE(MenuHandler::nextSectionStart({}, 3));
}

TEST_F(MenuCommandsTest, SectionCommandsStepWithoutDelayInFreePracticeOnly)
{
    createRun(PlayAlongMode::practice); // sections at 0, 8 and 12
    playback->startPlaying();
    report(8);
    // Called directly instead of through command(), so the clock stands still between the three
    // steps and a guard would drop the later ones.
    MenuHandler::handleClick("next section", models());
    EXPECT_DOUBLE_EQ(duration->currentTime(), 12);
    // Stepping also pauses a run that was playing.
    EXPECT_EQ(playback->playbackType(), PlaybackType::paused);
    MenuHandler::handleClick("previous section", models()); // at once: not guarded
    EXPECT_DOUBLE_EQ(duration->currentTime(), 8);
    MenuHandler::handleClick("previous section", models());
    EXPECT_DOUBLE_EQ(duration->currentTime(), 0);

    // In these modes the position must stay where it was reported, at 2.
    for (const PlayAlongMode mode : { PlayAlongMode::performance, PlayAlongMode::tutorial })
    {
        createRun(mode);
        report(2);
        command("next section");
        EXPECT_DOUBLE_EQ(duration->currentTime(), 2);
    }
    createRun(PlayAlongMode::practice);
    setUpGuidedPractice();
    report(2);
    command("next section");
    EXPECT_DOUBLE_EQ(duration->currentTime(), 2);
}

TEST_F(MenuCommandsTest, NothingSteersARunOfTheTutorialCourse)
{
    createRun(PlayAlongMode::practice);
    // The flag is set on a copy of the course and the run is rebuilt from it, because the run made
    // by createRun() belongs to an ordinary course.
    Course tutorial = run->course();
    tutorial.isTutorial = 1;
    run = std::make_unique<PlayAlongModel>(false, nullptr, run->chapter(), tutorial, run->difficulty(), false,
        PlayAlongMode::tutorial);
    feedSong(16);
    for (const char* text : { "pause play", "toggle metronome", "preferences", "restart" })
        command(text);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(mixer.metronomeMuted());
    // The commands are turned away before the guard is touched, so no time is recorded at all.
    EXPECT_FALSE(MenuHandler::lastKeyboardTimestamp());
}

TEST_F(MenuCommandsTest, PreferencesPausesARunAndOtherwiseOpensTheSettings)
{
    createRun(PlayAlongMode::practice);
    playback->startPlaying();
    command("preferences");
    EXPECT_EQ(playback->playbackType(), PlaybackType::paused);
    EXPECT_TRUE(opened.empty());

    // Without a run the command opens the settings, but only once a left navigator is registered.
    command("preferences", false); // no tab column yet
    EXPECT_TRUE(opened.empty());
    Navigator tabColumn;
    NavigatorKeys::leftNavigator() = &tabColumn;
    command("preferences", false);
    EXPECT_EQ(opened, std::vector<std::string> { "settings" });
    // The registered pointer refers to a local object, so it is cleared before that object goes
    // out of scope.
    NavigatorKeys::leftNavigator() = nullptr;
}

TEST_F(MenuCommandsTest, SheetsAndSectionSettingsPauseFirstAndStopInGuidedPractice)
{
    createRun(PlayAlongMode::practice);
    playback->startPlaying();
    command("open volume settings");
    EXPECT_EQ(playback->playbackType(), PlaybackType::paused);
    command("open tempo settings");
    EXPECT_EQ(opened, (std::vector<std::string> { "volume sheet", "tempo sheet" }));

    playback->startPlaying();
    // 9.5 lies inside a bar that starts at 8, so the jump back to the bar start can be seen.
    report(9.5);
    command("open section settings");
    EXPECT_EQ(playback->playbackType(), PlaybackType::paused);
    EXPECT_DOUBLE_EQ(duration->currentTime(), 8); // back to the bar start
    EXPECT_TRUE(playback->loopSelectionOpen());
    // The same command closes the loop selection when it is already open.
    command("open section settings");
    EXPECT_FALSE(playback->loopSelectionOpen());

    setUpGuidedPractice();
    // command() moves the clock on by 1000 ms, so an unchanged time proves that the handler
    // returned before recording it.
    const auto before = MenuHandler::lastKeyboardTimestamp();
    command("open volume settings"); // stops before the guard moves
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(MenuHandler::lastKeyboardTimestamp(), before);
    command("toggle metronome"); // guided practice: nothing
    EXPECT_FALSE(mixer.metronomeMuted());
}

TEST_F(MenuCommandsTest, RestartCountsInFromTheStart)
{
    createRun(PlayAlongMode::performance);
    playback->startPlaying();
    report(6);
    // Restart does not go straight back to playing: it rewinds to 0, clears the note hits and
    // enters the countdown.
    command("restart");
    EXPECT_DOUBLE_EQ(duration->currentTime(), 0);
    EXPECT_EQ(playback->playbackType(), PlaybackType::countdown);
    EXPECT_TRUE(run->noteHits().empty());
}

TEST_F(MenuCommandsTest, TheMetronomeToggleWorksWithoutARun)
{
    // Drops earlier calls, so that the list below holds the toggle's own gain alone.
    EngineRecorder::clearEngineCalls();
    MenuHandler::handleClick("toggle metronome", { nullptr, nullptr, &mixer, nullptr });
    EXPECT_TRUE(mixer.metronomeMuted());
    EXPECT_EQ(EngineRecorder::gains(), (std::vector<std::pair<int, double>> { { 2, 0.0 } }));
    EXPECT_FALSE(settings.contains("metronomeMuted"));
}
