#pragma once

#include "TabBarTutorial.h"

#include <QCoroTask>
#include <QString>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AnalyticsSink;
class Clock;
class DeepLinkSource;
class LocalizationScope;
class QVBoxLayout;
class Scheduler;
class TabBarBottomBar;
class TabBarModel;
class TambrixInteropSender;

// The left column's page: the selected tab's page above the bottom bar. It lives as long as the main layout
// and hosts the work that runs once the user has left onboarding: the free-play practice session, the first
// fetches, the search for sensors while none is connected, the practice tracking across the application's
// lifecycle, the tour of the tabs, the launch prompts and the links into the application.
class TabBarWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int deviceSearchMs = 500;

    // The pieces of other areas the tab bar drives. Each issue that builds one fills its hook; an empty
    // hook is skipped.
    struct Hooks
    {
        std::function<void()> startFreePlayTracking;
        std::function<void()> endActivityTracking;
        // Whether the sensors model lists at least one connected device.
        std::function<bool()> devicesListed;
        // The onboarding state, or none while no onboarding model is registered.
        std::function<std::optional<TabBarTutorial::Onboarding>()> onboarding;
        // Listens to the onboarding model for the tab bar's lifetime; the returned object is released with it.
        std::function<QObject*(QWidget* tabBar, std::function<void()> changed)> observeOnboarding;
        std::function<void(QWidget* context)> presentAppLaunchDialogs;
        std::function<void()> readFollowModel;
        // The verified user's data fetch (user, kit, notes and course models).
        std::function<void()> fetchAllData;
        std::function<void()> getElectronicDrumKits;
        // Opens the metal course's page once the courses tab is selected.
        std::function<QCoro::Task<>(QWidget* tabBar)> openMetalCourse;
        // The profile entry's icon in its selected (true) or normal look; empty: a drawn head and shoulders.
        std::function<QWidget*(bool active)> makeProfileImage;
    };
    static Hooks& hooks();

    // The seams; none means the process's own.
    struct Options
    {
        Scheduler* scheduler = nullptr;
        Clock* clock = nullptr;
        AnalyticsSink* analytics = nullptr;
        TambrixInteropSender* sender = nullptr;
        DeepLinkSource* links = nullptr;
        // Replays the offline request queue; none finds the application's one replay above this widget.
        std::function<void()> replayOfflineQueue;
    };

    explicit TabBarWidget(LocalizationScope& scope, QWidget* parent = nullptr);
    TabBarWidget(LocalizationScope& scope, Options options, QWidget* parent);
    ~TabBarWidget() override;

    QWidget* page() const { return currentPage; }
    TabBarBottomBar* bottomBar() const { return bar; }
    const TabBarTutorial& tutorial() const { return *tour; }

    // Handles one link into the application (exposed for the link road and its tests).
    void handleLink(const QUrl& link);
    // A later start of the program on this profile brings this window to the front.
    void showWindow();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void tapped(int index);
    void start();
    // The display metrics the bar reads (its asset scale folder) may have changed: reloads what depends on them.
    void displayMetricsMayHaveChanged();
    void reloadDependencies();
    void afterFirstFrame();
    void searchTick();
    void scheduleSearch();
    void applicationStateChanged(Qt::ApplicationState state);
    void connectivityChanged();
    void runTutorial();
    void startDeepLinking();
    QCoro::Task<> openMetalCourse();

    LocalizationScope& scope;
    Options options;
    TabBarModel& model;
    QVBoxLayout* column;
    QPointer<QWidget> currentPage;
    int pageIndex = -1;
    TabBarBottomBar* bar;
    std::unique_ptr<TabBarTutorial> tour;
    QObject* onboardingListener = nullptr;
    quint64 searchTimer = 0;
    bool firstFrameDone = false;
    // The scale folder the tab icons were last loaded for; none before the first load.
    std::optional<QString> loadedScaleFolder;
    bool followsScreen = false;
};
