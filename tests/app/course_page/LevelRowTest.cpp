/*
 * Exercises a course page's level row and its neighbours: the leaderboard rows, the song preview,
 * the info and statistics sheets, the page that asks for an account, and some pure calculations.
 * The fixture puts a navigator inside the root's page and swaps the course page hooks for fakes
 * that record what was opened, stopped and restored. Tests move time with advance(), so a load can
 * be looked at halfway through. Where a reply has to arrive first, they poll with waitFor()
 * instead. The last tests hand builders and settling steps to checkLayouts().
 */
#include "CoursePageFixture.h"
#include "LayoutCheck.h"

#include <QVBoxLayout>

#include "models/classes/AttemptStatistics.h"
#include "screens/account/CreateAccountScreen.h"
#include "FakeHostDownloads.h"
#include "screens/courses/ChapterInfoScreen.h"
#include "services/TambrixInteropSender.h"
#include "services/songs/SongApiService.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/PageScaffold.h"
#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include "screens/courses/ChapterStatisticsScreen.h"
#include "screens/courses/CoursePageHooks.h"
#include "screens/courses/TutorialCreateAccountScreen.h"
#include "screens/onboarding/ConnectDeviceScreen.h"
#include "utils/SchedulerDelay.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/PageRoute.h"
#include "utils/painters/TabularFigures.h"
#include "utils/styles/Theme.h"
#include "widgets/courses/ChapterLevelWidget.h"
#include "widgets/courses/ChapterSongPreview.h"
#include "widgets/courses/HighscoreChapterWidget.h"
#include "widgets/courses/HighscoreColumn.h"
#include "widgets/courses/HighscoreWidget.h"
#include "widgets/courses/LevelLoadingBar.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/TambrixToastWidget.h"
#include "widgets/summary/SummaryTimingWidget.h"

namespace {

// The score falls as the position grows: position 1 gives 89.4, position 2 gives 88.4. Position 0
// is let through as it is, and the rank test uses it for a row without a rank.
HighscoreEntryResponse entry(int position, const QString& username, bool me = false)
{
    HighscoreEntryResponse row;
    row.profile.username = username;
    row.profile.name = "Name " + username;
    row.profile.me = me;
    row.densePosition = position;
    row.score = 90.4 - position;
    return row;
}

// Users are named p1 to pN, and the last one is marked as the user's own row. Above 15 entries
// that last row jumps to dense position 100: entries(16) has positions 1 to 15 and then 100 for
// p16, while entries(15) simply ends at 15. A count of 0 gives an empty list.
std::vector<HighscoreEntryResponse> entries(int count)
{
    std::vector<HighscoreEntryResponse> list;
    for (int i = 1; i <= count; ++i)
        list.push_back(entry(i == count && count > 15 ? 100 : i, QString("p%1").arg(i), i == count));
    return list;
}

} // namespace

// A level row inside a tab column (a navigator inside the root's page), with a recording run start.
class LevelRowTest : public CoursePageFixture
{
protected:
    // The base set-up must run first, since root and window are used below. The column goes on the
    // root and the host page on the column, so the tab navigator starts at depth 1 and a depth of
    // 2 in a test means that one page was opened on it.
    void SetUp() override
    {
        CoursePageFixture::SetUp();
        auto* column = new Navigator();
        tabs = column;
        root->push(new PageRoute(column));
        host = new QWidget();
        tabs->push(new PageRoute(host));
        window.show();
        CoursePageHooks& hooks = CoursePageHooks::shared();
        // The kit position the user is taken to have chosen. Tests look for this 3 in restored,
        // which shows that the kit handed back is the chosen one.
        hooks.selectedKitPosition = [] { return 3; };
        hooks.restoreDrumKit = [this](int position) -> QCoro::Task<> {
            restored.push_back(position);
            co_return;
        };
        hooks.stopPlayingSong = [this] { ++stopped; };
        hooks.clearNoteHighway = [this] { ++cleared; };
        // Starts the loading state and then suspends for 100 ms of scheduler time. After
        // advance(50) a test is therefore in the middle of the load, and a further advance(100) is
        // past its end. returnRun is read after the wait; false yields a null run.
        hooks.loadSong = [this](QWidget*, PlayAlongMode mode, Course, Chapter, ChapterLevel) -> QCoro::Task<QWidget*> {
            modes.push_back(mode);
            loading->startHighwayLoading();
            co_await SchedulerDelay { scheduler, std::chrono::milliseconds(100) };
            co_return returnRun ? new QWidget() : nullptr;
        };
        // Navigator::of(context) records which navigator the screen would open on, so a test can
        // tell the column from the root. The run was created without a parent, so no Qt parent
        // would delete it and the fake has to.
        hooks.openPracticeScreen = [this](QWidget* context, QWidget* run, PracticeMode mode, GuidedPracticeOptions) -> QCoro::Task<> {
            opened.push_back({ Navigator::of(context), mode == PracticeMode::freePractice ? "free" : "guided" });
            delete run;
            co_return;
        };
        hooks.openRunScreen = [this](QWidget* context, QWidget* run) -> QCoro::Task<> {
            opened.push_back({ Navigator::of(context), "run" });
            delete run;
            co_return;
        };
    }

    // Builds the row for the first chapter's basic level. The host is its parent and owns it, but
    // a test may delete the row early, as Qt then takes it off the host's child list.
    ChapterLevelWidget* row(const Course& course)
    {
        auto* widget = new ChapterLevelWidget(course, model->chapters()[0], ChapterLevel::basic, std::nullopt,
            { loading.get(), user.get(), settings.get() }, host);
        widget->resize(343, 340);
        widget->show();
        return widget;
    }

    Navigator* tabs = nullptr;
    QWidget* host = nullptr;
    bool returnRun = true;
    std::vector<PlayAlongMode> modes;
    // Filled in opening order and not cleared within a test, so the index is the number of screens
    // opened before.
    std::vector<std::pair<Navigator*, QString>> opened;
    std::vector<int> restored;
    int stopped = 0;
    int cleared = 0;
};

// One row is played three times: practice with no mode stored opens "guided", practice with mode 1
// stored opens "free", and a performance opens "run". The first two land on the column, the third
// on the root.
TEST_F(LevelRowTest, PracticeOpensOnTheTabColumnInTheStoredModeAndPerformOnTheRoot)
{
    const Course course = loadCourse();
    ChapterLevelWidget* level = row(course);
    level->playSong(PlayAlongMode::practice);
    advance(50);
    // While the run loads the bar replaces the buttons, green for practice.
    EXPECT_TRUE(level->loadingBar()->isVisible());
    EXPECT_FALSE(level->practiceButton()->isVisible());
    EXPECT_EQ(level->loadingBar()->barColour(), LevelLoadingBar::practiceColour);
    advance(100);
    // Has to be an ASSERT: the next line reads opened[0], which would be out of bounds if nothing
    // had opened.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::make_pair(tabs, QString("guided")));
    EXPECT_EQ(restored, std::vector<int> { 3 });
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(loading->loadingProgress().has_value());

    // Stored after the row was built and has played once, so the row must look the mode up when it
    // plays rather than keep the value from its construction.
    settings->setInt(ChapterLevelWidget::practiceModeKey, 1);
    level->playSong(PlayAlongMode::practice);
    advance(150);
    EXPECT_EQ(opened[1], std::make_pair(tabs, QString("free")));
    level->playSong(PlayAlongMode::performance);
    advance(150);
    EXPECT_EQ(opened[2], std::make_pair(root, QString("run")));
    EXPECT_EQ(restored.size(), 3u);
}

// Covers the two ways a load can end without a screen. In both the kit must be restored, otherwise
// the user would be left with the kit that was set for the song.
TEST_F(LevelRowTest, NoRunOrAGoneRowStillGivesTheKitBack)
{
    const Course course = loadCourse();
    returnRun = false;
    ChapterLevelWidget* level = row(course);
    level->playSong(PlayAlongMode::performance);
    advance(150);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(restored, std::vector<int> { 3 });

    // The row goes while the run loads: nothing opens, and the kit is still the user's afterwards.
    returnRun = true;
    level->playSong(PlayAlongMode::performance);
    advance(50);
    // Deleted 50 ms into the 100 ms load, so the play coroutine resumes with its row gone. What
    // follows the wait must not touch the row, yet still has to restore the kit, clear the highway
    // and end the loading state.
    delete level;
    advance(100);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(restored.size(), 2u);
    // A lower bound, because the highway may be cleared more than once per play; two plays need at
    // least two clears.
    EXPECT_GE(cleared, 2);
    EXPECT_FALSE(loading->loadingProgress().has_value());
}

TEST_F(LevelRowTest, TheLoadingBarsTexts)
{
    const Course course = loadCourse();
    // Lives on the stack although it has a parent. That works because it is destroyed at the end
    // of the test body, before the host, and leaves the host's child list as it goes.
    LevelLoadingBar bar(loading.get(), host);
    loading->setFileCount(3);
    loading->drumKitSet();
    loading->songDownloaded();
    loading->updateDownloadProgress(0.5);
    EXPECT_DOUBLE_EQ(bar.fraction(), 0.5);
    // The catalogue's loading title, then the percentage: without a blank in the dark text, with one in the white.
    EXPECT_EQ(bar.darkText(), "Loading...(50%)");
    EXPECT_EQ(bar.whiteText(), "Loading... (50%)");
}

// The rank is the dense position of the row with the given username. Here "demo" gives "2", while
// an unknown name, a position of 0 and a list that is not there all give "-". None of these rows
// is marked as the user's own, so the name alone decides.
TEST_F(LevelRowTest, OwnRankAndTheLeaderboardRowsLook)
{
    const std::vector<HighscoreEntryResponse> list { entry(1, "ana"), entry(2, "demo"), entry(0, "zero") };
    EXPECT_EQ(HighscoreChapterWidget::ownRank(list, QString("demo")), "2");
    EXPECT_EQ(HighscoreChapterWidget::ownRank(list, QString("ana")), "1");
    EXPECT_EQ(HighscoreChapterWidget::ownRank(list, QString("nobody")), "-");
    EXPECT_EQ(HighscoreChapterWidget::ownRank(list, QString("zero")), "-");
    EXPECT_EQ(HighscoreChapterWidget::ownRank(std::nullopt, QString("demo")), "-");

    const Course course = loadCourse();
    // The look follows from two inputs: without a user it is text, with a user but no leaderboard
    // it is a spinner, and once the leaderboard is set the pictures appear.
    HighscoreChapterWidget signedOut(course, model->chapters()[0], ChapterLevel::basic, std::nullopt, nullptr, host);
    EXPECT_EQ(signedOut.look(), HighscoreChapterWidget::Look::textOnly);
    signInVerified();
    HighscoreChapterWidget waiting(course, model->chapters()[0], ChapterLevel::basic, std::nullopt, user.get(), host);
    EXPECT_EQ(waiting.look(), HighscoreChapterWidget::Look::spinner);
    waiting.setLeaderboard(list);
    EXPECT_EQ(waiting.look(), HighscoreChapterWidget::Look::pictures);
    EXPECT_EQ(waiting.ownRankText(), "2");
}

TEST_F(LevelRowTest, ASignedOutTapOpensTheSignUpPage)
{
    const Course course = loadCourse();
    // The local name hides the fixture's row() method, which builds a different widget.
    auto* row = new HighscoreChapterWidget(course, model->chapters()[0], ChapterLevel::basic, std::nullopt, nullptr, host);
    row->show();
    row->tap();
    advance(400);
    ASSERT_EQ(tabs->depth(), 2);
    EXPECT_NE(qobject_cast<CreateAccountScreen*>(tabs->current()->page()), nullptr);
}

// Taps the same row twice: once with a reply that opens the sheet, then with a failing one. The
// row has to leave its busy state both times, or it could not be tapped again.
TEST_F(LevelRowTest, AVerifiedTapOpensTheStatisticsOrShowsTheError)
{
    const Course course = loadCourse();
    signInVerified();
    auto* row = new HighscoreChapterWidget(course, model->chapters()[0], ChapterLevel::basic, entries(2), user.get(), host);
    row->resize(343, 55);
    row->show();
    row->tap();
    EXPECT_TRUE(row->busy());
    // Each poll also moves the scheduler by 16 ms, so work that waits on scheduler time goes on
    // while the reply is under way.
    ASSERT_TRUE(waitFor([&] {
        advance(16);
        return tabs->depth() == 2;
    }));
    advance(400);
    // Searched for below the page, as the route's page need not be the sheet itself.
    auto* sheet = tabs->current()->page()->findChild<ChapterStatisticsScreen*>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->selectedTab(), 0);
    sheet->selectTab(1);
    saveArtefact(grab(&window), "chapter-statistics-best.png");
    sheet->selectTab(0);
    advance(50);
    saveArtefact(grab(&window), "chapter-statistics.png");
    tabs->pop();
    // The second tap must wait for this: the row stays busy past the opening of the sheet and is
    // expected to be free again once the sheet is popped.
    ASSERT_TRUE(waitFor([&] { advance(16); return !row->busy(); }));

    // Set up for one request, so it hits the next load of this chapter and is then used up. The
    // tap must end in a toast, with the column still at depth 1.
    server->armFault({ { "path", "/tracking/chapter/51/0" }, { "kind", "status" }, { "status", 500 }, { "code", "x" }, { "times", 1 } });
    row->tap();
    ASSERT_TRUE(waitFor([&] { return !row->busy(); }));
    advance(50);
    const auto toasts = tabs->findChildren<TambrixToastWidget*>();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(tabs->depth(), 1);
}

// A file of 1000 bytes is refused and one of 5000 is played, so the limit lies somewhere between
// them. A refusal must also reset the loading index in samples, which is state outside the widget.
TEST_F(LevelRowTest, AShortPreviewEndsTheLoadingWithAToast)
{
    const Course course = loadCourse();
    CoursePageHooks::shared().previewFile = [](QString) -> QCoro::Task<QByteArray> { co_return QByteArray(1000, 'x'); };
    auto* preview = new ChapterSongPreview(model->chapters()[0], *samples, host);
    preview->resize(168, 34);
    preview->show();
    EXPECT_EQ(preview->shownText(), "Preview");
    preview->press();
    advance(50);
    EXPECT_EQ(preview->look(), ChapterSongPreview::Look::idle);
    EXPECT_FALSE(samples->loadingIndex().has_value());
    EXPECT_FALSE(tabs->findChildren<TambrixToastWidget*>().empty());

    // A full preview plays after a second, unless it was ended meanwhile.
    CoursePageHooks::shared().previewFile = [](QString) -> QCoro::Task<QByteArray> { co_return QByteArray(5000, 'x'); };
    preview->press();
    // 50 ms after the press the one-second wait is still running, hence the loading look; the next
    // 1000 ms carry it past the end. The press after that stops the playing preview.
    advance(50);
    EXPECT_EQ(preview->look(), ChapterSongPreview::Look::loading);
    advance(1000);
    EXPECT_EQ(preview->look(), ChapterSongPreview::Look::playing);
    preview->press();
    EXPECT_EQ(preview->look(), ChapterSongPreview::Look::idle);
}

TEST_F(LevelRowTest, PodiumAndColumnsForShortAndLongLeaderboards)
{
    struct Case
    {
        int count;
        std::array<bool, 3> filled;
        bool emptyText;
        int middleRows;
        bool dots;
        int lastRows;
    };
    // The first three entries go to the podium and up to twelve more to the first column. With 15
    // entries that is 3 + 12 and nothing is left over; with 16 the dots appear and p16 gets a row
    // of its own in the second column. Two entries leave the third place empty.
    for (const Case& c : { Case { 0, { false, false, false }, true, 0, false, 0 }, Case { 2, { true, true, false }, false, 0, false, 0 },
             Case { 15, { true, true, true }, false, 12, false, 0 }, Case { 16, { true, true, true }, false, 12, true, 1 } })
    {
        HighscoreWidget board(entries(c.count), host);
        const auto podium = board.podium();
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(podium[i].has_value(), c.filled[i]) << c.count << " place " << i;
        if (c.count >= 2)
        {
            // The podium is stored in the order it stands in, with second place on the left: index
            // 0 is p2 and index 1 is the winner, p1.
            EXPECT_EQ(podium[0]->profile.username, "p2");
            EXPECT_EQ(podium[1]->profile.username, "p1");
        }
        EXPECT_EQ(board.emptyTextShown(), c.emptyText);
        EXPECT_EQ(board.firstColumn()->rowCount(), c.middleRows);
        EXPECT_EQ(board.dotsShown(), c.dots);
        EXPECT_EQ(board.secondColumn()->rowCount(), c.lastRows);
    }
    // A dense position from 100 on widens its column.
    EXPECT_EQ(HighscoreColumn::positionWidthFor(99), HighscoreColumn::positionWidth);
    EXPECT_EQ(HighscoreColumn::positionWidthFor(100), HighscoreColumn::widePositionWidth);
}

// The ratio is 8 / (8 + 1 + 1) = 0.8. The 5 misplayed notes stay out of it, as 8 / 15 would be
// about 0.53, but they do appear as the last of the six items. The streak is listed first and does
// not count either.
TEST(AttemptStatisticsTest, TimingRatioAndDynamicsOfAnAttempt)
{
    TrackingDetailsResponse details;
    details.perfectNotes = 8;
    details.earlyNotes = 1;
    details.lateNotes = 1;
    details.missedNotes = 0;
    details.misplayedNotes = 5;
    details.streakNotes = 30;
    const auto timing = AttemptStatistics::timing(details);
    ASSERT_TRUE(timing.has_value());
    EXPECT_DOUBLE_EQ(timing->noteRatio, 0.8);
    ASSERT_EQ(timing->items.size(), 6u);
    EXPECT_EQ(timing->items[0].type, SummaryTimingAccuracyType::streak);
    EXPECT_EQ(timing->items[5].value, 5);
    // With all counts at zero the ratio must be 0, not the result of 0 / 0. Missing details are a
    // different case and give no timing at all.
    EXPECT_DOUBLE_EQ(AttemptStatistics::timing(TrackingDetailsResponse {})->noteRatio, 0.0);
    EXPECT_FALSE(AttemptStatistics::timing(std::nullopt).has_value());

    TrackingItemResponse none;
    // A consistency without any notes behind it does not count as measured, so the 0.9 has no
    // effect and the total stays 0.
    none.dynamicConsistencyHands = 0.9;
    const auto quiet = AttemptStatistics::dynamics(none);
    EXPECT_EQ(quiet.total, 0.0);
    EXPECT_FALSE(quiet.hands.measured);
    EXPECT_FALSE(quiet.feet.measured);
    TrackingItemResponse both;
    both.dynamicConsistencyHands = 0.8;
    both.totalNotesHands = 90;
    both.dynamicConsistencyFeet = 0.4;
    both.totalNotesFeet = 30;
    // Hands and feet are weighted by their notes: (0.8 * 90 + 0.4 * 30) / 120 = 84 / 120 = 0.7. A
    // plain average would give 0.6.
    EXPECT_DOUBLE_EQ(AttemptStatistics::dynamics(both).total, 0.7);
}

// With a height of 812, an anchor at y 600 puts the bubble above, with a gap of 812 - 600 - 40 =
// 172. An anchor at y 200 puts it below, with a gap of 190, ten less than the anchor's y. The
// arrow sits 2 to the left of the anchor's x.
TEST(ChapterStatisticsScreenTest, ABubbleGoesAboveALowAnchorAndBelowAHighOne)
{
    const auto low = ChapterStatisticsScreen::bubblePlacement(QPointF(100, 600), 812);
    EXPECT_TRUE(low.above);
    EXPECT_DOUBLE_EQ(low.gap, 812 - 600 - 40);
    EXPECT_DOUBLE_EQ(low.arrowX, 98);
    const auto high = ChapterStatisticsScreen::bubblePlacement(QPointF(100, 200), 812);
    EXPECT_FALSE(high.above);
    EXPECT_DOUBLE_EQ(high.gap, 190);
}

TEST_F(LevelRowTest, TheAccountPageTakesTapsOnlyWhileTheSignUpIsOpen)
{
    bool verified = false;
    // The callback reads the local by reference, so changing verified in the middle of the test is
    // what the page sees when it next asks.
    auto* account = new TutorialCreateAccountScreen(root, [&verified] { return verified; });
    root->push(new PageRoute(account, true));
    advance(400);
    const QPoint centre = account->innerLayer()->geometry().center();
    const auto layerTakes = [&] {
        // childAt() passes over hidden widgets and those transparent for mouse events, so it tells
        // where a tap would land. It returns the deepest child, hence the ancestor check, and null
        // where there is none.
        QWidget* hit = account->childAt(centre);
        return hit != nullptr && (hit == account->innerLayer() || account->innerLayer()->isAncestorOf(hit));
    };
    EXPECT_FALSE(account->isActive());
    EXPECT_FALSE(layerTakes());
    saveArtefact(grab(&window), "tutorial-create-account.png");

    // Cancelled sign-up: back at the inner root, the sheet takes taps again.
    account->createAccount();
    advance(400);
    EXPECT_TRUE(account->isActive());
    EXPECT_TRUE(layerTakes());
    ASSERT_EQ(account->innerNavigator()->depth(), 2);
    account->innerNavigator()->pop();
    advance(400);
    EXPECT_FALSE(account->isActive());
    EXPECT_EQ(root->current()->page(), account);

    // A verified sign-up replaces the page by the device connection page.
    account->createAccount();
    advance(400);
    verified = true;
    // The same pop as in the cancelled case; verified alone now makes the difference between
    // staying on the page and moving on.
    account->innerNavigator()->pop();
    advance(800);
    ASSERT_NE(root->current(), nullptr);
    EXPECT_NE(qobject_cast<ConnectDeviceScreen*>(root->current()->page()), nullptr);
}

TEST_F(LevelRowTest, ALogInInPlaceOfTheSignUpMovesOnOnceItIsDone)
{
    bool verified = false;
    auto* account = new TutorialCreateAccountScreen(root, [&verified] { return verified; });
    root->push(new PageRoute(account, true));
    advance(400);
    account->createAccount();
    advance(400);
    ASSERT_EQ(account->innerNavigator()->depth(), 2);

    // "Have an account? Log In": the log-in page takes the sign-up page's place; the user logs in there.
    auto* logIn = new QLabel("log in");
    // Replacing ends the sign-up page's route although the user has not come back to the inner
    // root. The account page must not take that for a finished or cancelled sign-up, so it has to
    // stay current until the log-in page is popped as well.
    TambrixNavigator::push(account->innerNavigator()->current()->page(), logIn, { .replace = true, .showModal = true });
    advance(800);
    EXPECT_EQ(root->current()->page(), account) << "the hand-over is no end of the road";
    verified = true;
    account->innerNavigator()->pop();
    advance(800);
    ASSERT_NE(root->current(), nullptr);
    EXPECT_NE(qobject_cast<ConnectDeviceScreen*>(root->current()->page()), nullptr);
}

TEST_F(LevelRowTest, TheInfoSheetNamesTheChapterByItsPositionAndShowsItsFacts)
{
    loadCourse();
    // The position passed in, 0, makes the title "Chapter 1", although this is the fifth chapter
    // in the model; "Chapter 5" is expected among the sheet's texts instead.
    auto* sheet = new ChapterInfoScreen(model->chapters()[4], 0, host, {});
    PushOptions options;
    options.showFormSheetModal = true;
    options.showModal = true;
    TambrixNavigator::push(host, sheet, options);
    advance(500);
    EXPECT_EQ(sheet->scaffold()->titleLabel()->text(), "Chapter 1");
    const QStringList texts = sheet->texts();
    EXPECT_TRUE(texts.contains("Far Away"));
    EXPECT_TRUE(texts.contains("Tempo: 120 BPM"));
    EXPECT_TRUE(texts.contains("What you will learn:"));
    EXPECT_TRUE(texts.contains("Chapter 5"));
    saveArtefact(grab(&window), "chapter-info.png");
    // Done closes the sheet on the opener's navigator.
    sheet->scaffold()->trailingItem()->click();
    advance(500);
    EXPECT_EQ(tabs->depth(), 1);
}

// Runs the refusal of a short file through SongApiService and the sender instead of a canned byte
// array, so the requested path and the number of downloads are checked too.
TEST_F(LevelRowTest, TheDoublesShortPreviewIsNoSong)
{
    loadCourse();
    FakeHostDownloads downloads;
    // Built on the downloads object, so it is declared after it and destroyed before it. The hook
    // below keeps a reference to this local, so it must not be called once the test has ended.
    TambrixInteropSender sender(downloads.applicationSide());
    CoursePageHooks::shared().previewFile = [&sender](QString path) { return SongApiService::getPreviewFile(sender, std::move(path)); };
    // Chapter 56's preview is 1000 bytes.
    auto* preview = new ChapterSongPreview(model->chapters()[5], *samples, host);
    preview->resize(168, 34);
    preview->show();
    preview->press();
    // An idle preview would meet this condition as well, so the wait relies on press() entering
    // the loading look at once. The download count below confirms that a request was really made.
    ASSERT_TRUE(waitFor([&] { return preview->look() != ChapterSongPreview::Look::loading; }));
    advance(16);
    EXPECT_EQ(downloads.downloads, 1);
    EXPECT_TRUE(downloads.lastUrl.endsWith("/courses/5/chapters/56/preview"));
    EXPECT_EQ(preview->look(), ChapterSongPreview::Look::idle);
    EXPECT_FALSE(tabs->findChildren<TambrixToastWidget*>().empty());
}

// Digits must all take the same width, or a right-aligned countdown would jitter as it runs.
// "-0:11" is therefore as wide as "-0:18", while "-10:00" has a digit more and is wider.
TEST(TabularFiguresTest, APreviewCountdownKeepsItsWidthWhileItsDigitsChange)
{
    const QFont font = Theme::text(Theme::TextRole::bodyMedium).heavier().font();
    const TabularFigures figures(font);
    const qreal width = figures.width(QStringLiteral("-0:18"));
    for (const char* time : { "-0:11", "-0:00", "-1:47", "-0:08" })
        EXPECT_DOUBLE_EQ(figures.width(QString::fromLatin1(time)), width) << time;
    EXPECT_GT(figures.width(QStringLiteral("-10:00")), width);

    // Right-aligned, the line ends at the box's edge.
    QImage canvas(200, 30, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without the fill the search for ink below would find
    // garbage.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setPen(Qt::black);
    figures.draw(painter, QRectF(0, 0, 200, 30), QStringLiteral("-0:18"), Qt::AlignRight);
    painter.end();
    // Starts at the canvas width, so a blank image fails the upper bound below.
    int leftmostInk = 200;
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 30; ++y)
            if (qAlpha(canvas.pixel(x, y)) > 0)
                leftmostInk = std::min(leftmostInk, x);
    // For a width of 40 the ink must start at 159 or later, with one pixel of slack for rounding,
    // and before 180. Text aligned to the left or centred would start too early.
    EXPECT_GE(leftmostInk, int(200 - width) - 1);
    EXPECT_LT(leftmostInk, 200 - int(width / 2));
}

// The leaderboard, short and long, and a chapter's info sheet in the tab column at both window sizes and in
// three languages.
TEST_F(LevelRowTest, TheLeaderboardAndTheInfoSheetFitTheColumn)
{
    const Course course = loadCourse();
    const auto settled = [this] { advance(500); };
    tambrix::test::checkLayouts({
        { "leaderboard-short", [](QWidget* column) { return new HighscoreWidget(entries(2), column); }, settled, true },
        { "leaderboard-long", [](QWidget* column) { return new HighscoreWidget(entries(16), column); }, settled, true },
        { "chapter-info",
            [this](QWidget* column) {
                auto* sheet = new ChapterInfoScreen(model->chapters()[4], 0, column, {});
                // Elsewhere a navigator places the sheet on a page; here it is checked without a
                // route, so it is made a child of the column directly.
                sheet->setParent(column);
                return sheet;
            },
            settled, true },
        { "level-row-loading",
            [&](QWidget* column) {
                auto* page = new QWidget(column);
                auto* rows = new QVBoxLayout(page);
                rows->setContentsMargins(16, 16, 16, 16);
                rows->addWidget(new ChapterLevelWidget(course, model->chapters()[0], ChapterLevel::basic, std::nullopt,
                    { loading.get(), user.get(), settings.get() }, page));
                // Takes up the spare height, so the row is not stretched to fill the page.
                rows->addStretch(1);
                return page;
            },
            [this] {
                // The loading state is shared with the fixture rather than owned by the row, so it
                // is set here, after the row has been built to follow it.
                loading->startHighwayLoading();
                loading->setFileCount(3);
                loading->drumKitSet();
                loading->updateDownloadProgress(0.5);
                advance(300);
            },
            true },
    });
}

// A level's statistics sheet in the tab column on each of its three tabs (the leaderboard, the best and the
// latest attempt with their graph, timing and dynamics panels), at both window sizes and in three languages.
TEST_F(LevelRowTest, TheStatisticsSheetFitsTheColumnOnEveryTab)
{
    // The feet are kept 0.1 below the hands so that the two show different values, and 150 + 30
    // adds up to the 180 notes in total.
    const auto attempt = [](double timing, double hands, qint64 perfect) {
        TrackingResponse run;
        run.overall.timingAccuracy = timing;
        run.overall.dynamicConsistencyHands = hands;
        run.overall.dynamicConsistencyFeet = hands - 0.1;
        run.overall.totalNotes = 180;
        run.overall.totalNotesHands = 150;
        run.overall.totalNotesFeet = 30;
        run.details = TrackingDetailsResponse { .streakNotes = 64, .perfectNotes = perfect, .earlyNotes = 21, .lateNotes = 17,
            .missedNotes = 9, .misplayedNotes = 4 };
        return run;
    };
    const TrackingChapterResponse tracking { .latest = attempt(0.71, 0.64, 120), .best = attempt(0.93, 0.88, 151) };
    std::vector<ChapterProgressResponse> progress;
    // Six points a day apart, all rising: the last has a consistency of 0.85, a timing of 0.9 and
    // a score of 85, so the ratios stay below 1.
    for (int day = 0; day < 6; ++day)
        progress.push_back({ .dynamicConsistency = 0.5 + 0.07 * day, .timingAccuracy = 0.4 + 0.1 * day, .score = 40.0 + 9 * day,
            .timestamp = 1798000000 + 86400 * day });
    std::vector<tambrix::test::LayoutPage> pages;
    const char* names[] = { "chapter-statistics-leaderboard", "chapter-statistics-best", "chapter-statistics-latest" };
    for (int tab = 0; tab < 3; ++tab)
    {
        // The builder and the settling step are separate lambdas that need the same sheet, so they
        // share one slot: the builder fills it and the step reads it. The QPointer turns null when
        // a sheet is deleted, so the slot does not keep a dangling pointer.
        auto sheet = std::make_shared<QPointer<ChapterStatisticsScreen>>();
        pages.push_back({ QString::fromLatin1(names[tab]),
            // Opened from within the column, so it takes the cell's language as the level row's window gives it.
            [sheet, tracking, progress](QWidget* column) {
                *sheet = new ChapterStatisticsScreen(column, tracking, entries(8), progress);
                return sheet->data();
            },
            [this, sheet, tab] {
                (*sheet)->selectTab(tab);
                advance(SummaryTimingWidget::startDelayMs + SummaryTimingWidget::animationMs + 200); // the bars have grown
            },
            true });
    }
    tambrix::test::checkLayouts(pages);
}
