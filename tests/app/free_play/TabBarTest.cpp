/*
 * Runs the tab bar with its outside work replaced by hooks that write their names into steps or
 * lifecycle, so the tests can check what happens and in which order. build() creates the bar with
 * the fixture's scheduler and clock, and advance() then moves time by exact milliseconds.
 * Onboarding state has to be set before build() when a test wants the bar to start with it; later
 * changes are announced through onboardingChanged. Hooks, page factories, the API client and the
 * fake engine outlive a single test, so SetUp replaces or resets them and TearDown puts them back
 * or clears them.
 */
#include "FreePlayFixture.h"
#include "FakeEngine.h"
#include "InProcessMessenger.h"
#include "services/TambrixInterop.h"
#include "services/TambrixInteropSender.h"
#include "services/analytics/AnalyticsParameters.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/api/ApiClient.h"
#include "services/links/DeepLinkSource.h"
#include "utils/MediaQueryExtension.h"
#include "utils/SecretBackend.h"
#include "utils/SecureStore.h"
#include "utils/SettingsStore.h"
#include "utils/images/AssetPath.h"
#include "utils/images/ImageLoader.h"
#include "widgets/tab_bar/TabBarBottomBar.h"
#include "widgets/tab_bar/TabBarWidget.h"
#include "screens/drum_kit/DrumKitGridScreen.h"
#include "widgets/tab_bar/TabPageFactory.h"

#include <QGuiApplication>
#include <QLocalSocket>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QTest>

#include <dlfcn.h>

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

struct RecordingSink : AnalyticsSink
{
    // Flattens an event into one text: the name alone without parameters, otherwise name, type and
    // duration with a space between. A missing type leaves two spaces, as in
    // "tooltip_tab_bar_finished  5".
    void logEvent(const QString& name, const AnalyticsParameters& parameters) override
    {
        events.push_back(name + (parameters.isEmpty() ? QString() : " " + parameters.value("type").toString() + " "
            + parameters.value("duration").toString()));
    }
    std::vector<QString> events;
};

QString shownPage(const TabBarWidget& bar) { return bar.page() != nullptr ? bar.page()->objectName() : QString("(none)"); }

// Each tab shows a named page of the test's own, so the switching is seen apart from the real pages.
void putTestPages()
{
    // The item is captured by value, because a page is made when its tab is shown, after the loop
    // has ended.
    for (const TabBarItem item : TabBarItemContent::all)
        TabPageFactory::set(item, [item](LocalizationScope&) {
            auto* page = new QWidget;
            page->setObjectName(QStringLiteral("page%1").arg(TabBarItemContent::index(item)));
            return page;
        });
}

} // namespace

class TabBarTest : public FreePlayFixture
{
protected:
    void SetUp() override
    {
        FreePlayFixture::SetUp();
        fake_engine::reset();
        // The REST client the tab bar reloads the token into, on stores of this test's own.
        settings = std::make_unique<SettingsStore>(home.path() + "/settings.ini");
        secureStore = std::make_unique<SecureStore>(std::make_unique<MemorySecretBackend>());
        ApiClient::Options client;
        client.settings = settings.get();
        client.secureStore = secureStore.get();
        client.clock = &clock;
        client.scheduler = &scheduler;
        // The client is given plain pointers to the two stores, so TearDown uninstalls it while
        // they are still alive.
        ApiClient::install(std::make_unique<ApiClient>(std::move(client)));
        putTestPages();
        // Looks the engine's functions up by name among the symbols already loaded into the
        // process, so no engine library is opened and the calls land in the fake.
        sender.initializeLookupFunctions([](const char* name) { return dlsym(RTLD_DEFAULT, name); });
        TabBarWidget::Hooks& hooks = TabBarWidget::hooks();
        savedHooks = hooks;
        // The lifecycle's steps go apart: showing a window may make the application active at any time.
        hooks.startFreePlayTracking = [this] { lifecycle.push_back("startFreePlayTracking"); };
        hooks.endActivityTracking = [this] { lifecycle.push_back("endActivityTracking"); };
        hooks.getElectronicDrumKits = [this] { steps.push_back("getElectronicDrumKits"); };
        hooks.readFollowModel = [this] { steps.push_back("readFollowModel"); };
        hooks.fetchAllData = [this] { steps.push_back("fetchAllData"); };
        // This hook and the next read the fixture's fields on each call, so a test can change the
        // answer while the bar is running.
        hooks.devicesListed = [this] { return devicesListed; };
        hooks.onboarding = [this] { return onboarding; };
        // Keeps the bar's callback instead of watching a model. A test plays a change by setting
        // onboarding and then calling onboardingChanged(), in that order. The returned object is a
        // child of the tab bar and goes with it.
        hooks.observeOnboarding = [this](QWidget* tabBar, std::function<void()> changed) {
            steps.push_back("observeOnboarding");
            onboardingChanged = std::move(changed);
            return new QObject(tabBar);
        };
        hooks.presentAppLaunchDialogs = [this](QWidget*) { steps.push_back("presentAppLaunchDialogs"); };
        hooks.openMetalCourse = [this](QWidget*) -> QCoro::Task<> {
            steps.push_back("openMetalCourse");
            co_return;
        };
        TabBarTutorial::showBubble() = [this](QWidget*, TabBarTutorial::Page page) -> QCoro::Task<> {
            steps.push_back(page == TabBarTutorial::Page::exploreCourses ? "bubble courses" : "bubble activity");
            // Stands for a bubble that was open for 2700 ms. The tour logs whole seconds rounded
            // down: 2700 ms becomes 2, and two bubbles, 5400 ms plus the pause between them,
            // become 5.
            clock.advance(2700);
            co_return;
        };
    }

    void TearDown() override
    {
        FreePlayFixture::TearDown();
        // An empty factory brings back the tab's real page.
        for (const TabBarItem item : TabBarItemContent::all)
            TabPageFactory::set(item, {});
        TabBarWidget::hooks() = savedHooks;
        TabBarTutorial::showBubble() = {};
        fake_engine::reset();
        ApiClient::install(nullptr);
    }

    // The start steps up to observeOnboarding run inside this call, so a test that wants to see
    // only later ones clears steps afterwards. The window owns the bar; a test may delete it
    // earlier, which also takes it off the window, and then build another.
    TabBarWidget& build()
    {
        TabBarWidget::Options options;
        options.scheduler = &scheduler;
        options.clock = &clock;
        options.analytics = &analytics;
        options.sender = &sender;
        options.links = &links;
        options.replayOfflineQueue = [this] { steps.push_back("replayOfflineQueue"); };
        bar = new TabBarWidget(*scope, options, &window);
        window.resize(375, 700);
        bar->resize(375, 700);
        window.show();
        QApplication::processEvents();
        return *bar;
    }

    // Picks the two calls that make up one search out of everything the fake engine received, so
    // each search adds two entries.
    std::vector<std::string> searchCalls() const
    {
        std::vector<std::string> names;
        for (const auto& name : fake_engine::callNames())
            if (name == "performHandshake" || name == "requestSensors")
                names.push_back(name);
        return names;
    }

    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<SecureStore> secureStore;
    TabBarWidget::Hooks savedHooks;
    std::vector<std::string> steps;
    std::vector<std::string> lifecycle;
    bool devicesListed = false;
    // Empty stands for no onboarding model. The first flag marks a replay and the second asks for
    // the tutorial, so { false, true } is what starts the tour.
    std::optional<TabBarTutorial::Onboarding> onboarding;
    std::function<void()> onboardingChanged;
    RecordingSink analytics;
    tambrix::InProcessMessenger messenger;
    TambrixInteropSender sender { messenger.applicationSide() };
    QTemporaryDir linkFolder;
    DeepLinkSource links { linkFolder.filePath("links"), { "tambrix" } };
    TabBarWidget* bar = nullptr;
};

TEST_F(TabBarTest, ShowsTheSelectedTabsPageAndTappingAnEntrySwitchesTheModelAndThePage)
{
    TabBarWidget& tabs = build();
    EXPECT_EQ(shownPage(tabs), "page0");
    TabBarBottomBar* bottom = tabs.bottomBar();
    EXPECT_EQ(bottom->geometry(), QRect(0, 700 - TabBarBottomBar::barHeight, 375, TabBarBottomBar::barHeight));
    keepScreenshot(window.grab().toImage(), "tab-bar");

    QPointer<QWidget> homePage = tabs.page();
    QTest::mouseClick(bottom, Qt::LeftButton, {}, bottom->entryRect(2).center());
    QApplication::processEvents();
    EXPECT_EQ(Providers::of<TabBarModel>().selectedIndex(), 2);
    EXPECT_EQ(bottom->selected(), 2);
    EXPECT_EQ(shownPage(tabs), "page2");
    // processEvents() leaves deleteLater() requests made outside a nested loop waiting, so they
    // are delivered here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(homePage.isNull()) << "the pages of the other tabs are not kept";

    // Without a page of the test's own, the home tab shows the real kit chooser.
    TabPageFactory::set(TabBarItem::home, {});
    Providers::of<TabBarModel>().changeSelectedTabBar(0);
    EXPECT_NE(qobject_cast<DrumKitGridScreen*>(tabs.page()), nullptr) << shownPage(tabs).toStdString();
    putTestPages();
    Providers::of<TabBarModel>().changeSelectedTabBar(3);
    EXPECT_EQ(shownPage(tabs), "page3");

    // The bar's own picture: the selected entry's label is blue, the others grey.
    const QImage shot = bottom->grab().toImage();
    // One matching pixel is enough, as the label's edges are blended. Grey has equal parts of red
    // and blue, so it cannot have blue above 150 and red below 100 at once.
    bool blueSeen = false;
    for (int x = bottom->entryRect(3).left(); x < bottom->entryRect(3).right(); ++x)
        for (int y = 30; y < TabBarBottomBar::barHeight; ++y)
            blueSeen |= QColor(shot.pixel(x, y)).blue() > 150 && QColor(shot.pixel(x, y)).red() < 100;
    EXPECT_TRUE(blueSeen);
    EXPECT_EQ(QColor(shot.pixel(5, 0)), TabBarBottomBar::lineColour) << "the line along the top edge";
}

TEST_F(TabBarTest, StartRunsItsStepsInOrderAndFetchesDataOnlyForAVerifiedUser)
{
    build();
    ASSERT_FALSE(lifecycle.empty());
    EXPECT_EQ(lifecycle.front(), "startFreePlayTracking") << "the free-play session opens first";
    EXPECT_THAT(steps, ElementsAre("getElectronicDrumKits", "readFollowModel", "replayOfflineQueue", "observeOnboarding"));
    steps.clear();
    // Runs what is due now without moving time, which is where the launch dialogs wait.
    advance(0);
    EXPECT_THAT(steps, ElementsAre("presentAppLaunchDialogs")) << "after the first frame, once";
    advance(0);
    EXPECT_THAT(steps, ElementsAre("presentAppLaunchDialogs"));

    delete bar;
    // Unset, 0 and 1 are tried in turn, and only 1 counts as verified: an empty optional compares
    // unequal to 1. Models are installed before each build(), since the bar reads the user as it
    // starts.
    for (const std::optional<int> verified : { std::optional<int>(), std::optional<int>(0), std::optional<int>(1) })
    {
        User user;
        user.id = 7;
        user.verified = verified;
        installModels(user);
        steps.clear();
        build();
        const bool fetched = std::find(steps.begin(), steps.end(), "fetchAllData") != steps.end();
        EXPECT_EQ(fetched, verified == 1) << verified.value_or(-1);
        delete bar;
    }
}

TEST_F(TabBarTest, SearchesForSensorsEveryHalfSecondOnlyOnceTheEngineRunsAndWhileNothingIsListed)
{
    build();
    advance(500);
    advance(500);
    EXPECT_TRUE(searchCalls().empty()) << "no calls pile up before the engine has started";
    // An empty queue shows that the two searches were skipped, not merely held back for later.
    EXPECT_EQ(sender.pendingCallCount(), 0u);

    sender.setupCompleted();
    advance(500);
    EXPECT_THAT(searchCalls(), ElementsAre("performHandshake", "requestSensors"));
    // 499 and then 1 show that the next search comes exactly at 500 ms.
    advance(499);
    EXPECT_EQ(searchCalls().size(), 2u);
    advance(1);
    EXPECT_EQ(searchCalls().size(), 4u);

    devicesListed = true;
    advance(1500);
    EXPECT_EQ(searchCalls().size(), 4u) << "a listed device stops the asks";
    devicesListed = false;
    onboarding = TabBarTutorial::Onboarding { true, false };
    advance(1000);
    EXPECT_EQ(searchCalls().size(), 4u) << "nothing while onboarding is replayed";
    onboarding.reset();
    // One period is enough for a search, which takes the count from 4 to 6.
    advance(500);
    EXPECT_EQ(searchCalls().size(), 6u) << "the last device went: the asks start again";

    delete bar;
    advance(2000);
    EXPECT_EQ(searchCalls().size(), 6u) << "the timer ends with the tab bar";
}

TEST_F(TabBarTest, LinksSelectTabsOrOpenTheMetalCourseAndLeavingTheAppUploadsTheSession)
{
    TabBarWidget& tabs = build();
    steps.clear();
    tabs.handleLink(QUrl("tambrix://page/activity"));
    EXPECT_EQ(Providers::of<TabBarModel>().selectedIndex(), 2);
    tabs.handleLink(QUrl("tambrix://courses/metal/"));
    EXPECT_EQ(Providers::of<TabBarModel>().selectedIndex(), 2) << "a trailing slash matches nothing";
    tabs.handleLink(QUrl("tambrix://courses/metal"));
    EXPECT_EQ(Providers::of<TabBarModel>().selectedIndex(), 1);
    EXPECT_THAT(steps, ElementsAre("openMetalCourse"));

    // A later start of the program hands its link over the socket.
    QLocalSocket client;
    client.connectToServer(linkFolder.filePath("links"));
    ASSERT_TRUE(client.waitForConnected(2000));
    client.write("tambrix://pages/profile\n");
    client.flush();
    // The link arrives through the event loop, unlike the direct handleLink() calls above, so the
    // result is waited for.
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([] { return Providers::of<TabBarModel>().selectedIndex() == 3; }));

    lifecycle.clear();
    // The signals are emitted by hand because the test cannot rely on the platform to change the
    // state. Inactive and hidden each end the session, so two ends come before the start.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationHidden);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_THAT(lifecycle, ElementsAre("endActivityTracking", "endActivityTracking", "startFreePlayTracking"));
}

TEST_F(TabBarTest, TheTourOfTheTabsRunsOnceAfterOnboardingsTutorialEnding)
{
    onboarding = TabBarTutorial::Onboarding { false, true };
    TabBarWidget& tabs = build();
    steps.clear();
    // The first bubble closes at once, so the tour is already in its 300 ms pause when this
    // returns, and the dialogs do not wait for it to finish.
    advance(0);
    EXPECT_THAT(steps, ElementsAre("bubble courses", "presentAppLaunchDialogs"));
    EXPECT_TRUE(tabs.tutorial().isRunning());
    advance(299);
    EXPECT_EQ(steps.size(), 2u);
    advance(1);
    EXPECT_EQ(steps.back(), "bubble activity");
    // The durations count from the start of the tour, not from each bubble: 2 after the first, 5
    // after the second and at the end.
    EXPECT_THAT(analytics.events, ElementsAre("tooltip_tab_bar_presented", "tooltip_tab_bar_next_tapped courses 2",
                                      "tooltip_tab_bar_next_tapped activity 5", "tooltip_tab_bar_finished  5"));
    EXPECT_FALSE(tabs.tutorial().isRunning());
}

// The tab bar goes (a language change rebuilds the shell) while the tour waits between its bubbles: the wait
// still ends, and the tour shows and logs nothing more.
TEST_F(TabBarTest, ATabBarGoneBetweenTheBubblesEndsItsTour)
{
    onboarding = TabBarTutorial::Onboarding { false, true };
    build();
    steps.clear();
    advance(0);
    ASSERT_THAT(steps, ElementsAre("bubble courses", "presentAppLaunchDialogs"));
    delete bar;
    bar = nullptr;
    // Ends the pause, after which the resumed tour must notice that its bar is gone.
    advance(300);
    EXPECT_THAT(steps, ElementsAre("bubble courses", "presentAppLaunchDialogs"));
    EXPECT_THAT(analytics.events, ElementsAre("tooltip_tab_bar_presented", "tooltip_tab_bar_next_tapped courses 2"));
}

TEST_F(TabBarTest, ATabBarStartedWithoutTheTutorialFlagNeverShowsItAndAReplayIsLeftAlone)
{
    // No onboarding model registered: nothing runs and nothing is remembered.
    TabBarWidget& tabs = build();
    advance(0);
    EXPECT_FALSE(tabs.tutorial().isRunning());

    onboarding = TabBarTutorial::Onboarding { true, true };
    onboardingChanged();
    EXPECT_FALSE(tabs.tutorial().isRunning()) << "a replay from the settings page is not toured";

    // From here the second flag changes from off to on without a replay. That does not start the
    // tour either, because what counts is the state the bar started with.
    onboarding = TabBarTutorial::Onboarding { false, false };
    onboardingChanged();
    onboarding = TabBarTutorial::Onboarding { false, true };
    onboardingChanged();
    // Well beyond the 300 ms pause, so a tour started by mistake would have logged something.
    advance(1000);
    EXPECT_TRUE(analytics.events.empty()) << "a returning user's tab bar never shows the tour";
}

TEST_F(TabBarTest, StartLoadsTheTabIconsAndTheDrumHeadMaskAndReloadsTheStoredToken)
{
    Tokens tokens { "refresh-1", "2030-01-01T00:00:00Z", "access-1", "2030-01-01T00:00:00Z" };
    ApiClient::instance().tokens().write(tokens);
    // Emptied first, as icons left by an earlier test would make the checks below pass without the
    // start step.
    QPixmapCache::clear();
    ImageLoader::drumHeadMask().reset();

    // Not shown: nothing has painted the bottom bar, so only the start step can have filled the cache.
    auto* tabs = new TabBarWidget(*scope, TabBarWidget::Options { &scheduler, &clock, &analytics, &sender, &links,
                                               [] {} }, &window);
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([] { return ApiClient::instance().tokenHeaders().has_value(); }));
    const std::map<QByteArray, QByteArray> expected { { ApiClient::tokenHeader, "access-1" } };
    EXPECT_EQ(*ApiClient::instance().tokenHeaders(), expected);
    EXPECT_TRUE(ImageLoader::drumHeadMask().has_value());

    const qreal ratio = tabs->devicePixelRatioF();
    const QString folder = MediaQueryExtension::scaleFolder(tabs);
    int icons = 0;
    for (const TabBarItem item : TabBarItemContent::all)
        for (const auto& path : { TabBarItemContent::image(item), TabBarItemContent::activeImage(item) })
        {
            // Not every tab has pictures; one without a path is skipped and not counted.
            if (!path)
                continue;
            ++icons;
            const QString file = AssetPath::densityVariant(*path, ratio);
            EXPECT_TRUE(file.endsWith("tabs/" + folder + path->section('/', -1))) << file.toStdString();
            QPixmap cached;
            EXPECT_TRUE(QPixmapCache::find(file, &cached) && !cached.isNull()) << file.toStdString();
        }
    EXPECT_EQ(icons, 6) << "home, courses and activity, each normal and selected";

    // Resizing on the same screen density changes nothing the bar reads: the token is not read again.
    ApiClient::instance().tokens().remove();
    // The store is empty by now, so a second read would replace the expected headers with none.
    tabs->resize(500, 800);
    tabs->resize(375, 700);
    QApplication::processEvents();
    EXPECT_EQ(*ApiClient::instance().tokenHeaders(), expected);

    // A new tab bar (after signing out) reloads the headers from the now empty store.
    delete tabs;
    build();
    // Headers with a value but no entries mean that the store was read and held no token; the old
    // entry is what a missing read would leave.
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([] { return ApiClient::instance().tokenHeaders()->empty(); }));
}
