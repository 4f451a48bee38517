// The side panel's frame around a run: the pause and disconnection popups, the leaving of a run, the
// cover's layout by height and the drums a tutorial lights.
#include "PanelFixture.h"

#include "models/provider/GuidedPracticeModel.h"
#include "models/provider/PlayAlongModel.h"
#include "utils/navigation/PageRoute.h"
#include "utils/navigation/PopupRoute.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/PageScaffold.h"
#include "widgets/drum_kit/DrumKitWidget.h"
#include "widgets/playalong/HighwayBottomWidget.h"
#include "widgets/playalong/HighwayLeftCoverArt.h"
#include "widgets/playalong/HighwayLeftWidget.h"
#include "widgets/playalong/StickAnimationWidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>

#include <memory>

namespace {

using namespace std::chrono_literals;
using Drum = ColoredDrumKitItemType;

// The popups as the dialogs would show them: a page that records its type and keeps its actions.
struct RecordedPopups
{
    // One entry for each pause popup built, so the size tells how often it was shown. The action
    // members hold the callbacks of the latest popup; calling one stands for pressing its button.
    std::vector<PauseDialogType> pauses;
    int disconnections = 0;
    HighwayFrameHooks::PauseActions pauseActions;
    HighwayFrameHooks::DisconnectActions disconnectActions;
    int connectionScreens = 0;
};

Difficulty level(const char* name)
{
    Difficulty difficulty;
    difficulty.difficulty = QString::fromLatin1(name);
    return difficulty;
}

// Each test builds a run with makeRun, shows it with open, changes a fake and calls settle before
// looking at the routes, the popups or the log. The dialog hooks are shared by the whole process,
// so they are filled before each test and reset after it.
class HighwayFrameTest : public PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        auto& hooks = HighwayFrameHooks::shared();
        hooks.pauseDialog = [this](PauseDialogType type, HighwayFrameHooks::PauseActions actions) {
            popups.pauses.push_back(type);
            popups.pauseActions = std::move(actions);
            auto* page = new QLabel(QStringLiteral("pause"));
            page->setObjectName(QStringLiteral("fakePauseDialog"));
            return page;
        };
        hooks.sensorDisconnectedDialog = [this](HighwayFrameHooks::DisconnectActions actions) {
            ++popups.disconnections;
            popups.disconnectActions = std::move(actions);
            return new QLabel(QStringLiteral("disconnected"));
        };
        // Logs as well as counts, so a test can see that nothing else was called around the
        // connection screen.
        hooks.showConnectionScreen = [this](QWidget*) -> QCoro::Task<> {
            ++popups.connectionScreens;
            log << QStringLiteral("connectionScreen");
            co_return;
        };
        // The bottom page of the stack. Depths in the tests count from it: 1 is this page alone, 2
        // adds the run screen, 3 a popup over the run.
        root->push(new PageRoute(new QLabel(QStringLiteral("courses"))));
        window.show();
    }
    void TearDown() override
    {
        // The hooks hold closures that capture this fixture, so they have to go before it is
        // destroyed.
        HighwayFrameHooks::reset();
        PanelFixture::TearDown();
    }

    // Guided practice is no mode of its own here: it is a run with a guided practice model set on
    // it, which the tests combine with the practice mode.
    std::unique_ptr<PlayAlongModel> makeRun(PlayAlongMode mode, bool guided = false, const char* difficulty = "Basic")
    {
        auto model = std::make_unique<PlayAlongModel>(false, nullptr, song(), Course {}, level(difficulty), false, mode);
        if (guided)
            model->setGuidedPractice(GuidedPracticeModel::createModel({}, false, GuidedPracticeOptions {}, 1, 0));
        return model;
    }

    // The run screen: the full panel pushed over the courses page.
    HighwayLeftWidget* open(PlayAlongModel& model)
    {
        // The panel gets plain pointers to the model and the fakes and owns none of them. The
        // returned pointer can be used as long as the panel's route stays on the stack.
        auto* panel = new HighwayLeftWidget({ &model, &playback, &duration, &sensors, &course, &notes, nullptr });
        root->push(new PageRoute(panel));
        settle();
        return panel;
    }

    // Moves the scheduler's time on in steps of 16 ms and handles Qt's events after each, so
    // animations and the work they queue take turns as in real frames. The default of 400 ms makes
    // 25 steps; a time that is no multiple of 16 is rounded up to a whole step.
    void settle(std::chrono::milliseconds time = 400ms)
    {
        for (auto left = time; left > 0ms; left -= 16ms)
        {
            scheduler.advance(16ms);
            QCoreApplication::processEvents();
            // Outside a running event loop processEvents leaves deferred deletions queued, so they
            // are sent explicitly; otherwise closed pages would live on.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // closed pages go
        }
    }
    // Looks at the top route only: a popup lying under another page does not count.
    bool popupShown() const { return qobject_cast<PopupRoute*>(root->current()) != nullptr; }

    // The fakes bind to the log inherited from the base fixture, which is constructed before these
    // members.
    FakePlayback playback { log };
    FakeDuration duration { log };
    FakeSensors sensors;
    FakeCourse course { log };
    FakeNotes notes;
    RecordedPopups popups;
};

// A pause opens the popup at once in a performance, unless the song has finished. Tutorial and
// guided runs also pause to wait for a note, so there it takes a request; free practice shows none
// even when asked.
TEST_F(HighwayFrameTest, ThePausePopupFollowsTheModeAndTheLearnersRequest)
{
    struct Row
    {
        const char* name;
        PlayAlongMode mode;
        bool guided;
        bool requested;
        bool finished;
        std::optional<PauseDialogType> shown;
    };
    const Row rows[] = {
        { "performance", PlayAlongMode::performance, false, false, false, PauseDialogType::performance },
        { "performance at the song's end", PlayAlongMode::performance, false, false, true, std::nullopt },
        { "free practice", PlayAlongMode::practice, false, true, false, std::nullopt },
        { "tutorial, asked", PlayAlongMode::tutorial, false, true, false, PauseDialogType::gettingStarted },
        { "tutorial waiting at a note", PlayAlongMode::tutorial, false, false, false, std::nullopt },
        { "guided, asked", PlayAlongMode::practice, true, true, false, PauseDialogType::guidedPractice },
        { "guided waiting at a note", PlayAlongMode::practice, true, false, false, std::nullopt },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        popups = {};
        auto run = makeRun(row.mode, row.guided);
        open(*run);
        // The request and the finished flag are in place before setPaused, because its changed
        // signal is what the panel answers.
        run->setPauseDialogDue(row.requested);
        playback.hasFinished = row.finished;
        playback.setPaused(true);
        settle();
        if (row.shown)
        {
            ASSERT_EQ(popups.pauses.size(), 1u);
            EXPECT_EQ(popups.pauses[0], *row.shown);
            EXPECT_TRUE(popupShown());
            EXPECT_FALSE(run->pauseDialogDue()); // the request is used up
        }
        else
        {
            EXPECT_TRUE(popups.pauses.empty());
            EXPECT_FALSE(popupShown());
        }
        // A second change while the popup is open shows no other.
        playback.setPaused(true);
        settle();
        EXPECT_LE(popups.pauses.size(), 1u);
        // The model dies at the end of this iteration and the panel points to it, so the panel's
        // route is popped and its deletion settled first. The next row then starts from the
        // courses page again.
        while (root->depth() > 1)
        {
            root->pop();
            settle();
        }
        // Written as fields, so the clean-up sends no change.
        playback.paused = false;
        playback.hasFinished = false;
    }
}

TEST_F(HighwayFrameTest, RestartStartsOverFromTheBeginningAndStaysOnTheRun)
{
    auto run = makeRun(PlayAlongMode::performance);
    open(*run);
    playback.setPaused(true);
    settle();
    ASSERT_TRUE(popupShown());
    // Drops what opening and pausing logged, so the comparison below covers the restart alone.
    log.clear();
    popups.pauseActions.restart();
    settle();
    // The position goes back to 0 before play starts from 0. Comparing the whole list also shows
    // that neither model was reset, as leaving the run would do.
    EXPECT_EQ(log, (QStringList { QStringLiteral("updateProgress 0"), QStringLiteral("playPressed 0") }));
    EXPECT_EQ(run->restartCount(), 1);
    EXPECT_FALSE(popupShown());
    EXPECT_EQ(root->depth(), 2); // still on the run screen
    // The popup is closed, so the next pause shows it again.
    playback.setPaused(true);
    settle();
    EXPECT_EQ(popups.pauses.size(), 2u);
}

// A tutorial's restart opens its tips again, above the popup, before the popup closes: the popup still goes,
// the tip keeps its place, and the next pause's popup leaves the run with the tip that stood over it.
TEST_F(HighwayFrameTest, ATutorialsRestartClosesThePopupUnderTheTipItOpened)
{
    auto run = makeRun(PlayAlongMode::tutorial);
    open(*run);
    // Becomes null once the label is deleted, so the ASSERT_TRUE below also proves that the tip
    // survived the closing of the popup.
    QPointer<QLabel> tip;
    QObject::connect(run.get(), &PlayAlongTarget::changed, root, [&] {
        // The run may signal more than once while restarted() holds; the check on tip keeps a
        // second label from being opened.
        if (run->restarted() && !tip)
        {
            tip = new QLabel(QStringLiteral("tip"));
            TambrixNavigator::showPopup(root, tip);
        }
    });
    run->setPauseDialogDue(true);
    playback.setPaused(true);
    settle();
    ASSERT_TRUE(popupShown());
    popups.pauseActions.restart();
    settle();
    ASSERT_TRUE(tip);
    EXPECT_EQ(root->depth(), 3) << "the courses, the run and the tip: the pause popup has gone";
    EXPECT_EQ(root->routeOf(tip), root->current());
    // Puts the playback back to running without a signal, so that the setPaused below is a real
    // step from playing to paused.
    playback.paused = false;

    run->setPauseDialogDue(true);
    playback.setPaused(true);
    settle();
    ASSERT_EQ(popups.pauses.size(), 2u) << "the closed popup opens again";
    // This popup, the tip and the run screen all have to close, which leaves the courses page
    // alone.
    popups.pauseActions.exit();
    settle();
    EXPECT_EQ(root->depth(), 1) << "the run and what it opened over itself are gone";
}

// Quitting from the disconnection popup and exiting from the pause popup must leave the same
// trace: achievements first, then both resets, then the song's end. A failing achievements call
// must not keep the rest from happening.
TEST_F(HighwayFrameTest, ExitAndQuitEndTheRunInOrderAndCloseTheScreen)
{
    struct Row
    {
        const char* name;
        bool disconnection;
        bool failingRewards;
    };
    for (const Row& row : { Row { "exit", false, false }, Row { "quit", true, false }, Row { "exit, rewards failing", false, true } })
    {
        SCOPED_TRACE(row.name);
        popups = {};
        // The quit row leaves the count at 1. It is set back before the panel opens, so that
        // setCount(1) is a drop from 2 again.
        sensors.count = 2;
        course.fail = row.failingRewards;
        auto run = makeRun(PlayAlongMode::performance);
        open(*run);
        if (row.disconnection)
            sensors.setCount(1);
        else
            playback.setPaused(true);
        settle();
        ASSERT_TRUE(popupShown());
        log.clear();
        if (row.disconnection)
            popups.disconnectActions.quit();
        else
            popups.pauseActions.exit();
        settle();
        // The 0 means that a list of hits was passed and was empty, since nothing was played. The
        // failing row expects the same four lines, because the fake logs the call before it
        // throws.
        EXPECT_EQ(log, (QStringList { QStringLiteral("calculateAchievements 0"), QStringLiteral("duration.reset"),
                           QStringLiteral("playback.reset"), QStringLiteral("songEnded") }));
        EXPECT_EQ(root->depth(), 1) << log.join(QStringLiteral(", ")).toStdString(); // popup and run screen closed
        // Runs only if the expectation above failed, and keeps one failing row from disturbing the
        // next.
        while (root->depth() > 1)
        {
            root->pop();
            settle();
        }
        playback.paused = false;
    }
}

// Only a falling count prompts. The count goes 2, 3, 2, 1: the rise shows nothing, the first drop
// pauses and asks, and the second finds the popup already open.
TEST_F(HighwayFrameTest, AnUnpluggedInputPausesOnceAndAPluggedOneNeverPrompts)
{
    auto run = makeRun(PlayAlongMode::performance);
    HighwayLeftWidget* panel = open(*run);
    EXPECT_EQ(panel->bottom()->numberOfSensors(), 2);

    sensors.setCount(3); // plugged in: nothing
    settle();
    EXPECT_EQ(popups.disconnections, 0);
    EXPECT_EQ(panel->bottom()->numberOfSensors(), 3);

    sensors.setCount(2);
    settle();
    EXPECT_EQ(popups.disconnections, 1);
    EXPECT_TRUE(log.contains(QStringLiteral("pausePressed")));
    EXPECT_TRUE(log.contains(QStringLiteral("duration.pausePressed")));
    // pausePressed on the fake emits changed with paused set, which in a performance would
    // normally open the pause popup; the disconnection has to suppress it.
    EXPECT_TRUE(popups.pauses.empty()); // this pause shows no pause popup

    sensors.setCount(1); // the second goes while the popup is open
    settle();
    EXPECT_EQ(popups.disconnections, 1);
    // The panel still takes over the new count while the popup is open, so a later change is
    // compared with 1, not with 2.
    EXPECT_EQ(panel->bottom()->numberOfSensors(), 1);

    log.clear();
    popups.disconnectActions.resume();
    settle();
    // Resuming plays from the duration's current position, the fake's 12.5, and does not move the
    // progress first as a restart does.
    EXPECT_EQ(log, QStringList { QStringLiteral("playPressed 12.5") });
    EXPECT_FALSE(popupShown());
    EXPECT_FALSE(panel->bottom()->dialogOpen());
}

TEST_F(HighwayFrameTest, ATutorialAsksWithoutPausingAndResumesNothing)
{
    auto run = makeRun(PlayAlongMode::tutorial);
    open(*run);
    sensors.setCount(1);
    settle();
    EXPECT_EQ(popups.disconnections, 1);
    // The popup was shown, yet neither pausePressed was called: a tutorial is left as it is.
    EXPECT_TRUE(log.isEmpty());
    popups.disconnectActions.settings();
    settle();
    // With nothing paused there is nothing to resume, so no playPressed follows the connection
    // screen.
    EXPECT_EQ(log, QStringList { QStringLiteral("connectionScreen") });
    EXPECT_EQ(popups.connectionScreens, 1);
}

TEST_F(HighwayFrameTest, TheCoverIsLaidOutByTheHeightOfThePanel)
{
    struct Row
    {
        double body;
        bool loop;
        bool centred;
        double side;
    };
    // In these values the side grows one for one with the height: 830 gives 145, and the panel
    // below with 856 gives 171. At 1100 that would be 415, but the side stops at 216. With the
    // loop controls 830 loses 32, which would leave 113, but the side stays at 120 and the layout
    // is no longer centred.
    const Row rows[] = {
        { 805, false, false, 120 },
        { 1100, false, true, 216 },
        { 830, false, true, 145 },
        { 830, true, false, 120 },
    };
    for (const Row& row : rows)
    {
        const double size = HighwayLeftWidget::coverSize(row.body, row.loop);
        EXPECT_EQ(HighwayLeftWidget::centredLayout(size), row.centred) << row.body;
        EXPECT_EQ(HighwayLeftCoverArt::sideFor(size), row.side) << row.body;
    }

    auto run = makeRun(PlayAlongMode::performance, false, "Moderate");
    HighwayLeftWidget* panel = open(*run);
    EXPECT_EQ(panel->scaffold()->titleLabel()->text(), QStringLiteral("Chapter 3 - Moderate"));
    EXPECT_EQ(panel->scaffold()->heroTag().toString(), QStringLiteral("highway_left"));
    EXPECT_EQ(panel->modeLabel()->text(), QStringLiteral("PERFORMANCE MODE"));
    EXPECT_TRUE(panel->showsCentredLayout()); // 900 − 44 high: a cover of 171
    EXPECT_EQ(panel->cover()->side(), 171);
    QDir().mkpath(QStringLiteral("artefacts"));
    window.grab().toImage().save(QStringLiteral("artefacts/highway-left-panel.png"));

    // Opening the loop controls takes 32 points from the cover.
    const bool before = panel->showsCentredLayout();
    playback.loopShown = true;
    // loopShown is a plain field, so the signal is sent by hand. No settle follows: the panel has
    // to change its layout while the signal is being handled.
    emit playback.changed();
    const double body = panel->height() - PageScaffold::topBarHeight;
    // Takes the panel's real height rather than a fixed number and asks the same static functions
    // as the rows above, so it checks that the widget applies them with the loop flag set.
    EXPECT_EQ(panel->showsCentredLayout(), HighwayLeftWidget::centredLayout(HighwayLeftWidget::coverSize(body, true)));
    (void)before;
}

// The guided and the free run share one mode and differ only in the guided model, yet need
// different names. The tutorial's title leaves out chapter and level, although its run is also
// made with "Basic".
TEST_F(HighwayFrameTest, ModeNamesOfEveryRun)
{
    struct Row
    {
        PlayAlongMode mode;
        bool guided;
        QString title;
        QString name;
    };
    const Row rows[] = {
        { PlayAlongMode::practice, true, QStringLiteral("Chapter 3 - Basic"), QStringLiteral("GUIDED PRACTICE") },
        { PlayAlongMode::practice, false, QStringLiteral("Chapter 3 - Basic"), QStringLiteral("FREE PRACTICE") },
        { PlayAlongMode::tutorial, false, QStringLiteral("Getting Started"), QStringLiteral("TUTORIAL") },
    };
    for (const Row& row : rows)
    {
        auto run = makeRun(row.mode, row.guided);
        HighwayLeftWidget* panel = open(*run);
        EXPECT_EQ(panel->scaffold()->titleLabel()->text(), row.title);
        EXPECT_EQ(panel->modeLabel()->text(), row.name);
        // Closes the panel while its model is still alive; run is destroyed at the end of each
        // round.
        root->pop();
        settle();
    }
}

TEST_F(HighwayFrameTest, TheSmallKitColoursTheNextDrumsAndATutorialAnimatesTheSticks)
{
    struct Row
    {
        PlayAlongMode mode;
        std::vector<Drum> litAtStart;
        std::vector<Drum> litLater;
    };
    // From position 0 the next moment is 1.0 with notes 36 and 42, kick and closed hi-hat; from
    // 1.5 it is 2.0 with note 38, the snare. The other modes get the same notes and light nothing.
    const Row rows[] = {
        { PlayAlongMode::tutorial, { Drum::kick, Drum::closedHiHat }, { Drum::snare } },
        { PlayAlongMode::performance, {}, {} },
        { PlayAlongMode::practice, {}, {} },
    };
    for (const Row& row : rows)
    {
        auto run = makeRun(row.mode);
        run->startSendingMidi();
        run->addMidiData(Midi { 0, 1.0, 0.1, 36, 100 });
        run->addMidiData(Midi { 1, 1.0, 0.1, 42, 100 });
        run->addMidiData(Midi { 2, 2.0, 0.1, 38, 100 });
        run->sentAllMidi();
        // Set before the panel opens, so its first picture is made from 0. The fake's initial
        // 12.5, or the 3.0 left by the row before, lies after the last note.
        duration.position = 0;
        HighwayLeftWidget* panel = open(*run);
        DrumKitWidget* kit = panel->bottom()->kit();
        ASSERT_NE(kit, nullptr);
        const bool tutorial = row.mode == PlayAlongMode::tutorial;
        auto stickItems = [kit] {
            std::vector<Drum> items;
            for (const StickAnimationWidget* stick : kit->stickAnimations())
                items.push_back(stick->item());
            return items;
        };
        // An unset list and an empty one both count as nothing lit.
        EXPECT_EQ(kit->inputs().coloredItemTypes.value_or(std::vector<Drum>()), row.litAtStart);
        EXPECT_EQ(kit->inputs().stickAnimations, tutorial);
        EXPECT_EQ(stickItems(), row.litAtStart);
        if (tutorial)
        {
            QDir().mkpath(QStringLiteral("artefacts"));
            window.grab().save(QStringLiteral("artefacts/highway-tutorial-kit.png"));
        }
        // Kept only to compare addresses: going from two drums to one must reuse the first stick's
        // widget instead of building a new one.
        const StickAnimationWidget* firstStick = tutorial ? kit->stickAnimations().front() : nullptr;

        // Emits changed, and the checks follow without settle, so kit and sticks must be updated
        // within the signal.
        duration.moveTo(1.5);
        EXPECT_EQ(kit->inputs().coloredItemTypes.value_or(std::vector<Drum>()), row.litLater);
        EXPECT_EQ(stickItems(), row.litLater);
        if (tutorial)
        {
            EXPECT_EQ(kit->stickAnimations().front(), firstStick) << "a stick keeps its place from one note to the next";
        }
        duration.moveTo(3.0);
        EXPECT_TRUE(kit->stickAnimations().empty()) << "nothing is due after the last note";

        root->pop();
        settle();
    }
}

TEST(HighwayLitDrums, ATutorialLightsEveryDrumOfTheNextMoment)
{
    const std::vector<Midi> notes = {
        { 0, 0.0, 1, 10, 100 }, // a section marker
        { 1, 0.5, 0.1, 36, 100 },
        { 2, 0.5, 0.1, 42, 100 },
        { 3, 0.5, 0.1, 49, 100 },
        { 4, 1.0, 0.1, 36, 100 },
        { 5, 1.0, 0.1, 37, 100 }, // a side stick lights nothing
        { 6, 1.5, 0.1, 37, 100 },
        { 7, 2.0, 0.1, 51, 100 },
        { 8, 2.0, 0.1, 53, 100 },
    };
    struct Row
    {
        double position;
        std::vector<Drum> lit;
    };
    // The next moment includes the position itself: 0.5 still finds the notes at 0.5, while 0.51
    // moves on to 1.0, where the side stick adds nothing to the kick. At 1.2 the next moment is
    // 1.5, which holds a side stick alone, so the result is empty and the search does not go on to
    // 2.0. At 1.9 notes 51 and 53 are both the ride, and the duplicate is kept.
    const Row rows[] = {
        { 0.0, { Drum::kick, Drum::closedHiHat, Drum::crash1 } },
        { 0.5, { Drum::kick, Drum::closedHiHat, Drum::crash1 } },
        { 0.51, { Drum::kick } },
        { 1.2, {} },
        { 1.9, { Drum::ride, Drum::ride } },
        { 2.5, {} },
    };
    for (const Row& row : rows)
        EXPECT_EQ(HighwayBottomWidget::nextNoteDrums(notes, row.position), row.lit) << row.position;
    EXPECT_EQ(HighwayBottomWidget::litDrumOf(43), Drum::hiFloorTom);
    EXPECT_EQ(HighwayBottomWidget::litDrumOf(57), Drum::crash2);
    // A number without a drum gives no value rather than some default drum.
    EXPECT_EQ(HighwayBottomWidget::litDrumOf(60), std::nullopt);
}

} // namespace

#include "widgets/playalong/HighwayRunInputs.h"
#include "widgets/playalong/PlayAlongWidget.h"

namespace {

TEST_F(HighwayFrameTest, TheHighwayReadsItsFrameFromTheRun)
{
    struct Row
    {
        PlayAlongMode mode;
        const char* level;
        bool greyNotes;
        bool greyChords;
        bool stopAtNote;
    };
    // Greying depends on the mode alone in these rows: a performance greys notes and chords, a
    // tutorial only notes, practice neither. Stopping at notes depends on the level too: the
    // tutorial stops on "Basic" but not on "Challenging".
    const Row rows[] = {
        { PlayAlongMode::performance, "Basic", true, true, false },
        { PlayAlongMode::tutorial, "Basic", true, false, true },
        { PlayAlongMode::tutorial, "Challenging", true, false, false },
        { PlayAlongMode::practice, "Basic", false, false, false },
    };
    for (const Row& row : rows)
    {
        auto run = makeRun(row.mode, false, row.level);
        run->startSendingMidi();
        run->addMidiData(Midi { 0, 0.5, 0.1, 38, 100 });
        run->addMidiData(Midi { 1, 1.0, 0.1, 36, 100 });
        run->sentAllMidi();
        // With the manual drive the area does not advance by itself, so the frame given to
        // showFrame is the one read below.
        PlayAlongWidget area({ run.get(), nullptr, nullptr }, { .drive = FrameTicker::Drive::manual });
        PlayAlongFrame frame;
        frame.songTime = 0.25;
        frame.countdownClick = 2;
        area.showFrame(frame);
        NoteHighwayInputs inputs;
        // sourceFor returns a function that fills the inputs it is given; here it is called once,
        // directly, in place of a painter asking for its frame.
        HighwayRunInputs::sourceFor(area)(inputs);
        EXPECT_EQ(inputs.notes.size(), 2u);
        EXPECT_EQ(inputs.songTime, 0.25);
        // Clicks count from 1 and the index from 0, so click 2 gives index 1.
        EXPECT_EQ(inputs.countdownIndex, 1);
        EXPECT_EQ(inputs.greyPlayedNotes, row.greyNotes);
        EXPECT_EQ(inputs.greyPlayedChords, row.greyChords);
        EXPECT_EQ(inputs.stopAtNote, row.stopAtNote) << row.level;
        // Compares addresses: the identity has to be the run's own list of hits, not a copy with
        // equal contents.
        EXPECT_EQ(inputs.noteHitsIdentity, &run->noteHits());
        EXPECT_EQ(inputs.streakLabel, QStringLiteral("STREAK"));
    }
}

} // namespace
