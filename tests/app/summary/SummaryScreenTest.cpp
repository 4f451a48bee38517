// The run summary page with recording services: what it shows for guest, passed and failed runs, its
// button table, the new run's guard, the sign-up path and the one-time bubbles.
#include "LayoutCheck.h"
#include "SummaryFixture.h"

#include "models/provider/CourseTarget.h"
#include "screens/courses/CoursePageHooks.h"
#include "screens/playalong/PlayAlongScreenHooks.h"
#include "screens/playalong/PlayAlongSummaryScreen.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/scrubber/TopScrubberWidget.h"
#include "widgets/summary/ChapterTensionRodsWidget.h"
#include "widgets/summary/SummaryDynamicConsistencyWidget.h"
#include "utils/images/ImageLoader.h"
#include "widgets/elements/ImageButton.h"
#include "widgets/playalong/AnimatedChapterDrumHeadWidget.h"
#include "widgets/summary/SummaryPanel.h"
#include "widgets/summary/SummaryProgressWidget.h"
#include "widgets/summary/SummarySectionWidget.h"
#include "widgets/summary/SummaryTimingWidget.h"

#include <QCoroSignal>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Opens a waiting step when the test says so (through a signal every object has).
class Gate : public QObject
{
public:
    // The waiting step goes on, and the event loop runs until what follows it has been done.
    void open()
    {
        // The signal is sent only when the name really changes, so a counter gives every opening a
        // new name. An opening is not remembered: a step that starts to wait afterwards needs
        // another open().
        setObjectName(QString::number(++opened));
        // Several rounds, because a step that goes on may post events whose handling posts more.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

private:
    int opened = 0;
};

// Records what the summary asks of the rest of the application, in order.
struct Recorder
{
    std::vector<QString> journal;
    std::vector<PushOptions> pushes;
    std::vector<std::pair<PlayAlongSummaryScreen::Bubble, int>> bubbles;
    bool verified = true;
    bool verifyOnSignUp = false;
    bool loadFails = false;
    Gate loadGate;
    // Only the load waits on request; pushes, bubbles and sign-ups hold until their gate is
    // opened.
    bool holdLoad = false;
    Gate pushGate;
    Gate bubbleGate;
    Gate signUpGate;
    // The reward header of a passed challenging run; none: a labelled stand-in.
    std::function<QWidget*(const QString& coverArt, bool passed)> drumHead;
};

} // namespace


class SummaryScreenTest : public SummaryFixture
{
protected:
    // The services are installed before a test opens a page. They capture this and are held
    // outside the fixture, which is why TearDown must take them out again.
    void SetUp() override
    {
        SummaryFixture::SetUp();
        PlayAlongSummaryScreen::Services services;
        services.settings = &settings;
        services.loadSong = [this](QWidget*, PlayAlongMode mode, Course, Chapter, ChapterLevel, std::optional<Midi> section)
            -> QCoro::Task<QWidget*> {
            // Written before the wait, so a test sees that a load was asked for while it is still
            // held. A section adds its marker index, as in "loadSong practice 2"; a full run has
            // none.
            rec.journal.push_back(QStringLiteral("loadSong ") + (mode == PlayAlongMode::practice ? "practice" : "performance")
                + (section ? QStringLiteral(" %1").arg(section->index) : QString()));
            if (rec.holdLoad)
                co_await qCoro(&rec.loadGate, &QObject::objectNameChanged);
            // The page has no parent; push below takes it over and deletes it.
            co_return rec.loadFails ? nullptr : new QWidget;
        };
        services.push = [this](QWidget*, QWidget* page, PushOptions options) -> QCoro::Task<> {
            rec.journal.push_back(options.replace ? "push replacing" : "push over");
            rec.pushes.push_back(options);
            // The page may be gone by the time the gate opens; the QPointer is then null and the
            // delete does nothing.
            QPointer<QWidget> run(page);
            // Deletes the summary while its playSong still waits for this push, so what comes
            // after the push must not need the page.
            if (options.replace)
                delete screen.data(); // the new run takes the summary's place
            co_await qCoro(&rec.pushGate, &QObject::objectNameChanged);
            delete run.data();
        };
        services.createAccount = [this](QWidget*) -> QCoro::Task<> {
            rec.journal.push_back("createAccount");
            co_await qCoro(&rec.signUpGate, &QObject::objectNameChanged);
            // Verification takes effect only after the gate opens, so the user stays a guest while
            // the account pages are up.
            if (rec.verifyOnSignUp)
                rec.verified = true;
        };
        // The bubble is recorded when it appears and stays until the gate opens, so a test can
        // count the bubbles shown so far.
        services.showBubble = [this](PlayAlongSummaryScreen::Bubble bubble, QWidget*, int distance) -> QCoro::Task<> {
            rec.bubbles.emplace_back(bubble, distance);
            co_await qCoro(&rec.bubbleGate, &QObject::objectNameChanged);
        };
        services.clearNoteHighway = [this] { rec.journal.push_back("clearNoteHighway"); };
        // Read anew at each call, so a change to rec.verified counts from the next question on.
        services.verifiedUser = [this] { return rec.verified; };
        services.course = [] { return static_cast<CourseTarget*>(nullptr); };
        // The co_return makes this a coroutine; it ends without waiting, so the journal gives
        // upload and progress in the order of their calls.
        services.calculateAchievements = [this](const NoteHighwaySummary&) -> QCoro::Task<> {
            rec.journal.push_back("upload");
            co_return;
        };
        services.fetchProgress = [this](const NoteHighwaySummary&)
            -> QCoro::Task<std::optional<std::vector<ChapterProgressResponse>>> {
            rec.journal.push_back("progress");
            co_return points();
        };
        services.close = [this](QWidget*) {
            rec.journal.push_back("close");
            // The page goes only when the deferred delete is delivered, since the call may come
            // from a click on one of its own buttons.
            screen->deleteLater();
        };
        services.drumHead = [this](const QString& coverArt, bool passed) -> QWidget* {
            rec.journal.push_back(passed ? "flipping drum head" : "still drum head");
            if (rec.drumHead)
                return rec.drumHead(coverArt, passed);
            auto* head = new QLabel(QStringLiteral("drum head"));
            head->setFixedSize(100, 100);
            return head;
        };
        PlayAlongSummaryScreen::setServices(std::move(services));
    }
    // The order matters. The page goes first, then the gates release the waiting coroutines while
    // the services are still installed: these lambdas keep their captures in the stored function
    // objects, not in the coroutine frames, so clearing the services earlier would leave a resumed
    // step without its captured this.
    void TearDown() override
    {
        delete screen.data();
        // Every step still held goes on, so that nothing the summary started is left waiting at the end.
        for (Gate* gate : { &rec.loadGate, &rec.pushGate, &rec.bubbleGate, &rec.signUpGate })
            gate->open();
        PlayAlongSummaryScreen::setServices({});
        SummaryFixture::TearDown();
    }

    PlayAlongSummaryScreen& open(NoteHighwaySummary result, std::optional<std::vector<ChapterProgressResponse>> progress)
    {
        // The page belongs to root. An earlier page is not deleted here, only forgotten, so a test
        // that opens a second one must see the first off.
        screen = new PlayAlongSummaryScreen(std::move(result), std::move(progress), &root);
        root.resize(420, 860);
        screen->resize(420, 860);
        root.show();
        screen->show();
        return *screen;
    }

    // Six attempts in rising time order, 86400 apart: the score climbs from 0.4 to 0.65 and timing
    // from 0.35 to 0.75, while dynamics falls from 0.6 to 0.45.
    static std::vector<ChapterProgressResponse> points()
    {
        std::vector<ChapterProgressResponse> list;
        for (int i = 0; i < 6; ++i)
        {
            ChapterProgressResponse p;
            p.score = 0.4 + 0.05 * i;
            p.timingAccuracy = 0.35 + 0.08 * i;
            p.dynamicConsistency = 0.6 - 0.03 * i;
            p.timestamp = 1766000000 + 86400 * i;
            list.push_back(p);
        }
        return list;
    }

    QString labelText(const char* name) const
    {
        auto* label = screen->findChild<QLabel*>(QString::fromLatin1(name));
        // An absent label and a hidden one both give an empty text. isVisibleTo asks about the
        // label within the page, whatever the state of the windows around it.
        return label != nullptr && label->isVisibleTo(screen.data()) ? label->text() : QString();
    }

    // Opens every panel and lets the animations finish.
    void expandAll()
    {
        // Folded panels only: a tap on an open one would close it.
        for (SummaryPanel* panel : screen->findChildren<SummaryPanel*>())
            if (panel->expandable() && !panel->expanded())
                panel->tapHeader();
        // 125 steps of 20 ms make 2.5 s; the events handled between them let the layouts follow
        // the growing panels.
        for (int i = 0; i < 125; ++i)
        {
            advance(20);
            QCoreApplication::processEvents();
        }
    }

    Recorder rec;
    // Turns null when a service deletes the page, which is how tests see that it has gone.
    QPointer<PlayAlongSummaryScreen> screen;
};

TEST_F(SummaryScreenTest, AGuestRunOffersAnAccountAndShowsNoProgress)
{
    rec.verified = false;
    // A free course and an unverified user together make the guest form here. The progress points
    // are passed all the same: they must not appear.
    PlayAlongSummaryScreen& page = open(summary(0.7, ChapterLevel::basic, true), points());
    EXPECT_TRUE(page.guestRun());
    EXPECT_TRUE(labelText("songTitle").isEmpty());
    EXPECT_EQ(labelText("saveProgress"), AppLocalization::instance().saveProgressTitle());
    EXPECT_EQ(page.progressPanel(), nullptr);
    EXPECT_EQ(page.primaryButton()->text(), AppLocalization::instance().createAccountButtonTitle());
    EXPECT_EQ(page.secondaryButton()->text(), AppLocalization::instance().discardProgressTitle());
    EXPECT_NE(page.findChild<ChapterTensionRodsWidget*>(), nullptr);
    advance(1400);
    expandAll();
    save(page, "summary-guest");
    // No progress bubble: the sequence starts with the sections.
    ASSERT_FALSE(rec.bubbles.empty());
    EXPECT_EQ(rec.bubbles[0].first, PlayAlongSummaryScreen::Bubble::songSection);

    page.secondaryButton()->click(); // discard
    // Discarding only closes: no upload and no account page.
    EXPECT_EQ(rec.journal, (std::vector<QString> { "close" }));
}

TEST_F(SummaryScreenTest, APassedAccountRunShowsItsRodsTitleAndFullPanels)
{
    PlayAlongSummaryScreen& page = open(summary(0.7, ChapterLevel::basic), points());
    EXPECT_FALSE(page.guestRun());
    EXPECT_EQ(labelText("songTitle"), "Steady Beat");
    EXPECT_EQ(labelText("songDescription"), page.summary().songDescription(AppLocalization::instance()));
    EXPECT_EQ(page.resultText(), AppLocalization::instance().passedTitle());
    EXPECT_TRUE(labelText("saveProgress").isEmpty());
    ASSERT_NE(page.progressPanel(), nullptr);
    auto* rods = page.findChild<ChapterTensionRodsWidget*>();
    ASSERT_NE(rods, nullptr);
    EXPECT_EQ(rods->tensionRods(), 3);

    // The grade bar fills over 1 s from 300 ms on, to grade / 0.8.
    advance(300);
    // At exactly 300 ms the bar still stands at 0; 1400 ms in total lies past its end at 1300. Its
    // final value is 0.7 / 0.8 = 0.875.
    EXPECT_EQ(page.gradeValue(), 0);
    advance(1100);
    EXPECT_DOUBLE_EQ(page.topScrubber()->value(), 0.7 / 0.8);
    settings.setBool(PlayAlongSummaryScreen::tutorialShownKey, true); // (the bubbles are another test's)
    expandAll();
    save(page, "summary-passed-basic");
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].first, "performance_finished");
    EXPECT_EQ(analytics->events[0].second.names(),
        (QStringList { "score", "course", "chapter", "difficulty", "song_name" }));
    EXPECT_EQ(analytics->events[0].second.value("song_name").toString(), "Steady Beat");
    // The event carries the chapter's level, 2, and not its id, 31.
    EXPECT_EQ(analytics->events[0].second.value("chapter").toInt(), 2);
}

TEST_F(SummaryScreenTest, ChallengingRunsShowTheDrumHeadFlippingOnlyWhenPassed)
{
    {
        // 0.75 is not enough at this level, though 0.7 passes at basic.
        PlayAlongSummaryScreen& failed = open(summary(0.75, ChapterLevel::challenging), points());
        EXPECT_EQ(failed.resultText(), AppLocalization::instance().tryAgain());
        EXPECT_TRUE(rec.journal.empty()); // the still grey head is drawn in place
        advance(1400);
        save(failed, "summary-failed-challenging");
        EXPECT_EQ(failed.topScrubber()->level(), ChapterLevel::challenging);
        delete screen.data();
    }
    PlayAlongSummaryScreen& passed = open(summary(0.9, ChapterLevel::challenging), points());
    EXPECT_EQ(rec.journal, (std::vector<QString> { "flipping drum head" }));
    EXPECT_EQ(passed.resultText(), AppLocalization::instance().passedTitle());
    advance(1400);
    // The scrubber keeps the raw share of 1.125; the value itself is not cut to 1.
    EXPECT_DOUBLE_EQ(passed.topScrubber()->value(), 0.9 / 0.8); // a full bar
    save(passed, "summary-passed-challenging");
}

TEST_F(SummaryScreenTest, APassedChallengingRunTurnsTheChaptersDrumHeadOnce)
{
    // The start-up loads the drum heads' round mask once.
    ImageLoader::drumHeadMask().reset();
    // The lambda captures nothing and takes root as a parameter, which the coroutine frame keeps
    // after the lambda is gone. The check that follows relies on the load finishing without a
    // wait.
    [](QWidget* context) -> QCoro::Task<> { co_await ImageLoader::loadDrumHeadImage(context); }(&root);
    ASSERT_TRUE(ImageLoader::drumHeadMask());
    AnimatedChapterDrumHeadWidget* head = nullptr;
    // Set before open(), which returns with the header already made; head is filled in through the
    // captured reference.
    rec.drumHead = [&head](const QString& coverArt, bool passed) -> QWidget* {
        head = new AnimatedChapterDrumHeadWidget(coverArt, passed);
        return head;
    };
    PlayAlongSummaryScreen& passed = open(summary(0.9, ChapterLevel::challenging), points());
    ASSERT_NE(head, nullptr);
    ASSERT_EQ(passed.rewardHeader(), head);
    // A quarter of the turn's time lands somewhere in the first half, where the earned side is not
    // yet shown.
    advance(AnimatedChapterDrumHeadWidget::startDelayMs + AnimatedChapterDrumHeadWidget::turnMs / 4);
    QCoreApplication::processEvents();
    EXPECT_GT(head->animationValue(), 0);
    EXPECT_LT(head->animationValue(), 0.5);
    EXPECT_FALSE(head->earnedLookShown()) << "the grey head for the first half turn";
    save(passed, "summary-passed-challenging-mid-turn");
    advance(1400); // the turn and the grade bar
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(head->animationValue(), 1);
    EXPECT_TRUE(head->earnedLookShown());
    save(passed, "summary-passed-challenging-turned");
    ImageLoader::drumHeadMask().reset();
}

TEST_F(SummaryScreenTest, RetryTappedTwiceStartsOneRunInTheSummarysPlace)
{
    // With the load held, the second call arrives while the first is still loading.
    rec.holdLoad = true;
    open(summary(0.4, ChapterLevel::basic), points());
    EXPECT_EQ(screen->primaryButton()->text(), AppLocalization::instance().retryButton());
    EXPECT_EQ(screen->secondaryButton()->text(), AppLocalization::instance().backToMenuTitle());
    screen->playSong(std::nullopt);
    screen->playSong(std::nullopt);
    EXPECT_TRUE(screen->loading());
    rec.loadGate.open();
    // Two calls make one load and one push, and that push has deleted the page.
    EXPECT_EQ(rec.journal, (std::vector<QString> { "loadSong performance", "push replacing" }));
    EXPECT_TRUE(screen.isNull());
    rec.pushGate.open();
    // The note highway must still be cleared after the run, although the summary has gone.
    EXPECT_EQ(rec.journal.back(), "clearNoteHighway");
}

TEST_F(SummaryScreenTest, ASectionPracticeReturnsToTheSameSummary)
{
    open(summary(0.7, ChapterLevel::basic), points());
    // sections[1] carries marker index 2, the number seen in the journal below.
    const Midi section = screen->summary().sections[1];
    screen->sectionPanel()->panel()->tapHeader();
    screen->sectionPanel()->sectionTapped(section);
    screen->sectionPanel()->practiceButton()->click();
    EXPECT_EQ(rec.journal, (std::vector<QString> { "loadSong practice 2", "push over" }));
    ASSERT_EQ(rec.pushes.size(), 1u);
    EXPECT_TRUE(rec.pushes[0].showModal);
    // The summary stays alive under the run and remains busy until the run ends.
    EXPECT_TRUE(screen->loading());
    rec.pushGate.open();
    ASSERT_FALSE(screen.isNull());
    EXPECT_FALSE(screen->loading());
    EXPECT_EQ(rec.journal.back(), "clearNoteHighway");

    // A run that cannot start leaves the summary as it was.
    rec.loadFails = true;
    screen->playSong(std::nullopt);
    EXPECT_FALSE(screen.isNull());
    EXPECT_FALSE(screen->loading());
    // The count stays at one: a null page is not pushed.
    EXPECT_EQ(rec.pushes.size(), 1u);
}

TEST_F(SummaryScreenTest, TheButtonTableLeadsOnOrPlaysAgain)
{
    open(summary(0.7, ChapterLevel::basic), points());
    // After a pass the second button restarts and the first leads on; after a failure the first
    // retries and the second goes back.
    screen->secondaryButton()->click(); // restart
    EXPECT_EQ(rec.journal.front(), "loadSong performance");
    EXPECT_TRUE(rec.pushes.at(0).replace);
    rec.pushGate.open();
    rec.journal.clear();

    open(summary(0.7, ChapterLevel::basic), points());
    screen->primaryButton()->click(); // continue
    EXPECT_EQ(rec.journal, (std::vector<QString> { "close" }));
    // close only schedules the deletion. Unless it is delivered here, the old page would live on
    // beside the next one once open() has replaced the pointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    rec.journal.clear();

    open(summary(0.3, ChapterLevel::basic), points());
    screen->secondaryButton()->click(); // back to the menu
    EXPECT_EQ(rec.journal, (std::vector<QString> { "close" }));
}

TEST_F(SummaryScreenTest, AnAccountMadeFromAGuestRunUploadsItOnceAndShowsItAsTheAccountsRun)
{
    rec.verified = false;
    open(summary(0.7, ChapterLevel::basic, true), std::nullopt);
    screen->primaryButton()->click();
    // The gate opens with verifyOnSignUp still false, so the user stays unverified and nothing is
    // uploaded.
    rec.signUpGate.open(); // left without signing up
    EXPECT_EQ(rec.journal, (std::vector<QString> { "createAccount" }));
    ASSERT_FALSE(screen.isNull());
    EXPECT_TRUE(screen->guestRun());

    rec.verifyOnSignUp = true;
    screen->primaryButton()->click();
    screen->primaryButton()->click(); // the account pages are still open: one road only
    rec.signUpGate.open();
    // The first createAccount is the abandoned visit; the two later clicks add only one more. The
    // upload comes before the request for progress.
    EXPECT_EQ(rec.journal, (std::vector<QString> { "createAccount", "createAccount", "upload", "progress" }));

    // The same page, now in the account run's form, with the level's progress points.
    ASSERT_FALSE(screen.isNull());
    EXPECT_FALSE(screen->guestRun());
    EXPECT_EQ(labelText("songTitle"), "Steady Beat");
    EXPECT_EQ(labelText("songDescription"), screen->summary().songDescription(AppLocalization::instance()));
    EXPECT_TRUE(labelText("saveProgress").isEmpty());
    EXPECT_NE(screen->progressPanel(), nullptr);
    EXPECT_EQ(screen->primaryButton()->text(), AppLocalization::instance().continueButton());
    EXPECT_EQ(screen->secondaryButton()->text(), AppLocalization::instance().restartButton());
    settings.setBool(PlayAlongSummaryScreen::tutorialShownKey, true);
    advance(1400);
    save(*screen, "summary-guest-signed-in");
    // A change of language afterwards keeps the account run's form.
    scope->setApplicationLocale(QLocale(QLocale::German));
    const AppLocalizations& german = AppLocalization::instance();
    EXPECT_EQ(screen->primaryButton()->text(), german.continueButton());
    EXPECT_EQ(labelText("songDescription"), screen->summary().songDescription(german));
    EXPECT_TRUE(labelText("saveProgress").isEmpty());
    advance(400);
    save(*screen, "summary-guest-signed-in-de");

    rec.journal.clear();
    screen->primaryButton()->click(); // Continue
    EXPECT_EQ(rec.journal, (std::vector<QString> { "close" })) << "no second upload";
}

TEST_F(SummaryScreenTest, BubblesShowOnceInOrderLiftedAbovetheirPanels)
{
    open(summary(0.7, ChapterLevel::basic), points());
    advance(1400);
    ASSERT_EQ(rec.bubbles.size(), 1u);
    EXPECT_EQ(rec.bubbles[0].first, PlayAlongSummaryScreen::Bubble::progress);
    EXPECT_EQ(rec.bubbles[0].second, screen->bubbleDistance(screen->progressPanel()));
    EXPECT_GT(rec.bubbles[0].second, 0);
    // Each closing brings up the next bubble, so three closings lead from the first to the fourth.
    for (int i = 0; i < 3; ++i)
        rec.bubbleGate.open();
    ASSERT_EQ(rec.bubbles.size(), 4u);
    EXPECT_EQ(rec.bubbles[1].first, PlayAlongSummaryScreen::Bubble::songSection);
    EXPECT_EQ(rec.bubbles[2].first, PlayAlongSummaryScreen::Bubble::timingAccuracy);
    EXPECT_EQ(rec.bubbles[3].first, PlayAlongSummaryScreen::Bubble::dynamicConsistency);
    // The flag is still unset while the last bubble is open, and a missing key reads as false. It
    // is written when that bubble closes.
    EXPECT_FALSE(settings.getBool(PlayAlongSummaryScreen::tutorialShownKey).value_or(false));
    rec.bubbleGate.open();
    EXPECT_TRUE(settings.getBool(PlayAlongSummaryScreen::tutorialShownKey).value_or(false));
    delete screen.data();

    // Shown once: later summaries show none.
    rec.bubbles.clear();
    open(summary(0.7, ChapterLevel::basic), points());
    advance(1400);
    EXPECT_TRUE(rec.bubbles.empty());
}

TEST_F(SummaryScreenTest, ARunWithoutDynamicsSkipsItsBubble)
{
    NoteHighwaySummary result = summary(0.7, ChapterLevel::basic);
    result.dynamicConsistency.reset();
    open(result, points());
    advance(1400);
    // Three closings are enough here: the third ends the sequence and sets the flag.
    for (int i = 0; i < 3; ++i)
        rec.bubbleGate.open();
    ASSERT_EQ(rec.bubbles.size(), 3u);
    EXPECT_EQ(rec.bubbles.back().first, PlayAlongSummaryScreen::Bubble::timingAccuracy);
    EXPECT_TRUE(settings.getBool(PlayAlongSummaryScreen::tutorialShownKey).value_or(false));
    EXPECT_EQ(screen->dynamicsPanel()->maximumHeight(), 0);
}

TEST_F(SummaryScreenTest, OpeningAPanelScrollsTheCardToIt)
{
    settings.setBool(PlayAlongSummaryScreen::tutorialShownKey, true);
    open(summary(0.7, ChapterLevel::basic), points());
    // The lower window leaves less height for the card, so that the opened panels need scrolling.
    screen->resize(420, 700);
    advance(1400);
    screen->timingPanel()->panel()->tapHeader();
    screen->dynamicsPanel()->panel()->tapHeader();
    // The layouts follow the growing bodies between frames.
    for (int i = 0; i < 100; ++i)
    {
        advance(20);
        QCoreApplication::processEvents();
    }
    QScrollArea* card = screen->cardScroll();
    EXPECT_GT(card->verticalScrollBar()->value(), 0);
    // Both sides are in the content's coordinates: the viewport shows the stretch from the scroll
    // value to that value plus its own height, and the panel's bottom must not lie below it.
    const int dynamicsBottom = screen->dynamicsPanel()->mapTo(card->widget(), QPoint(0, 0)).y() + screen->dynamicsPanel()->height();
    EXPECT_LE(dynamicsBottom, card->verticalScrollBar()->value() + card->viewport()->height());
}

TEST_F(SummaryScreenTest, AChangeOfLanguageWhileTheSummaryIsOpenReadsItsTextsAgainAndKeepsItsPanelsOpen)
{
    PlayAlongSummaryScreen& page = open(summary(0.7, ChapterLevel::basic), points());
    advance(1400);
    page.timingPanel()->panel()->tapHeader();
    advance(400);
    const QString englishTitle = page.timingPanel()->findChild<QLabel*>("panelTitle")->text();
    ASSERT_EQ(page.primaryButton()->text(), AppLocalization::instance().continueButton());

    scope->setApplicationLocale(QLocale(QLocale::German));
    const AppLocalizations& german = AppLocalization::instance();
    // Confirms that the switch took effect; without it, the comparisons below could pass on
    // English texts.
    ASSERT_EQ(QLatin1String(german.languageCode()), QLatin1String("de"));
    EXPECT_EQ(page.resultText(), german.passedTitle());
    EXPECT_EQ(labelText("songDescription"), page.summary().songDescription(german));
    EXPECT_EQ(page.primaryButton()->text(), german.continueButton());
    EXPECT_EQ(page.secondaryButton()->text(), german.restartButton());
    EXPECT_EQ(page.timingPanel()->findChild<QLabel*>("panelTitle")->text(), german.timingAccuracyTitle());
    // If the two titles were the same, the equality above could not tell a renewed text from an
    // old one.
    EXPECT_NE(german.timingAccuracyTitle(), englishTitle);
    EXPECT_TRUE(page.timingPanel()->panel()->expanded()) << "an open panel stays open";
    EXPECT_FALSE(page.progressPanel()->panel()->expanded());
    for (int i = 0; i < 25; ++i)
    {
        advance(20);
        QCoreApplication::processEvents();
    }
    EXPECT_GT(page.timingPanel()->panel()->bodyHeight(), 0);
    // The label is looked up again instead of kept from before, as the change of language may have
    // rebuilt it.
    EXPECT_EQ(page.timingPanel()->findChild<QLabel*>("totalNotes")->text(), german.totalNotes(48));
    save(page, "summary-german");
}

TEST_F(SummaryScreenTest, TheCoursePagesStatisticsShowTheSummarysPanelsAlwaysOpenWithTheirInfoButtons)
{
    // The hooks are shared by the whole process, so they are reset first to keep those set
    // elsewhere out of this test.
    CoursePageHooks::reset();
    CoursePageHooks& hooks = CoursePageHooks::shared();
    QStringList asked;
    // Records the titles in the order of the clicks, which the list below checks. The name hides
    // the fixture's open() within this test.
    const CoursePageHooks::OpenTooltip open = [&](QWidget* anchor, QString title, QString) {
        EXPECT_NE(anchor, nullptr);
        asked << title;
    };
    const NoteHighwaySummary run = summary(0.7, ChapterLevel::basic);
    const AppLocalizations& texts = AppLocalization::instance();

    auto* dynamics = qobject_cast<SummaryDynamicConsistencyWidget*>(hooks.dynamicsPanel(&root, *run.dynamicConsistency, open));
    ASSERT_NE(dynamics, nullptr);
    EXPECT_FALSE(dynamics->graphForm()) << "the ring form";
    EXPECT_NE(dynamics->ring(), nullptr);
    auto* timing = qobject_cast<SummaryTimingWidget*>(hooks.timingPanel(&root, run.timingAccuracy, open));
    ASSERT_NE(timing, nullptr);
    auto* progress = qobject_cast<SummaryProgressWidget*>(hooks.progressGraph(&root, points(), true, open));
    ASSERT_NE(progress, nullptr);
    for (SummaryPanel* panel : { dynamics->panel(), timing->panel(), progress->panel() })
    {
        EXPECT_TRUE(panel->expanded());
        ASSERT_NE(panel->infoButton(), nullptr);
        panel->infoButton()->click();
    }
    EXPECT_EQ(asked, (QStringList { texts.dynamicConsistencyTitle(), texts.timingAccuracyTitle(), texts.progressTitle() }));

    auto* rods = qobject_cast<ChapterTensionRodsWidget*>(hooks.tensionRodsRating(&root, 2));
    ASSERT_NE(rods, nullptr);
    EXPECT_EQ(rods->tensionRods(), 2);
}

// The summary of a guest run and of an account run, its panels open, at both window sizes and in three
// languages: its buttons at their full height and nothing cut.
TEST_F(SummaryScreenTest, TheSummaryFitsEveryWindow)
{
    settings.setBool(PlayAlongSummaryScreen::tutorialShownKey, true);
    const auto settle = [this] {
        advance(1400);
        expandAll();
    };
    tambrix::test::checkLayouts({
        { "summary-guest",
          [this](QWidget* host) {
              // Set inside the builder, because both cases share rec and the page must find the
              // right value when it is made.
              rec.verified = false;
              // Kept in screen as well as returned, since expandAll looks for the panels there.
              screen = new PlayAlongSummaryScreen(summary(0.7, ChapterLevel::basic, true), points(), host);
              return screen.data();
          },
          settle },
        { "summary-account",
          [this](QWidget* host) {
              rec.verified = true;
              screen = new PlayAlongSummaryScreen(summary(0.5, ChapterLevel::basic), points(), host);
              return screen.data();
          },
          settle },
    });
}
