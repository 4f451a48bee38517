/*
 * Shows the courses tab in a window and checks its cards, covers, news badges, sheet-music switch
 * and the ways into a course. The screen reads a CourseModel that the account server's double
 * fills; a click on a card ends in the openCoursePage hook, which SetUp replaces with one that
 * notes the course id. Two clocks are at work: answers arrive in real time while timers follow the
 * scheduler, so waitFor and settle move both. What a test wants in the model or in the one-shot
 * flags before the page appears has to be there before show().
 */
#include "ApiTestFixture.h"
#include "LocalizationScope.h"
#include "RequestsInFlight.h"
#include "models/provider/CourseModel.h"
#include "screens/courses/CourseHooks.h"
#include "screens/courses/CoursesScreen.h"
#include "services/api/services/CoursesApiService.h"
#include "services/database/CoursesDatabaseService.h"
#include "services/database/DatabaseHandler.h"
#include "utils/images/NetworkImageCache.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/PageRoute.h"
#include "utils/styles/Theme.h"
#include "widgets/TambrixToastWidget.h"
#include "widgets/courses/CourseProgressWidget.h"
#include "widgets/courses/SheetMusicRowWidget.h"
#include "widgets/elements/StyledText.h"
#include "widgets/elements/TambrixSegmentedControl.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>

namespace {

// Takes in hidden texts too and lists the StyledText ones before the labels, so callers look for a
// text in it and don't rely on its order.
QStringList textsBelow(const QWidget* root)
{
    QStringList texts;
    for (const StyledText* text : root->findChildren<StyledText*>())
        texts << text->text();
    for (const QLabel* label : root->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

// Both events are delivered before this returns, so a test can check at once what the click
// changed, without a turn of the event loop.
void click(QWidget* widget, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

} // namespace

// The courses tab in a window of its own, its model fed by the account server's double.
class CoursesScreenTest : public ApiTestFixture
{
protected:
    void SetUp() override
    {
        ApiTestFixture::SetUp();
        Theme::registerFonts();
        // From here on timers and animations use this scheduler; they stand still until settle
        // advances it.
        Scheduler::setShared(&scheduler);
        openDatabase();
        ASSERT_TRUE(imageFolder.isValid());
        NetworkImageCache::install(std::make_unique<NetworkImageCache>(NetworkImageCache::Options { imageFolder.path(), {} }));
        CourseHooks::reset();
        // Stands in for the course page: it notes the id and the number of tooltips and finishes
        // at once, so `opened` keeps the order in which courses were opened.
        CourseHooks::shared().openCoursePage = [this](QWidget*, Course course, std::vector<Tooltip> tooltips) -> QCoro::Task<> {
            opened.push_back(course.id);
            openedTooltips = tooltips.size();
            co_return;
        };
        model = std::make_unique<CourseModel>(settings.get());
        window.resize(375, 812);
        // Owned by the window and placed above the navigator, so the pages in it find the English
        // texts.
        new LocalizationScope(&window, { "en-US" });
        navigator = new Navigator(&window);
        navigator->resize(375, 812);
    }
    void TearDown() override
    {
        // The screen holds a plain pointer to the model, so the pages have to go before the model
        // does.
        delete navigator;
        QApplication::processEvents();
        tambrix::test::finishRequestsInFlight(server.get()); // their ends still reach the model and the caches
        model.reset();
        CourseHooks::reset();
        NetworkImageCache::install(nullptr);
        Scheduler::setShared(nullptr);
        DatabaseHandler::close();
        ApiTestFixture::TearDown();
    }

    CoursesScreen* show()
    {
        // The screen gets the addresses of the two flags and clears them itself, which is how a
        // test sees that a request was consumed.
        screen = new CoursesScreen({ model.get(), nullptr, nullptr, { &openTutorial, &open31 } }, navigator);
        navigator->push(new PageRoute(screen));
        window.show();
        return screen;
    }
    // Each round handles waiting events and moves application time by 20 ms: the default of ten
    // rounds makes 200 ms, thirty make 600 ms.
    void settle(int rounds = 10)
    {
        for (int i = 0; i < rounds; ++i)
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            scheduler.advance(std::chrono::milliseconds(20));
        }
    }
    // Network answers arrive in real time; application time moves with them.
    bool waitFor(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        // Gives up after ten real seconds; the condition is asked once more at the end, so a
        // timeout comes back as false.
        while (!done() && timer.elapsed() < 10000)
        {
            settle(1);
            QThread::msleep(2);
        }
        return done();
    }
    QStringList titles() const
    {
        QStringList list;
        for (const CourseCard* card : screen->cards())
            list << (card->course() ? card->course()->title : QString("placeholder"));
        return list;
    }
    CourseCard* card(const QString& title) const
    {
        // Null until the list holds that title, so tests load the courses before they ask for a
        // card.
        for (CourseCard* card : screen->cards())
            if (card->course() && card->course()->title == title)
                return card;
        return nullptr;
    }

    QTemporaryDir imageFolder;
    std::unique_ptr<CourseModel> model;
    QWidget window;
    Navigator* navigator = nullptr;
    CoursesScreen* screen = nullptr;
    bool openTutorial = false;
    bool open31 = false;
    std::vector<int> opened;
    size_t openedTooltips = 0;
};

TEST_F(CoursesScreenTest, ListsCoursesByLevelWithoutEmptyOnesAndHidesTheTutorialUnderSheetMusic)
{
    show();
    EXPECT_EQ(titles(), QStringList(4, "placeholder")) << "four placeholders while there are no courses";
    ASSERT_TRUE(waitFor([&] { return !model->courses().empty() && !model->tooltips().empty(); })) << "the page fetches both lists";
    EXPECT_EQ(titles(), (QStringList { "Welcome Tour", "First Grooves", "Fill Workshop", "Metal Basics", "Finger Drumming" }))
        << "level order; the course without chapters is left out";
    EXPECT_EQ(card("First Grooves")->findChild<CourseProgressWidget*>()->texts(),
        (QStringList { "2 Chapters", "4 / 16", "1 / 2", "1 / 3" }));
    EXPECT_EQ(card("Metal Basics")->findChild<CourseProgressWidget*>()->texts()[0], "1 Chapter");

    QDir().mkpath("artefacts");
    // Creates the header map the covers wait for; until then the cards send no image request.
    run(ApiClient::instance().getTokenHeaders());
    ASSERT_TRUE(waitFor([&] { return card("Welcome Tour")->showsCover(); })) << "covers once the token header map is set";
    window.grab().save("artefacts/courses-tab.png");

    TambrixSegmentedControl* segments = screen->sheetMusicRow()->control();
    // The control has two halves, so three quarters of its width is the middle of the right one: x
    // = 150 in a control 200 wide, and x = 50 for the left one further down.
    click(segments, QPoint(segments->width() * 3 / 4, segments->height() / 2));
    settle();
    EXPECT_TRUE(model->sheetMusicEnabled());
    EXPECT_EQ(settings->getBool(CourseModel::sheetMusicKey), true);
    EXPECT_EQ(titles().first(), "First Grooves") << "no tutorial card under sheet music";
    click(segments, QPoint(segments->width() * 3 / 4, segments->height() / 2));
    settle();
    EXPECT_TRUE(model->sheetMusicEnabled()) << "the selected segment changes nothing";
    click(segments, QPoint(segments->width() / 4, segments->height() / 2));
    settle();
    EXPECT_EQ(titles().first(), "Welcome Tour");
}

TEST_F(CoursesScreenTest, NewsBadgeFromOneCharacter)
{
    run(CoursesApiService::getCourses(*model));
    show();
    settle();
    // Looks for one pixel of exactly the theme's orange near the card's top right corner. On a
    // card 300 wide that is x from 240 to 283 and y from 16 to 39; blended edge pixels don't
    // count.
    const auto orangeInBadgeCorner = [&](const QString& title) {
        const QImage shot = card(title)->grab().toImage();
        for (int x = shot.width() - 60; x < shot.width() - 16; ++x)
            for (int y = 16; y < 40; ++y)
                if (shot.pixel(x, y) == Theme::orange.rgb())
                    return true;
        return false;
    };
    EXPECT_TRUE(orangeInBadgeCorner("Metal Basics")) << "\"!\" is news";
    EXPECT_FALSE(orangeInBadgeCorner("Finger Drumming")) << "empty news shows nothing";
    EXPECT_FALSE(orangeInBadgeCorner("First Grooves")) << "no news";
}

TEST_F(CoursesScreenTest, CoverWaitsForTheTokenHeaderMap)
{
    run(CoursesApiService::getCourses(*model));
    server->clearJournal();
    show();
    // 600 ms of application time, enough turns for a cover request to show up in the journal if
    // the card sent one too early.
    settle(30);
    EXPECT_FALSE(card("Fill Workshop")->showsCover());
    EXPECT_TRUE(server->requestsTo("GET", "/courses/2/image").empty()) << "no request before the map exists";
    EXPECT_EQ(card("Fill Workshop")->grab().toImage().pixel(5, 100), CourseCard::loadingImageColour.rgb());

    run(ApiClient::instance().getTokenHeaders());
    ASSERT_TRUE(waitFor([&] { return card("Fill Workshop")->showsCover(); }));
}

TEST_F(CoursesScreenTest, StoredChaptersOpenWithoutRequestOrOverlay)
{
    run(CoursesApiService::getCourses(*model));
    // This puts the chapters of course 1 into the database, and they are what lets the click below
    // do without a request.
    run(CoursesApiService::getCourse(1));
    run(CoursesApiService::getTooltips(*model));
    server->clearJournal();
    show();
    settle();
    CourseCard* grooves = card("First Grooves");
    click(grooves, QPoint(50, 50));
    // Checked before the event loop turns, so even a brief overlay would be noticed.
    EXPECT_FALSE(grooves->isLoading());
    settle();
    EXPECT_EQ(opened, std::vector<int> { 1 });
    EXPECT_EQ(openedTooltips, 5u);
    EXPECT_EQ(model->chapters().size(), 2u);
    EXPECT_TRUE(server->requestsTo("GET", "/courses/1").empty());
}

TEST_F(CoursesScreenTest, UnstoredCourseIsFetchedUnderTheOverlay)
{
    run(CoursesApiService::getCourses(*model));
    show();
    CourseCard* fills = card("Fill Workshop");
    // Only the course list is loaded here, not the chapters of course 2, so the click has to fetch
    // them.
    click(fills, QPoint(50, 50));
    EXPECT_TRUE(fills->isLoading());
    click(fills, QPoint(50, 50)); // ignored while loading
    ASSERT_TRUE(waitFor([&] { return !opened.empty(); }));
    EXPECT_FALSE(fills->isLoading());
    EXPECT_EQ(opened, std::vector<int> { 2 });
    // Counts both clicks: a second one that got through would have sent a second request.
    EXPECT_EQ(server->requestsTo("GET", "/courses/2").size(), 1u);
    EXPECT_EQ(model->chapters().size(), 1u);
}

TEST_F(CoursesScreenTest, AFailedFetchSaysWhatHappened)
{
    // Offline only when no answer came; a server that answered with an error, or not with a course, is not
    // a lost network.
    struct Case
    {
        const char* name;
        AccountServerProcess::Json fault;
        const char* toast;
    };
    const Case cases[] = {
        { "no answer", { { "kind", "drop" } }, "You are offline. Internet connection is required to download the chapter." },
        { "server error", { { "kind", "status" }, { "status", 500 }, { "code", "internal-error" } }, "Something went wrong, please try again later" },
        { "HTML answer", { { "kind", "malformed" }, { "status", 200 }, { "body", "<html>portal</html>" } }, "Something went wrong, please try again later" },
    };
    run(CoursesApiService::getCourses(*model));
    show();
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Toasts of the row before would end the wait below at once and hide a missing one.
        for (TambrixToastWidget* toast : navigator->findChildren<TambrixToastWidget*>())
            delete toast;
        AccountServerProcess::Json fault = test.fault;
        // The rows name only the kind of failure; path and method are added to a copy. The count
        // is -1 instead of 1, so the fault is taken away by clearFaults at the end of the row.
        fault.update({ { "path", "/courses/2" }, { "method", "GET" }, { "times", -1 } });
        server->armFault(fault);
        CourseCard* fills = card("Fill Workshop");
        click(fills, QPoint(50, 50));
        ASSERT_TRUE(waitFor([&] { return !navigator->findChildren<TambrixToastWidget*>().isEmpty(); }));
        EXPECT_TRUE(textsBelow(navigator).contains(test.toast)) << textsBelow(navigator).join(" | ").toStdString();
        // The overlay has to go after a failure as well, since a loading card ignores clicks and
        // the next row clicks this same card.
        EXPECT_FALSE(fills->isLoading());
        EXPECT_TRUE(opened.empty());
        server->clearFaults();
    }
}

TEST_F(CoursesScreenTest, OneShotRequestsOpenTheirCourseOnce)
{
    run(CoursesApiService::getCourses(*model));
    openTutorial = true;
    open31 = true;
    show();
    ASSERT_TRUE(waitFor([&] { return opened.size() == 2; }));
    std::sort(opened.begin(), opened.end()); // both fetch their chapters: either may arrive first
    EXPECT_EQ(opened, (std::vector<int> { 3, 31 }));
    EXPECT_FALSE(openTutorial);
    EXPECT_FALSE(open31);
    // Makes the screen look at the model again, the moment at which a flag still set would open
    // its course a second time.
    model->notifyListeners();
    settle(30);
    EXPECT_EQ(opened.size(), 2u) << "consumed once";
}
