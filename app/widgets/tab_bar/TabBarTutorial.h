#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class AnalyticsSink;
class Clock;
class Scheduler;

// The short tour of the tabs after onboarding: two bubbles over the bottom bar (courses, then activity),
// shown at most once per tab bar. The dialogs supply the bubbles; until they do, nothing is shown.
class TabBarTutorial
{
public:
    enum class Page
    {
        exploreCourses,
        exploreActivity,
    };

    // What the routine reads of the onboarding state.
    struct Onboarding
    {
        bool replayingOnboarding = false;
        bool showTabBarTutorial = false;
        bool onboardingDue = false;
    };

    // Shows a bubble over the context and completes when it closes.
    using ShowBubble = std::function<QCoro::Task<>(QWidget* context, Page page)>;
    static ShowBubble& showBubble();

    TabBarTutorial(QWidget& tabBar, Clock& clock, Scheduler& scheduler, AnalyticsSink& analytics);

    // One run of the routine; with no onboarding state (none is registered) it does nothing.
    QCoro::Task<> run(std::optional<Onboarding> onboarding);
    bool isRunning() const { return running; }

private:
    QCoro::Task<> bubble(Page page);
    QCoro::Task<> delay(int ms);
    int secondsSince(qint64 startMs) const;

    QPointer<QWidget> tabBar;
    Clock& clock;
    Scheduler& scheduler;
    AnalyticsSink& analytics;
    bool running = false;
    // Cleared when the tab bar goes, so a routine still waiting ends without touching it.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

public:
    ~TabBarTutorial() { *alive = false; }
};
