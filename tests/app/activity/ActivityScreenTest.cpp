// The activity page offscreen against the account server's double: the week and day views of the user's
// own statistics and a student's week, the header's steps and the right arrow, the cards each period shows.
#include "LayoutCheck.h"
#include "TestOutputFolder.h"
#include "ApiTestFixture.h"
#include "PhotoFixtures.h"

#include "LocalizationScope.h"
#include "models/provider/ActivityModel.h"
#include "models/provider/Providers.h"
#include "models/provider/UserModel.h"
#include "screens/activity/ActivityScreen.h"
#include "services/analytics/AnalyticsSink.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/PageRoute.h"
#include "utils/styles/Theme.h"
#include "widgets/activity/ActivityAchievementItem.h"
#include "widgets/activity/ActivityAchievementWidget.h"
#include "widgets/activity/ActivityHeaderWidget.h"
#include "widgets/activity/ActivityListWidget.h"
#include "widgets/activity/ActivityNoDataWidget.h"
#include "widgets/activity/ActivityStreakWidget.h"
#include "widgets/activity/ActivityTooltipPlacement.h"
#include "widgets/activity/ActivityWidget.h"
#include "widgets/PageScaffold.h"
#include "widgets/elements/ImageButton.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/summary/DynamicConsistencyGraph.h"
#include "widgets/summary/SummaryDynamicConsistencyWidget.h"
#include "ActivityTestZone.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QElapsedTimer>
#include <QTest>

#include <cmath>
#include <numbers>

using tambrix::test::nearColour;

namespace {


// Keeps events in the order they were logged, so the tests read the first with at(0) and the
// latest with back().
class RecordingSink : public AnalyticsSink
{
public:
    void logEvent(const QString& name, const AnalyticsParameters& parameters) override { events.push_back({ name, parameters }); }
    std::vector<std::pair<QString, AnalyticsParameters>> events;
};

User verifiedUser()
{
    User user;
    user.id = 1;
    user.email = QStringLiteral("demo@tambrix.example");
    user.verified = 1;
    return user;
}

} // namespace

// Puts a signed-in user, a hand-driven clock and scheduler and a real window around the page, and
// talks to the server double of the base fixture. A test usually opens a page with open(), which
// returns once the answer is in and the animations rest, and calls waitForAnswer() again after
// each action that asks for new data.
class ActivityScreenTest : public ApiTestFixture
{
protected:
    void SetUp() override
    {
        ApiTestFixture::SetUp();
        signIn();
        Theme::registerFonts();
        // Animations and delays on the shared scheduler move only when a test advances it, so they
        // do not depend on the machine's speed.
        Scheduler::setShared(&scheduler);
        Clock::setShared(&manualClock);
        auto sink = std::make_unique<RecordingSink>();
        // The raw pointer is taken before ownership moves to the installed sink and may be used
        // only until TearDown removes that sink.
        analytics = sink.get();
        AnalyticsSink::install(std::move(sink));
        auto providers = std::make_unique<Providers>();
        providers->provide(std::make_unique<UserModel>(verifiedUser()));
        Providers::install(std::move(providers));

        window.resize(420, 1500);
        scope = new LocalizationScope(&window, { "en-US" });
        AppLocalization::setApplicationRoot(&window);
        navigator = new Navigator(&window);
        navigator->resize(window.size());
        // The key is a reference to a shared pointer, so it must be cleared again once the
        // navigator is deleted.
        NavigatorKeys::applicationKey() = navigator;
        window.show();
    }

    // Undoes SetUp roughly backwards. The order matters because pages may still use the shared
    // services while they close.
    void TearDown() override
    {
        // Deleted first, with the pages it holds, while providers, clock and scheduler are still
        // installed.
        delete navigator;
        QApplication::processEvents();
        NavigatorKeys::applicationKey() = nullptr;
        Providers::install(nullptr);
        AnalyticsSink::install(nullptr);
        // The clock is a member of this fixture, so a shared pointer left behind would dangle when
        // the next test starts.
        Clock::setShared(nullptr);
        Scheduler::setShared(nullptr);
        ApiTestFixture::TearDown();
    }

    // No fetch is given here, unlike in the model tests, so the requests go out to the server
    // double where they can be counted.
    std::unique_ptr<ActivityModel> modelFor(ActivityType type, std::optional<QString> student = std::nullopt)
    {
        ActivityModel::Services services;
        services.clock = &manualClock;
        services.zone = berlin;
        auto model = std::make_unique<ActivityModel>(1, std::move(student), std::move(services));
        // Choosing the type this way sends nothing: the week test finds exactly one request after
        // its page has opened.
        model->setActivityType(type);
        return model;
    }

    // The page takes the model over, so a test reaches it later through screen->model().
    ActivityScreen* open(std::unique_ptr<ActivityModel> model)
    {
        auto* screen = new ActivityScreen(std::move(model), navigator);
        navigator->push(new PageRoute(screen));
        waitForAnswer(*screen);
        return screen;
    }

    // Returns when the model holds an answer and the page has settled. An action that asks again
    // drops the old answer first, so calling this right after it waits for the new one.
    void waitForAnswer(ActivityScreen& screen)
    {
        bool done = false;
        // The signal also fires when an answer is dropped, so the flag takes the current state and
        // is not simply set to true.
        const QMetaObject::Connection c = QObject::connect(&screen.model(), &ActivityModel::changed, [&] { done = screen.model().trackingResponse().has_value(); });
        // Checked after connecting, so an answer that was already there counts and one arriving
        // from now on is not missed.
        done = screen.model().trackingResponse().has_value();
        QElapsedTimer timer;
        timer.start();
        // The answer travels in real time while delays in the page follow the scheduler, so each
        // round serves both. The 20 seconds are measured in real time.
        while (!done && timer.elapsed() < 20000)
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            scheduler.advance(std::chrono::milliseconds(20));
        }
        // The slot refers to a local variable and must not stay connected after this function
        // returns.
        QObject::disconnect(c);
        // A failed ASSERT leaves only this helper, skipping settle(); the calling test runs on.
        ASSERT_TRUE(done) << "no answer arrived";
        settle();
    }

    // Lets the bars grow to rest and the fades end.
    void settle()
    {
        // Forty steps of 50 ms make two seconds of scheduler time, in small steps so that
        // animations pass through their frames and work they post can run in between.
        for (int step = 0; step < 40; ++step)
        {
            scheduler.advance(std::chrono::milliseconds(50));
            QApplication::processEvents();
        }
        // Fades that run on Qt's own timers do not follow the scheduler and need real time.
        QTest::qWait(350);
        // Widgets given to deleteLater() are destroyed here, so a later findChild() does not come
        // across a replaced card.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Leaves the window at the new size, so checks made after it see the taller page.
    void screenshot(QWidget* screen, const QString& name)
    {
        ActivityListWidget* list = screen->findChild<ActivityListWidget*>();
        // The whole list, not only what the window shows.
        const int full = list != nullptr ? list->content()->sizeHint().height() + 200 : 0;
        // At least 900 high, and otherwise the content's height plus 200 for what surrounds the
        // list. A page without a list gets 900.
        window.resize(420, std::max(900, full));
        // The navigator is a plain child of the window without a layout, so it has to be resized
        // by hand.
        navigator->resize(window.size());
        settle();
        EXPECT_TRUE(screen->grab().save(tambrix::test::testOutputPath(name + ".png")));
    }

    // The same Sunday afternoon for the models and for the shared clock, so page and data agree on
    // what today is.
    ManualClock manualClock { QDateTime(QDate(2025, 1, 12), QTime(15, 0), berlin) };
    RecordingSink* analytics = nullptr;
    QWidget window;
    LocalizationScope* scope = nullptr;
    Navigator* navigator = nullptr;
};

TEST_F(ActivityScreenTest, AWeekShowsItsCardsAndStepsBack)
{
    ActivityScreen* screen = open(modelFor(ActivityType::week));
    ASSERT_EQ(analytics->events.at(0).first, "activity_tapped");
    EXPECT_EQ(analytics->events.at(0).second.value("signed_in"), QString("Yes"));
    const auto requests = server->requestsTo("GET", "/tracking/days");
    // Exactly one request shows that opening the page does not ask twice.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0]["target"].get<std::string>().find("timezone=Europe%2FBerlin&startOfWeekDay=1"), std::string::npos);

    ActivityListWidget* list = screen->content()->list();
    EXPECT_EQ(list->cardNames(),
        QStringList({ "activityStreak", "activityPlaytime", "activityTiming", "activityDynamics", "activityAchievements" }));
    auto* achievements = list->findChild<ActivityAchievementWidget*>();
    ASSERT_NE(achievements, nullptr);
    // Only days with an achievement get a heading, in the order of the week.
    EXPECT_EQ(achievements->dayHeadings(), QStringList({ "Mon, Jan 6", "Fri, Jan 10" }));
    ActivityHeaderWidget* header = screen->content()->header();
    EXPECT_EQ(header->periodText(), "Mon, Jan 6 - Sun, Jan 12");
    EXPECT_FALSE(header->nextEnabled());
    EXPECT_EQ(header->nextButton()->assetPath(), ActivityHeaderWidget::rightArrowDisabled);
    screenshot(screen, "activity-week");

    header->tapNext();
    // A disabled arrow must not merely look grey: tapping it sends no request.
    EXPECT_EQ(server->requestsTo("GET", "/tracking/days").size(), 1u) << "the right arrow does nothing this week";
    header->tapPrevious();
    // The event is logged by the tap itself, before any answer arrives.
    EXPECT_EQ(analytics->events.back().first, "activity_switched_interval");
    waitForAnswer(*screen);
    EXPECT_EQ(header->periodText(), "Mon, Dec 30 - Sun, Jan 5");
    // One week back is 5 January 15:00, and seven days on is 12 January 15:00, the clock's exact
    // time. The arrow needs that moment to lie strictly before now.
    EXPECT_FALSE(header->nextEnabled()) << "a week on lands exactly on now, which is not before it";
    // One minute in milliseconds is enough to put the next week's moment before now. The header
    // then has to be refreshed to take the new time into account.
    manualClock.advance(60 * 1000);
    header->refresh();
    EXPECT_TRUE(header->nextEnabled());
    EXPECT_EQ(header->nextButton()->assetPath(), ActivityHeaderWidget::rightArrow);
}

TEST_F(ActivityScreenTest, ADayShowsTheRunPanelsAndEveryKindOfAchievement)
{
    ActivityScreen* screen = open(modelFor(ActivityType::day));
    EXPECT_EQ(server->requestsTo("GET", "/tracking/days").at(0)["target"].get<std::string>().find("detailed=true") != std::string::npos, true);
    ActivityListWidget* list = screen->content()->list();
    // A day shows the summary panels for timing and dynamics in place of the two bar charts, which
    // need several intervals.
    EXPECT_EQ(list->cardNames(),
        QStringList({ "activityStreak", "activityPlaytime", "summaryTiming", "summaryDynamics", "activityAchievements" }));
    EXPECT_EQ(screen->content()->header()->periodText(), "Today, January 12");
    const auto items = list->findChild<ActivityAchievementWidget*>()->items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0]->title(), "First Grooves Chapter 1");
    EXPECT_EQ(items[0]->subtitle(), "Level: Beginner");
    EXPECT_EQ(items[0]->figure(), "tensionRods");
    EXPECT_EQ(items[1]->figure(), "drumHead");
    EXPECT_EQ(items[2]->title(), "First Grooves Completed");
    EXPECT_EQ(items[2]->subtitle(), "") << "drum keys have no subtitle";
    EXPECT_EQ(items[3]->figure(), "drumKeys") << "an unknown kind shows the keys box";
    // Sunday is the last marker of a Monday-first week, ringed as the selected day.
    auto* streak = list->findChild<ActivityStreakWidget*>();
    ASSERT_NE(streak, nullptr);
    // The markers are found by object name and come in weekday order, so index 0 is Monday the 6th
    // and index 6 Sunday the 12th.
    const QList<QWidget*> frames = streak->findChildren<QWidget*>("markerFrame");
    ASSERT_EQ(frames.size(), 7);
    EXPECT_TRUE(frames[6]->property("ringed").toBool());
    EXPECT_FALSE(frames[5]->property("ringed").toBool());
    // Monday has a streak and Wednesday none, so both images are covered.
    EXPECT_EQ(frames[0]->property("image").toString(), ActivityStreakWidget::streakImage);
    EXPECT_EQ(frames[2]->property("image").toString(), ActivityStreakWidget::emptyImage);
    screenshot(screen, "activity-day");

    // The drum head is drawn whole in the middle of its slot: the row's white shows only around it.
    const QImage drumRow = items[1]->grab().toImage();
    // The slot is found by name, so the check does not depend on where the row's layout puts it.
    const QWidget* slot = items[1]->findChild<QWidget*>("drumHeadSlot");
    ASSERT_NE(slot, nullptr);
    // The picture is of the whole row, so the slot's area has to be mapped into the row's
    // coordinates.
    const QRect slotArea(slot->mapTo(items[1], QPoint()), slot->size());
    // The share of pixels in an area that are not pure white. The loops include the last row and
    // column because QRect's bottom() and right() still lie inside the rectangle.
    const auto drawnIn = [&drumRow](const QRect& area) {
        int drawn = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                drawn += QColor(drumRow.pixel(x, y)) != QColor(Qt::white) ? 1 : 0;
        return double(drawn) / (area.width() * area.height());
    };
    // Of the 576 pixels in the middle square at least 519 must be drawn, while the 20 pixel strip
    // at the slot's left edge must stay almost white. A head that is shifted or cut off fails one
    // of the two.
    EXPECT_GT(drawnIn(QRect(slotArea.center() - QPoint(12, 12), QSize(24, 24))), 0.9);
    EXPECT_LT(drawnIn(QRect(slotArea.topLeft(), QSize(20, slotArea.height()))), 0.05);

    // Hands 75 % and feet 50 %: rings from twelve o'clock clockwise, the outer one past six, the inner one to it.
    auto* dynamics = list->findChild<SummaryDynamicConsistencyWidget*>();
    ASSERT_NE(dynamics, nullptr);
    ASSERT_NE(dynamics->ring(), nullptr);
    const QImage rings = dynamics->ring()->grab().toImage();
    const QRectF dish = dynamics->ring()->dishRect();
    // Picks the pixel at an angle counted clockwise from the top. The sine goes to x and the
    // negated cosine to y because y grows downwards: 90 degrees is the rightmost point and 180 the
    // lowest.
    const auto onRing = [&](double inset, double degreesFromTop) {
        const double radius = dish.width() / 2 - inset;
        const double angle = degreesFromTop * std::numbers::pi / 180;
        return rings.pixel(QPointF(dish.center() + QPointF(radius * std::sin(angle), -radius * std::cos(angle))).toPoint());
    };
    const double inner = DynamicConsistencyPainter::innerInset;
    // 75 % of the circle ends at 270 degrees, so 90 and 200 lie on the hands' arc and 315 lies
    // beyond it.
    EXPECT_TRUE(nearColour(onRing(0, 90), DynamicConsistencyPainter::handsColor));
    EXPECT_TRUE(nearColour(onRing(0, 200), DynamicConsistencyPainter::handsColor));
    EXPECT_FALSE(nearColour(onRing(0, 315), DynamicConsistencyPainter::handsColor));
    // 50 % ends at 180 degrees. The probe at 250 would still be coloured if the inner ring were
    // drawn with the hands' value.
    EXPECT_TRUE(nearColour(onRing(inner, 90), DynamicConsistencyPainter::feetColor));
    EXPECT_FALSE(nearColour(onRing(inner, 250), DynamicConsistencyPainter::feetColor));

    // Choosing the period again returns to today and asks once more; the event names both periods.
    screen->content()->header()->tapPeriod(ActivityType::month);
    EXPECT_EQ(analytics->events.back().second.value("to"), QString("Month"));
    // The change of period drops the day's answer, so this waits for the month's and the cards are
    // read only after they have been rebuilt.
    waitForAnswer(*screen);
    EXPECT_EQ(list->cardNames(), QStringList({ "activityPlaytime", "activityTiming", "activityDynamics" }))
        << "a month has no streak or achievements";
}

TEST_F(ActivityScreenTest, AStudentsWeekAsksByTheEnrolment)
{
    ActivityScreen* screen = open(modelFor(ActivityType::week, QStringLiteral("e-1")));
    // The student's id becomes part of the path, so these requests are counted apart from the
    // user's own.
    EXPECT_EQ(server->requestsTo("GET", "/tracking/student/e-1/days").size(), 1u);
    EXPECT_EQ(screen->scaffold()->heroTag().toString(), "activity");
    screenshot(screen, "activity-student-week");
}

// A change of the interface language moves the week's first day on the open page, the own tab's (whose model
// outlives the page) and a student's alike: American English counts from Sunday, German from Monday.
TEST_F(ActivityScreenTest, ALanguageChangeStartsTheWeeksOnItsFirstDay)
{
    struct Case
    {
        const char* name;
        std::optional<QString> student;
        std::string path;
    };
    const Case cases[] = {
        { "the own tab", std::nullopt, "/tracking/days" },
        { "a student's page", QStringLiteral("e-1"), "/tracking/student/e-1/days" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts from American English, since the one before ends in German.
        scope->setApplicationLocale(QLocale("en-US"));
        ActivityModel::Services services;
        services.clock = &manualClock;
        services.zone = berlin;
        // 0 starts the week on Sunday, as the page's language does at this point.
        auto model = std::make_unique<ActivityModel>(0, c.student, std::move(services));
        model->setActivityType(ActivityType::week);
        ActivityScreen* screen = nullptr;
        // A student's page owns its model. The own tab's page is built without one, so the model
        // has to be provided before the page is created.
        if (c.student)
        {
            screen = open(std::move(model));
        }
        else
        {
            Providers::shared().provide(std::move(model));
            screen = new ActivityScreen(navigator);
            navigator->push(new PageRoute(screen));
            waitForAnswer(*screen);
        }
        // Reads the latest request each time it is called, so the same helper serves before and
        // after the change of language.
        const auto asked = [&] { return server->requestsTo("GET", c.path).back()["target"].get<std::string>(); };
        EXPECT_NE(asked().find("startOfWeekDay=0"), std::string::npos) << asked();
        // Sunday the 12th opens its own week here; with Monday first the same day would close the
        // week of the 6th.
        EXPECT_EQ(screen->content()->header()->periodText(), "Sun, Jan 12 - Sat, Jan 18");

        // Counted just before the change, so that the check below proves exactly one new request.
        const std::size_t before = server->requestsTo("GET", c.path).size();
        scope->setApplicationLocale(QLocale("de"));
        waitForAnswer(*screen);
        ASSERT_EQ(server->requestsTo("GET", c.path).size(), before + 1) << "the week is asked again";
        EXPECT_NE(asked().find("startOfWeekDay=1"), std::string::npos) << asked();
        EXPECT_EQ(screen->model().firstDay(), 1);
        const QString period = screen->content()->header()->periodText();
        // Only the weekday abbreviations are tested, Monday first and Sunday somewhere after it,
        // so the rest of the German date format is left open.
        EXPECT_TRUE(period.startsWith("Mo")) << period.toStdString();
        EXPECT_TRUE(period.contains("So")) << period.toStdString();
        EXPECT_EQ(screen->content()->header()->periodButtons().at(1)->text(), AppLocalization::instance().week());
        // Without this the comparison above could pass with the English text on both sides.
        EXPECT_NE(AppLocalization::instance().week(), "Week") << "the catalogue is the German one";
        EXPECT_EQ(screen->scaffold()->titleLabel()->text(), AppLocalization::instance().activityTitle());
        screenshot(screen, c.student ? "activity-student-week-de" : "activity-own-week-de");
        // Closes the page before the next case switches the language again, so that it no longer
        // reacts.
        navigator->pop();
        settle();
    }
}

TEST(ActivityPageRulesTest, NoDataCourseAndBubblePlacement)
{
    const auto course = [](int id, int chapters, int keys) {
        Course c;
        c.id = id;
        c.chapterCount = chapters;
        c.earnedDrumKeys = keys;
        return c;
    };
    struct Case
    {
        const char* name;
        std::vector<Course> courses;
        // The id of a course, not its position in the list.
        std::optional<qint64> lastPlayed;
        std::optional<int> chosen;
    };
    // A course without keys that stands before the last played one wins, so 1 is chosen over 2. If
    // the earlier ones all have keys, the last played is taken even with no chapters. With nothing
    // played, courses without chapters are skipped. A last played id that is not in the list gives
    // nothing.
    const Case cases[] = {
        { "an earlier course without keys wins over the last played", { course(1, 2, 0), course(2, 2, 3) }, 2, 1 },
        { "the last played one when earlier ones have keys", { course(1, 2, 3), course(2, 0, 3) }, 2, 2 },
        { "the first with chapters", { course(1, 0, 0), course(2, 3, 1) }, std::nullopt, 2 },
        { "no course with chapters", { course(1, 0, 0) }, std::nullopt, std::nullopt },
        { "no courses", {}, 1, std::nullopt },
    };
    for (const Case& c : cases)
    {
        const auto chosen = ActivityNoDataWidget::chooseCourse(c.courses, c.lastPlayed);
        // Only the ids are compared, and no course stays an empty optional, which never equals a
        // real id.
        EXPECT_EQ(chosen ? std::optional(chosen->id) : std::nullopt, c.chosen) << c.name;
    }

    struct Place
    {
        QPointF anchor;
        qreal height;
        TutorialPlacement::Arrow arrow;
        QRectF box;
    };
    // Up to half the height the arrow points up and the box starts 10 above the anchor: 400 of 800
    // gives 390. Below that it points down and the box ends 40 under the anchor: 401 + 40 - 800.
    // With a height of 0 even an anchor at 10 is past the half, so the box is empty and starts at
    // 50.
    const Place places[] = {
        { { 100, 300 }, 800, TutorialPlacement::Arrow::up, { 0, 290, 375, 800 } },
        { { 100, 400 }, 800, TutorialPlacement::Arrow::up, { 0, 390, 375, 800 } },
        { { 100, 401 }, 800, TutorialPlacement::Arrow::down, { 0, 441 - 800, 375, 800 } },
        { { 20, 10 }, 0, TutorialPlacement::Arrow::down, { 0, 50, 375, 0 } },
    };
    for (const Place& p : places)
    {
        const TutorialPlacement::Bubble bubble = ActivityTooltipPlacement::place(p.anchor, p.height);
        EXPECT_EQ(bubble.arrow, p.arrow) << p.anchor.y();
        EXPECT_EQ(bubble.box, p.box) << p.anchor.y();
        // The offset follows the anchor's x alone; the box starts at 0 in each case.
        EXPECT_EQ(bubble.arrowOffset, p.anchor.x() - 4);
    }
}

// Every period of the page in the tab column, at both window sizes and in three languages: the charts' labels,
// the period text and the buttons fit.
TEST_F(ActivityScreenTest, EveryPeriodFitsTheColumn)
{
    std::vector<tambrix::test::LayoutPage> pages;
    for (const auto& [name, type] : { std::pair { "activity-day", ActivityType::day }, std::pair { "activity-week", ActivityType::week },
                                      std::pair { "activity-month", ActivityType::month }, std::pair { "activity-year", ActivityType::year } })
    {
        // A plain copy for the builder to hold, since the loop's own names are gone by the time it
        // runs.
        const ActivityType shown = type;
        pages.push_back({ QString::fromLatin1(name),
                          [this, shown](QWidget* host) {
                              // Placed straight into the host widget and not pushed on the
                              // navigator, so the check controls the page's size.
                              auto* screen = new ActivityScreen(modelFor(shown), host);
                              waitForAnswer(*screen);
                              return screen;
                          },
                          [this] { settle(); }, true });
    }
    // The builders run inside this call and use the fixture's clock, scheduler and server, so each
    // page is opened and settled while those are still installed.
    tambrix::test::checkLayouts(pages);
}
