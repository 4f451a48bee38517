/*
 * Joins the selected tab's page, the bottom bar and the background work that starts with them.
 * Taps and links both write the shared tab model, whose change signal runs refresh() to move the
 * highlight and swap the page. The constructor fills in the missing seams, builds the first page
 * and then calls start(), which goes through the hooks, checks the offline queue, loads pictures,
 * begins the sensor search and opens the link source. The tour and the launch dialogs wait for the
 * first show. Work in other areas goes through the static hooks, which are shared by all
 * instances.
 */
#include "TabBarWidget.h"

#include "TabBarBottomBar.h"
#include "TabPageFactory.h"
#include "models/provider/CourseTarget.h"
#include "models/provider/FollowModel.h"
#include "models/provider/NotesTarget.h"
#include "models/provider/OnboardingTarget.h"
#include "models/provider/Providers.h"
#include "models/provider/SensorsTarget.h"
#include "models/provider/SharedModels.h"
#include "models/provider/TabBarModel.h"
#include "models/provider/UserModel.h"
#include "services/TambrixInterop.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/api/ApiClient.h"
#include "services/api/services/DrumKitApiService.h"
#include "services/api/services/UserApiService.h"
#include "services/tracking/ActivityTrackingHandler.h"
#include "services/links/DeepLinkRoute.h"
#include "services/links/DeepLinkSource.h"
#include "services/session/OfflineQueueReplay.h"
#include "utils/Clock.h"
#include "utils/MediaQueryExtension.h"
#include "utils/images/AssetPath.h"
#include "utils/images/ImageLoader.h"
#include "utils/Scheduler.h"
#include "utils/styles/Theme.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <QDebug>

#include <algorithm>
#include <exception>

namespace {

// Built at first use and kept until the process ends, so the reference handed to the tour cannot
// outlive it.
SystemClock& systemClock()
{
    static SystemClock clock;
    return clock;
}

// Fire-and-forget calls into the data layer: their failures are the services' to handle.
QCoro::Task<> detached(QCoro::Task<> task)
{
    // Callers drop the returned task, so nobody is left to receive an exception; it is logged here
    // instead.
    try
    {
        co_await std::move(task);
    }
    catch (const std::exception& error)
    {
        qWarning().noquote() << "tab bar: a start request failed:" << error.what();
    }
}

// Turns a task with a result into the plain task that detached() takes. An exception passes
// through the co_await and is logged there.
template <class T>
QCoro::Task<> discardResult(QCoro::Task<T> task)
{
    co_await std::move(task);
}

} // namespace

TabBarWidget::Hooks& TabBarWidget::hooks()
{
    // The defaults are filled in once, at the first call, and later assignments through the
    // returned reference replace them for the whole process. A hook that the constructor reads,
    // such as makeProfileImage, must be set before the widget is built.
    static Hooks rows = [] {
        Hooks defaults;
        defaults.fetchAllData = [] {
            if (UserSession* session = ApiClient::instance().userSession())
                detached(UserApiService::fetchAllData(*session));
        };
        defaults.getElectronicDrumKits = [] { detached(DrumKitApiService::getElectronicDrumKits()); };
        // The follow lists are created now, so the profile finds them filled.
        defaults.readFollowModel = [] { SharedModels::find<FollowModel>(); };
        defaults.startFreePlayTracking = [] {
            if (NotesTarget* notes = SharedModels::find<NotesTarget>())
                notes->activityTrackingHandler().startFreePlayTracking();
        };
        defaults.endActivityTracking = [] {
            NotesTarget* notes = SharedModels::find<NotesTarget>();
            if (notes == nullptr)
                return;
            const SensorsTarget* sensors = SharedModels::find<SensorsTarget>();
            detached(discardResult(notes->activityTrackingHandler().endActivityTracking(nullptr,
                sensors != nullptr ? sensors->connectedSensors() : ConnectedSensors(), SharedModels::find<CourseTarget>(),
                std::nullopt, std::nullopt)));
        };
        defaults.devicesListed = [] {
            const SensorsTarget* sensors = SharedModels::find<SensorsTarget>();
            return sensors != nullptr && !sensors->isEmpty();
        };
        defaults.onboarding = []() -> std::optional<TabBarTutorial::Onboarding> {
            const OnboardingTarget* onboarding = SharedModels::find<OnboardingTarget>();
            if (onboarding == nullptr)
                return std::nullopt;
            return TabBarTutorial::Onboarding { onboarding->replayRunning(), onboarding->tabBarTutorial(), onboarding->onboardingDue() };
        };
        defaults.observeOnboarding = [](QWidget* tabBar, std::function<void()> changed) -> QObject* {
            OnboardingTarget* onboarding = SharedModels::find<OnboardingTarget>();
            if (onboarding == nullptr)
                return nullptr;
            // The listener is a child of the tab bar and the context of the connection, so
            // destroying the tab bar also ends the callbacks that capture it.
            auto* listener = new QObject(tabBar);
            QObject::connect(onboarding, &OnboardingTarget::changed, listener, std::move(changed));
            return listener;
        };
        return defaults;
    }();
    return rows;
}

TabBarWidget::TabBarWidget(LocalizationScope& localizationScope, QWidget* parent)
    : TabBarWidget(localizationScope, Options(), parent)
{
}

TabBarWidget::TabBarWidget(LocalizationScope& localizationScope, Options seams, QWidget* parent)
    : QWidget(parent),
      scope(localizationScope),
      options(std::move(seams)),
      model(Providers::of<TabBarModel>()),
      column(new QVBoxLayout(this)),
      bar(new TabBarBottomBar(this))
{
    setObjectName("tabBar");
    if (options.scheduler == nullptr)
        options.scheduler = &Scheduler::shared();
    if (options.clock == nullptr)
        options.clock = &systemClock();
    if (options.analytics == nullptr)
        options.analytics = &AnalyticsSink::shared();
    // The tour keeps references to the clock, scheduler and analytics, so the null seams have to
    // be replaced before this.
    tour = std::make_unique<TabBarTutorial>(*this, *options.clock, *options.scheduler, *options.analytics);
    if (const auto& makeProfileImage = hooks().makeProfileImage)
        bar->setProfileImages(makeProfileImage(true), makeProfileImage(false));

    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Theme::background);
    setPalette(colours);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(bar);
    bar->onTap = [this](int index) { tapped(index); };

    // Connected before start(), because an initial link handled there may change the tab, and the
    // page has to follow.
    connect(&model, &TabBarModel::changed, this, &TabBarWidget::refresh);
    refresh();
    start();
}

TabBarWidget::~TabBarWidget()
{
    // The pending callback captures this widget. Zero means that no search is waiting.
    if (searchTimer != 0)
        options.scheduler->cancel(searchTimer);
}

void TabBarWidget::refresh()
{
    // Keeps an index outside the tabs from reaching the array: with five tabs, -1 would become 0
    // and 9 would become 4.
    const int index = std::clamp(model.selectedIndex(), 0, static_cast<int>(TabBarItemContent::all.size()) - 1);
    bar->setSelected(index);
    // The page pointer clears itself when the page is destroyed elsewhere, so the same index then
    // builds a new page instead of returning here.
    if (index == pageIndex && currentPage)
        return;
    // Only the selected tab's page is kept.
    if (currentPage)
        currentPage->deleteLater();
    currentPage = TabPageFactory::build(TabBarItemContent::all[index], scope);
    // Stored even when no page was built; the empty page pointer still makes the next refresh try
    // again.
    pageIndex = index;
    if (!currentPage)
        return;
    currentPage->setParent(this);
    // Position 0 puts the page above the bar, and its stretch gives it the height that the fixed
    // bar leaves.
    column->insertWidget(0, currentPage, 1);
    currentPage->show();
}

void TabBarWidget::tapped(int index)
{
    // Screen orientations do not apply on the desktop: the selection follows at once.
    model.changeSelectedTabBar(index);
}

void TabBarWidget::start()
{
    Hooks& with = hooks();
    // Orientation requests (step 1) are for tablets and phones only.
    if (with.startFreePlayTracking)
        with.startFreePlayTracking();
    if (with.getElectronicDrumKits)
        with.getElectronicDrumKits();
    if (with.readFollowModel)
        with.readFollowModel();
    const UserModel& users = Providers::of<UserModel>();
    if (users.user() && users.user()->verified == 1 && with.fetchAllData)
        with.fetchAllData();

    // The application's one replay of the offline queue already follows every connectivity change for as
    // long as the window exists; here the current state is checked once, as at every change.
    connectivityChanged();

    reloadDependencies();

    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &TabBarWidget::applicationStateChanged);

    // Each onboarding change asks for the tour again; run() turns the request away while a tour is
    // running or the onboarding is being replayed.
    if (with.observeOnboarding)
        onboardingListener = with.observeOnboarding(this, [this] { runTutorial(); });

    scheduleSearch();
    startDeepLinking();
}

void TabBarWidget::reloadDependencies()
{
    // Remembered for displayMetricsMayHaveChanged(), which reloads when the folder differs. While
    // it is still empty, the comparison counts as a difference.
    loadedScaleFolder = MediaQueryExtension::scaleFolder(this);
    // Into the shared picture cache, where the bottom bar finds them at its first paint.
    const qreal ratio = devicePixelRatioF();
    for (const TabBarItem item : TabBarItemContent::all)
        for (const auto& path : { TabBarItemContent::image(item), TabBarItemContent::activeImage(item) })
            if (path)
                AssetPath::pixmap(*path, ratio);
    detached(ImageLoader::loadDrumHeadImage(this));
    // The stored access token may have changed since the client last read it.
    detached(ApiClient::instance().getTokenHeaders());
}

void TabBarWidget::displayMetricsMayHaveChanged()
{
    // A resize on the same screen density leaves every picture as it is: nothing to reload then.
    if (loadedScaleFolder != MediaQueryExtension::scaleFolder(this))
        reloadDependencies();
}

void TabBarWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    displayMetricsMayHaveChanged();
}

void TabBarWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window may open on, or later move to, a screen of another density than the one asked at start.
    displayMetricsMayHaveChanged();
    // The native window may not exist yet in the constructor, so the connection is made at a show.
    // The flag keeps later shows from connecting again.
    if (QWindow* handle = window()->windowHandle(); handle != nullptr && !followsScreen)
    {
        followsScreen = true;
        connect(handle, &QWindow::screenChanged, this, &TabBarWidget::displayMetricsMayHaveChanged);
    }
    if (firstFrameDone)
        return;
    // Set when the work is scheduled, not when it runs, so a hide and show in between cannot
    // schedule it twice.
    firstFrameDone = true;
    // After the first frame has been drawn.
    options.scheduler->schedule(std::chrono::milliseconds(0), this, [this] { afterFirstFrame(); });
}

void TabBarWidget::afterFirstFrame()
{
    // This returns as soon as the tour first has to wait, so the launch dialogs hook below is
    // called without waiting for the tour to end.
    runTutorial();
    if (const auto& present = hooks().presentAppLaunchDialogs)
    {
        QWidget* context = window();
        present(context != nullptr ? context : this);
    }
}

void TabBarWidget::runTutorial()
{
    const auto& read = hooks().onboarding;
    // The task is dropped and the tour runs on by itself. With no hook or no onboarding state,
    // run() gets an empty value and ends at once.
    tour->run(read ? read() : std::nullopt);
}

void TabBarWidget::scheduleSearch()
{
    searchTimer = options.scheduler->schedule(std::chrono::milliseconds(deviceSearchMs), this, [this] {
        // The timer that just fired is spent, so its id is cleared before anything else. The next
        // one is set after the tick, which keeps the search going even when the tick returned
        // early, and means that ticks never overlap.
        searchTimer = 0;
        searchTick();
        scheduleSearch();
    });
}

void TabBarWidget::searchTick()
{
    TambrixInteropSender& sender = options.sender != nullptr ? *options.sender : TambrixInterop::instance().sender();
    // Until the engine has started every call would wait in the sender's queue: skip the tick rather than
    // pile up two held calls every half second.
    if (!sender.initialized())
        return;
    if (hooks().devicesListed && hooks().devicesListed())
        return;
    // An onboarding that is due or being replayed holds the search back; with no onboarding state
    // at all the search goes ahead.
    if (const auto& read = hooks().onboarding)
        if (const auto state = read(); state && (state->replayingOnboarding || state->onboardingDue))
            return;
    sender.performHandshake();
    sender.requestSensors();
}

void TabBarWidget::applicationStateChanged(Qt::ApplicationState state)
{
    const Hooks& with = hooks();
    // Every state other than active ends the tracking, so on the desktop losing the focus is
    // enough. Passing through two such states, say inactive and then hidden, calls the end hook
    // twice.
    if (state == Qt::ApplicationActive)
    {
        if (with.startFreePlayTracking)
            with.startFreePlayTracking();
    }
    else if (with.endActivityTracking)
        with.endActivityTracking();
}

void TabBarWidget::connectivityChanged()
{
    if (options.replayOfflineQueue)
    {
        options.replayOfflineQueue();
        return;
    }
    // This runs during construction, so window() is the top of the parent chain at that moment, or
    // this widget itself without a parent. When no replay object is found below it, nothing
    // happens.
    if (QWidget* root = window())
        if (auto* replay = root->findChild<OfflineQueueReplay*>())
            replay->replay();
}

void TabBarWidget::startDeepLinking()
{
    DeepLinkSource& source = options.links != nullptr ? *options.links : DeepLinkSource::instance();
    // The link the program was started with is handled directly and does not raise the window,
    // unlike those that arrive later.
    if (const auto initial = source.initialLink())
        handleLink(*initial);
    QString error;
    if (!source.listen(&error))
        qWarning().noquote() << "Deep link stream error: " + error;
    // Slots run in the order they were connected, so the tab is already selected when the window
    // comes to the front.
    connect(&source, &DeepLinkSource::linkReceived, this, &TabBarWidget::handleLink);
    connect(&source, &DeepLinkSource::linkReceived, this, &TabBarWidget::showWindow);
    connect(&source, &DeepLinkSource::showRequested, this, &TabBarWidget::showWindow);
}

void TabBarWidget::showWindow()
{
    QWidget* top = window();
    if (top == nullptr)
        return;
    // Clears just the minimized flag, so a window that was maximized before comes back maximized.
    top->setWindowState(top->windowState() & ~Qt::WindowMinimized);
    top->show();
    top->raise();
    top->activateWindow();
}

void TabBarWidget::handleLink(const QUrl& link)
{
    // A link that matches no route leaves the tab and the window's content as they are.
    const auto route = DeepLinkRoute::match(link);
    if (!route)
        return;
    // The tab is selected before the course is opened, so a failed opening still leaves the user
    // on the right tab.
    model.changeSelectedTabBar(route->tabIndex);
    if (route->target == DeepLinkRoute::Target::openMetalCourse)
        openMetalCourse();
}

QCoro::Task<> TabBarWidget::openMetalCourse()
{
    // Refers into the static hooks, so it stays valid while the coroutine is suspended.
    const auto& open = hooks().openMetalCourse;
    if (!open)
        co_return;
    try
    {
        co_await open(this);
    }
    catch (const std::exception& error)
    {
        // No course or no network: the courses tab stays selected.
        qWarning().noquote() << "tab bar: the metal course did not open:" << error.what();
    }
}
