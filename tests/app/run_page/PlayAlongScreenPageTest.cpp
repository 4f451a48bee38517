/*
 * Checks the play-along page as a user meets it on the root navigator: its layout, the sidebar,
 * closing, the end of a run, the tutorial tips, the score and the guided-loop congratulation. A
 * test sets the fixture's course, flags and hooks first, then opens a page, because the page takes
 * over the run's models when it is built. Two clocks drive it: until() runs Qt's event loop until
 * a condition holds, while step() moves the manual scheduler that animations and delays wait on.
 * Results are read from the widgets, from what the fakes and hooks recorded, and from pixels of
 * the grabbed window.
 */
#include "RunPageFixture.h"

#include "models/provider/GuidedPracticeModel.h"
#include "services/analytics/AnalyticsSink.h"
#include "utils/SchedulerDelay.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/animation/Tween.h"
#include "widgets/playalong/HighwayBottomWidget.h"
#include "widgets/playalong/HighwayLeftWidget.h"
#include "widgets/playalong/HighwaySidebarWidget.h"
#include "widgets/playalong/HighwayTutorialBubble.h"
#include "widgets/playalong/PlayAlongHighwayView.h"
#include "widgets/playalong/PlayAlongWidget.h"
#include "widgets/playalong/SheetMusicWidget.h"
#include "widgets/playalong/RunDriver.h"
#include "widgets/playalong/CongratsOverlay.h"
#include "widgets/playalong/ScoreItemWidget.h"
#include "widgets/playalong/ScoringWidget.h"

#include <algorithm>

namespace {

// An exact match anywhere in the record counts; neither the position nor the number of the calls
// is looked at.
bool hasCall(const std::vector<std::string>& calls, const std::string& name)
{
    return std::find(calls.begin(), calls.end(), name) != calls.end();
}

// Two loops that differ in id and note and share the rest, since the second starts as a copy of
// the first. Their number shows up later as the total in the congratulation's "1/2".
std::vector<ChapterLoop> twoLoops()
{
    ChapterLoop first;
    first.id = 1;
    first.note = 4;
    first.velocity = 100;
    ChapterLoop second = first;
    second.id = 2;
    second.note = 7;
    return { first, second };
}

} // namespace

class PlayAlongScreenPageTest : public RunPageFixture
{
protected:
    // The base SetUp comes first because it creates root, on which the course page is pushed. That
    // page makes the navigator's depth 1 before a run and 2 with the run page on top.
    void SetUp() override
    {
        RunPageFixture::SetUp();
        // A page below the run, as the course page is in the program, so the run's page can close.
        auto* below = new QWidget;
        below->setObjectName("coursePage");
        root->push(TambrixNavigator::makeRoute(below, PushOptions { .animated = false }));
        // With the flag cleared, a practice run goes straight to its count-in. The tests about the
        // first practice run set it again before they open the page.
        settings.setBool(RunDriver::practiceTutorialDueKey, false);
    }

    // Pops the run page and proves that it was destroyed, not merely hidden. The ASSERTs end this
    // helper alone: after a failure here the calling test still runs on.
    void closeScreen()
    {
        // The QPointer turns null when the page is destroyed, whereas the fixture's screen pointer
        // keeps its old value until the next page is made.
        QPointer<PlayAlongScreen> page(screen);
        ASSERT_TRUE(root->pop());
        step(400);
        // Deletions requested with deleteLater() may stay queued through processEvents(), so they
        // are delivered explicitly before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(page.isNull());
    }

    // False both before the count-in has begun and once another playback type has followed it, so
    // tests wait for it with until() right after opening the page.
    bool countingIn() const { return screen->playbackModel().playbackType() == PlaybackType::countdown; }
};

// Runs the three modes one after another in the same window. Closing the page at the end of each
// round leaves the course page on top for the next one.
TEST_F(PlayAlongScreenPageTest, LaysOutTheColumnDividerAndTopOverlayOfEachKindOfRun)
{
    struct Case
    {
        PlayAlongMode mode;
        int overlayWidth;
        bool topScrubber;
        const char* shot;
    };
    for (const Case& c : { Case { PlayAlongMode::performance, 616, true, "run-page-performance.png" },
             Case { PlayAlongMode::practice, 521, false, "run-page-free-practice.png" },
             Case { PlayAlongMode::tutorial, 616, true, "run-page-tutorial.png" } })
    {
        SCOPED_TRACE(c.shot);
        open(c.mode);
        ASSERT_TRUE(until([&] { return countingIn(); })) << "the first frame starts the count-in";
        EXPECT_EQ(screen->currentColumnWidth(), 375);
        EXPECT_EQ(screen->leftColumn()->geometry(), QRect(0, 0, 375, 900));
        // The divider covers the column's last pixel: x 374 with width 1 ends where the stage
        // begins, at 375. The column's width therefore includes it.
        EXPECT_EQ(screen->divider()->geometry(), QRect(374, 0, 1, 900));
        EXPECT_EQ(screen->playingStage()->geometry(), QRect(375, 0, 1440 - 375, 900));
        EXPECT_EQ(NavigatorKeys::leftHighwayKey(), screen->leftColumn());
        ASSERT_EQ(screen->leftColumn()->depth(), 1);
        EXPECT_NE(qobject_cast<HighwayLeftWidget*>(screen->leftColumn()->current()->page()), nullptr);
        EXPECT_EQ(screen->topOverlay()->width(), c.overlayWidth);
        // The stage is 1065 wide, so its centre lies at 532.5. An overlay of 521 can sit exactly
        // there with x 272, but one of 616 would need x 224.5, and whole pixels miss by half;
        // hence the tolerance of 1.
        EXPECT_NEAR(screen->topOverlay()->x() + c.overlayWidth / 2.0, (1440 - 375) / 2.0, 1);
        EXPECT_EQ(screen->topOverlay()->findChild<QWidget*>("topScrubber") != nullptr, c.topScrubber);
        EXPECT_NE(screen->topOverlay()->findChild<ScoringWidget*>(), nullptr);
        EXPECT_EQ(PlayAlongScreen::playAlongKey(), screen);

        const QImage shot = screenshot(c.shot);
        // Halfway down the 900 pixel window, on the divider's single column. Widget coordinates
        // serve as image pixels here, which holds at a device pixel ratio of 1.
        EXPECT_EQ(shot.pixelColor(374, 450), QColor(0xFFC9C9C9)) << "the divider";
        closeScreen();
        // The key must not outlive the page: it named this screen while the run was open.
        EXPECT_EQ(PlayAlongScreen::playAlongKey(), nullptr);
    }
}

// The width is sampled during the move and after it: at 200 ms it must lie strictly between 126
// and 375, and at 460 ms it must have arrived.
TEST_F(PlayAlongScreenPageTest, HidingTheSidebarTwiceQuicklyNarrowsTheColumnOnceAndShowingItWidensIt)
{
    open(PlayAlongMode::performance);
    ASSERT_TRUE(until([&] { return countingIn(); }));
    PlaybackModel& transport = screen->playbackModel();
    transport.toggleSidebar();
    transport.toggleSidebar(); // refused while the column moves
    EXPECT_TRUE(transport.sidebarHidden());
    EXPECT_TRUE(transport.sidebarAnimating());
    EXPECT_EQ(screen->leftColumn()->depth(), 2) << "the narrow panel is pushed at once";
    step(200);
    EXPECT_GT(screen->currentColumnWidth(), 126);
    EXPECT_LT(screen->currentColumnWidth(), 375);
    step(260);
    EXPECT_EQ(screen->currentColumnWidth(), 126);
    // One less than the column's width, as in the wide layout: the divider stays on the column's
    // last pixel while the stage starts right after it.
    EXPECT_EQ(screen->divider()->x(), 125);
    EXPECT_EQ(screen->playingStage()->x(), 126);
    EXPECT_FALSE(transport.sidebarAnimating());
    auto* sidebar = qobject_cast<HighwaySidebarWidget*>(screen->leftColumn()->current()->page());
    ASSERT_NE(sidebar, nullptr);
    screenshot("run-page-narrow.png");

    // The narrow panel refuses the back request: only its own button widens the column.
    EXPECT_TRUE(screen->leftColumn()->requestBack());
    EXPECT_EQ(screen->leftColumn()->depth(), 2);

    transport.toggleSidebar();
    step(460);
    EXPECT_EQ(screen->currentColumnWidth(), 375);
    EXPECT_FALSE(transport.sidebarHidden());
    // The narrow panel may leave the column's navigator later than the width settles, so the depth
    // is waited for instead of being read at once.
    EXPECT_TRUE(until([&] { return screen->leftColumn()->depth() == 1; }));
}

// The tutorial flag is set before each run and must be cleared by the time the page has closed, in
// all three modes, although the run shows its pause tutorial in practice.
TEST_F(PlayAlongScreenPageTest, ClosingDetachesTheSongAndStopsItUnlessTheRunIsATutorial)
{
    for (const auto& [mode, stops] : { std::pair { PlayAlongMode::performance, true },
             std::pair { PlayAlongMode::practice, true }, std::pair { PlayAlongMode::tutorial, false } })
    {
        SCOPED_TRACE(int(mode));
        // The rounds share one fixture, so the engine's record and the reset counter start afresh.
        // Otherwise a "stopSong" from the performance round would still be found in the tutorial
        // round.
        fake_engine::reset();
        resets = 0;
        settings.setBool(RunDriver::practiceTutorialDueKey, true);
        open(mode);
        closeScreen();
        EXPECT_EQ(resets, 1);
        EXPECT_EQ(hasCall(EngineRecorder::engineCalls(), "stopSong"), stops);
        EXPECT_EQ(settings.getBool(RunDriver::practiceTutorialDueKey), false);
    }
}

TEST_F(PlayAlongScreenPageTest, TheBackRequestDoesNotLeaveTheRun)
{
    open(PlayAlongMode::performance);
    // The request reports true because the page answers it itself; the run page remains the
    // current one.
    EXPECT_TRUE(root->requestBack());
    EXPECT_EQ(root->current()->page(), screen);
}

// Each case compares the whole log, so a missing, additional or misplaced step fails. Achievements
// come before the progress fetch, and the summary comes last.
TEST_F(PlayAlongScreenPageTest, TheEndOfAPerformanceRunOpensTheSummaryInThePagesPlace)
{
    struct Case
    {
        const char* name;
        int isFree;
        bool verifiedUser;
        bool fetchFails;
        QStringList expected;
    };
    // The steps when the run counts for an account: chapter 11 at level 0, then a summary with the
    // two progress entries the fake fetch returns. In the table, a free course with an unverified
    // user skips these steps, while a paid course takes them even when signed out.
    const QStringList account { "calculateAchievements 0", "fetchChapterProgress 11 0", "summary 2" };
    for (const Case& c : { Case { "guest run", 1, false, false, { "summary none" } },
             Case { "free course, verified user", 1, true, false, account },
             Case { "paid course, signed out", 0, false, false, account },
             Case { "progress fetch dropped", 0, true, true,
                 { "calculateAchievements 0", "fetchChapterProgress 11 0", "summary none" } } })
    {
        SCOPED_TRACE(c.name);
        log.clear();
        verified = c.verifiedUser;
        progressFails = c.fetchFails;
        editCourse = [&](Course& course) { course.isFree = c.isFree; };
        open(PlayAlongMode::performance);
        ASSERT_TRUE(until([&] { return countingIn(); }));
        QPointer<PlayAlongScreen> page(screen);
        // The same 16 that open() passes to createRun(), so the report puts the run at its end.
        reportOnPage(16);
        // Waiting for the last expected entry lets the coroutine finish before the full
        // comparison. Comparing at once could catch the log half written.
        ASSERT_TRUE(until([&] { return log.contains(c.expected.back()); }));
        EXPECT_EQ(log, c.expected);
        ASSERT_TRUE(shownSummary.has_value());
        EXPECT_EQ(shownSummary->chapter.id, 11);
        step(400);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(page.isNull()) << "the summary replaces the run page";
        EXPECT_EQ(root->current()->page()->objectName(), "summaryPage");
        // Course page plus summary. Had the summary been pushed on top of the run page, the depth
        // would be 3.
        EXPECT_EQ(root->depth(), 2);
        // Takes the summary away again, so the next case also starts with the course page alone
        // and its depth check holds.
        root->pop();
        QCoreApplication::processEvents();
    }
}

TEST_F(PlayAlongScreenPageTest, TheTopOverlayFadesOutWhenTheSongHasFinished)
{
    open(PlayAlongMode::performance);
    ASSERT_TRUE(until([&] { return countingIn(); }));
    // The fake fetch then waits an hour on the manual scheduler, far beyond the 320 ms stepped
    // below. TearDown advances two hours at a time, which lets it end.
    progressHangs = true; // the summary waits, so the run page stays
    reportOnPage(16);
    EXPECT_TRUE(screen->topOverlay()->isVisible());
    step(320);
    EXPECT_FALSE(screen->topOverlay()->isVisible());
}

TEST_F(PlayAlongScreenPageTest, TheFirstPracticeRunShowsThePauseTutorialThenSwitchesTheHostAndCountsIn50MsLater)
{
    settings.setBool(RunDriver::practiceTutorialDueKey, true);
    open(PlayAlongMode::practice);
    ASSERT_TRUE(until([&] { return !dialogs.empty(); }));
    EXPECT_EQ(dialogs, std::vector<RunTutorialDialog> { RunTutorialDialog::pause });
    ASSERT_TRUE(until([&] { return hasCall(engine.hostCalls, "startPracticeMode"); }));
    EXPECT_FALSE(countingIn()) << "the driver leaves the count-in to the tutorial";
    // Advances the scheduler directly to pin the delay from both sides: at 49 ms nothing has
    // started, and one more millisecond reaches 50 and starts the count-in.
    scheduler.advance(std::chrono::milliseconds(49));
    EXPECT_FALSE(countingIn());
    scheduler.advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(countingIn());
}

TEST_F(PlayAlongScreenPageTest, AFirstGuidedPracticeRunSkipsTheTutorialUntilALaterRun)
{
    settings.setBool(RunDriver::practiceTutorialDueKey, true);
    settings.setBool("showed_practice_tutorial", true);
    // open() is not used because the guided model has to be set on the run before the run is moved
    // into the screen.
    createRun(PlayAlongMode::practice);
    GuidedPracticeOptions options;
    run->setGuidedPractice(GuidedPracticeModel::createModel(twoLoops(), false, options, 2, 0));
    screen = new PlayAlongScreen(std::move(playback), std::move(duration), std::move(run), [] {}, nullptr, dependencies());
    pushScreen();
    ASSERT_TRUE(until([&] { return countingIn(); })) << "the driver counts in itself";
    EXPECT_TRUE(dialogs.empty());
    // Both flags change although no dialog was shown: the run uses up the due flag and also clears
    // the record of a shown tutorial.
    EXPECT_EQ(settings.getBool(RunDriver::practiceTutorialDueKey), false);
    EXPECT_EQ(settings.getBool("showed_practice_tutorial"), false);
    EXPECT_TRUE(until([&] { return hasCall(engine.hostCalls, "startPracticeMode"); }));
}

TEST_F(PlayAlongScreenPageTest, TheTutorialCourseShowsItsDialogsOnceEachInOrderAsTheGradeRises)
{
    editCourse = [](Course& course) { course.isTutorial = 1; };
    std::vector<std::pair<RunTutorialDialog, double>> shown;
    // Replaces the fixture's hook to store the grade at the moment a dialog opens. It returns at
    // once, so a dialog counts as closed immediately and the next is not held up.
    PlayAlongScreenHooks::shared().tutorialDialog = [&](RunTutorialDialog kind, QWidget*) -> QCoro::Task<> {
        shown.emplace_back(kind, screen->playAlongModel().getTutorialGrade());
        co_return;
    };
    open(PlayAlongMode::tutorial);
    ASSERT_TRUE(until([&] { return !shown.empty(); }));
    EXPECT_EQ(shown.front().first, RunTutorialDialog::realtimeFeedback);
    step(1000);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown.back().first, RunTutorialDialog::progress);
    // Drops the two opening tips, so the indices below count just the dialogs that the hits bring.
    shown.clear();

    PlayAlongModel& model = screen->playAlongModel();
    const std::vector<Midi> notes = model.midiNotes();
    for (const Midi& note : notes)
        if (note.note > 29)
            model.addPerfectHit(note, nullptr);
    // A few more notifications after the last hit: no dialog comes twice.
    emit model.changed();
    emit model.changed();
    // Nothing is stepped between the hits and this check: the grade's dialogs open during the
    // model's own notifications.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].first, RunTutorialDialog::tensionRod);
    // A lower bound and not an equality, since a single hit may carry the grade past the
    // threshold.
    EXPECT_GE(shown[0].second, 0.25);
    EXPECT_EQ(shown[1].first, RunTutorialDialog::songPassed);
    EXPECT_GE(shown[1].second, 0.75);
    EXPECT_EQ(shown[2].first, RunTutorialDialog::allTensionRods);
    EXPECT_GE(shown[2].second, 1.0);
}

// The tips stand one at a time: those the grade asks for while the opening tip is up follow it, in order,
// and none covers another.
TEST_F(PlayAlongScreenPageTest, TheTutorialCoursesTipsStandOneAtATime)
{
    editCourse = [](Course& course) { course.isTutorial = 1; };
    std::vector<RunTutorialDialog> shown;
    int openNow = 0;
    int mostAtOnce = 0;
    // Holds every tip open for 5 seconds and counts those open together. If a second tip opened
    // during the first, openNow would reach 2 and mostAtOnce would keep that value.
    PlayAlongScreenHooks::shared().tutorialDialog = [&](RunTutorialDialog kind, QWidget*) -> QCoro::Task<> {
        shown.push_back(kind);
        mostAtOnce = std::max(mostAtOnce, ++openNow);
        co_await SchedulerDelay { scheduler, std::chrono::milliseconds(5000) };
        --openNow;
    };
    open(PlayAlongMode::tutorial);
    ASSERT_TRUE(until([&] { return !shown.empty(); }));
    PlayAlongModel& model = screen->playAlongModel();
    for (const Midi& note : model.midiNotes())
        if (note.note > 29)
            model.addPerfectHit(note, nullptr);
    // Five tips of 5 seconds take 25 of these 40 seconds, which leaves 15 for the pauses between
    // them. Going second by second lets the event loop run in between.
    for (int second = 0; second < 40; ++second)
        step(1000);
    EXPECT_EQ(mostAtOnce, 1);
    // The progress tip comes last here, though it follows the opening tip when no hits intervene:
    // the tips asked for by the grade go ahead of it.
    EXPECT_EQ(shown, (std::vector<RunTutorialDialog> { RunTutorialDialog::realtimeFeedback, RunTutorialDialog::tensionRod,
                         RunTutorialDialog::songPassed, RunTutorialDialog::allTensionRods, RunTutorialDialog::progress }));
}

// A pause between the opening tip and the next: the next one would open over the pause pop-up and take its
// clicks, so it stays away.
TEST_F(PlayAlongScreenPageTest, ATutorialRunPausedBetweenTwoTipsShowsNoFurtherTipOverThePausePopup)
{
    editCourse = [](Course& course) { course.isTutorial = 1; };
    std::vector<RunTutorialDialog> shown;
    PlayAlongScreenHooks::shared().tutorialDialog = [&](RunTutorialDialog kind, QWidget*) -> QCoro::Task<> {
        shown.push_back(kind);
        co_return;
    };
    open(PlayAlongMode::tutorial);
    ASSERT_TRUE(until([&] { return !shown.empty(); }));
    auto* bottom = screen->findChild<HighwayBottomWidget*>();
    ASSERT_NE(bottom, nullptr);
    bottom->showPauseDialog(PauseDialogType::gettingStarted);
    ASSERT_TRUE(bottom->dialogOpen());
    // Five seconds are ample: in an unpaused run the second tip appears within one second of
    // stepping.
    for (int second = 0; second < 5; ++second)
        step(1000);
    EXPECT_EQ(shown, std::vector<RunTutorialDialog> { RunTutorialDialog::realtimeFeedback });
    EXPECT_TRUE(bottom->dialogOpen());
}

TEST_F(PlayAlongScreenPageTest, TheTopOverlayShowsTheLiveScoreOfTheRun)
{
    open(PlayAlongMode::performance);
    ASSERT_TRUE(until([&] { return countingIn(); }));
    auto* score = screen->topOverlay()->findChild<ScoringWidget*>();
    ASSERT_NE(score, nullptr);
    EXPECT_TRUE(score->isVisible());
    EXPECT_TRUE(score->consistencyCell()->isVisible()) << "inputs are listed";

    PlayAlongModel& model = screen->playAlongModel();
    const std::vector<Midi> notes = model.midiNotes();
    int perfect = 0;
    for (const Midi& note : notes)
        if (note.note > 29 && perfect < 3)
        {
            model.addPerfectHit(note, nullptr);
            ++perfect;
        }
    ASSERT_EQ(perfect, 3);
    QStringList labels, values;
    // The cells are read straight after the hits, without a step, so they must follow the model's
    // notifications directly. The order matters too: index 2 is the PERFECT cell used below.
    for (const ScoreItemWidget* cell : score->cells())
    {
        labels << cell->label();
        values << cell->value();
    }
    EXPECT_EQ(labels, (QStringList { "MISSED", "EARLY", "PERFECT", "LATE", "MISPLAYED", "CONSISTENCY" }));
    EXPECT_EQ(values, (QStringList { "0", "0", "3", "0", "0", "100%" }));
    step(320);
    const QImage shot = screenshot("run-page-live-score.png");
    // The cell's rectangle is mapped to the window because the screenshot shows the whole window.
    const QRect perfectCell(score->cells()[2]->mapTo(&window, QPoint(0, 0)), score->cells()[2]->size());
    bool inked = false;
    for (int y = perfectCell.top(); y <= perfectCell.bottom() && !inked; ++y)
        for (int x = perfectCell.left(); x <= perfectCell.right() && !inked; ++x)
            inked = shot.pixelColor(x, y) == QColor(0xFF696969);
    EXPECT_TRUE(inked) << "the perfect cell's texts are drawn";
    // The factory is set through a static function and belongs to no page, and the fixture's
    // TearDown does not clear it, so the test does.
    PlayAlongWidget::setHighwayFactory(nullptr);
}

TEST_F(PlayAlongScreenPageTest, ResettingTheScoreOfAPausedPracticeRunAsksFirstThenEmptiesIt)
{
    struct RecordingAnalytics : AnalyticsSink
    {
        void logEvent(const QString& name, const AnalyticsParameters&) override { events << name; }
        QStringList events;
    };
    auto sink = std::make_unique<RecordingAnalytics>();
    // The reference is taken before the pointer is moved into install(). It may be used until the
    // sink is replaced at the end of the test.
    RecordingAnalytics& analytics = *sink;
    AnalyticsSink::install(std::move(sink));
    open(PlayAlongMode::practice);
    ASSERT_TRUE(until([&] { return countingIn(); })) << "the run has started";
    PlayAlongModel& model = screen->playAlongModel();
    const std::vector<Midi> notes = model.midiNotes();
    const auto hit = std::find_if(notes.begin(), notes.end(), [](const Midi& note) { return note.note > 29; });
    ASSERT_NE(hit, notes.end());
    model.addPerfectHit(*hit, nullptr);
    auto* score = screen->topOverlay()->findChild<ScoringWidget*>();
    ASSERT_NE(score, nullptr);
    // The reset button is expected once the run is paused, so the pause has to come before the
    // clicks.
    screen->playbackModel().pausePressed();
    ASSERT_TRUE(score->resetButtonShown());

    // The refusing answer goes first. The check for "1" in the second round then also proves that
    // the refusal left the score alone.
    for (const char* answer : { "secondButton", "confirmButton" })
    {
        SCOPED_TRACE(answer);
        score->resetButton()->click();
        step(200);
        QWidget* dialog = root->current()->page();
        ASSERT_EQ(dialog->objectName(), "resetProgressDialog");
        EXPECT_EQ(score->cells()[2]->value(), "1") << "nothing is reset before the answer";
        auto* button = dialog->findChild<TambrixButton*>(answer);
        ASSERT_NE(button, nullptr);
        button->click();
        step(200);
        EXPECT_EQ(root->current()->page(), screen);
    }
    EXPECT_EQ(score->cells()[2]->value(), "0");
    EXPECT_EQ(analytics.events.count("reset_score"), 1) << "only the confirmed reset is logged";
    // Confirming the reset empties the score but does not resume the run.
    EXPECT_EQ(screen->playbackModel().playbackType(), PlaybackType::paused);
    AnalyticsSink::install(nullptr);
}

TEST_F(PlayAlongScreenPageTest, AMasteredGuidedLoopLaysTheCongratulationOverThePageUntilItsTimeIsUp)
{
    createRun(PlayAlongMode::practice);
    GuidedPracticeOptions options;
    run->setGuidedPractice(GuidedPracticeModel::createModel(twoLoops(), false, options, 2, 0));
    screen = new PlayAlongScreen(std::move(playback), std::move(duration), std::move(run), [] {}, nullptr, dependencies());
    pushScreen();
    EXPECT_EQ(screen->topOverlay()->findChild<ScoringWidget*>()->resetButton(), nullptr) << "none in guided practice";
    EXPECT_EQ(screen->findChild<CongratsOverlay*>(), nullptr);

    PlayAlongModel& model = screen->playAlongModel();
    model.guidedPractice()->setLoopMastered(true);
    // The notification makes the page look at the mastered flag; the overlay is searched for right
    // afterwards, without a step.
    emit model.changed();
    QPointer<CongratsOverlay> overlay = screen->findChild<CongratsOverlay*>();
    ASSERT_FALSE(overlay.isNull());
    EXPECT_EQ(overlay->geometry(), screen->rect());
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->progress(), "1/2");
    step(CongratsOverlay::entryMs);
    screenshot("run-page-congratulation.png");
    emit model.changed(); // still mastered: the same overlay stays
    EXPECT_EQ(screen->findChildren<CongratsOverlay*>().size(), 1);

    // Together with the entry time already stepped, this adds up to exactly congratsShownMs. The
    // null pointer then shows that the overlay was destroyed, not just hidden.
    step(RunDriver::congratsShownMs - CongratsOverlay::entryMs);
    EXPECT_TRUE(overlay.isNull()) << "gone after its time";
}

TEST_F(PlayAlongScreenPageTest, ThePlayingAreaShowsTheHighwayBesideTheColumn)
{
    open(PlayAlongMode::performance);
    ASSERT_TRUE(until([&] { return countingIn(); }));
    EXPECT_NE(qobject_cast<PlayAlongHighwayView*>(screen->playingArea()->view()), nullptr);
    const QImage shot = screenshot("run-page-highway.png");
    // The divider's colour is checked again with the highway in place: its drawing must not spill
    // over the column's edge.
    EXPECT_EQ(shot.pixelColor(374, 450), QColor(0xFFC9C9C9));
    PlayAlongWidget::setHighwayFactory(nullptr);
}

TEST_F(PlayAlongScreenPageTest, WithSheetMusicOnAPerformanceShowsTheNotationLoweredAndATutorialTheHighway)
{
    // Stays set for both runs below, so the tutorial's highway follows from the mode and not from
    // a course without notation.
    course.sheetMusic = true;
    open(PlayAlongMode::performance);
    ASSERT_TRUE(until([&] { return countingIn(); }));
    EXPECT_NE(qobject_cast<SheetMusicWidget*>(screen->playingArea()->view()), nullptr);
    EXPECT_EQ(screen->playingArea()->y(), PlayAlongScreen::sheetMusicOffset);
    const QImage shot = screenshot("run-page-sheet-music.png");
    EXPECT_EQ(shot.pixelColor(374, 450), QColor(0xFFC9C9C9)) << "the divider stays at the column's edge";
    closeScreen();

    open(PlayAlongMode::tutorial);
    EXPECT_NE(qobject_cast<PlayAlongHighwayView*>(screen->playingArea()->view()), nullptr) << "a tutorial run keeps the highway";
    // No offset here: the lowering belongs to the notation, and the highway starts at the top of
    // the stage.
    EXPECT_EQ(screen->playingArea()->y(), 0);
    // Its speech bubble was built before the page was placed below the window's catalogue: the text came
    // once it was.
    const auto* bubble = screen->findChild<HighwayTutorialBubble*>();
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->shownText().isEmpty());
    // Both factories are cleared because this test has shown both kinds of view.
    PlayAlongWidget::setSheetMusicFactory(nullptr);
    PlayAlongWidget::setHighwayFactory(nullptr);
}
