#include "TabBarTutorial.h"

#include "services/analytics/AnalyticsSink.h"
#include "widgets/dialogs/BottomTutorialDialog.h"
#include "utils/Clock.h"
#include "utils/Scheduler.h"

#include <QCoroSignal>

namespace {

struct DelayDone : QObject
{
    Q_OBJECT
signals:
    void done();
};

} // namespace

TabBarTutorial::ShowBubble& TabBarTutorial::showBubble()
{
    static ShowBubble hook = [](QWidget* context, Page page) { return BottomTutorialDialog::show(context, page); };
    return hook;
}

TabBarTutorial::TabBarTutorial(QWidget& bar, Clock& clockSource, Scheduler& timers, AnalyticsSink& sink)
    : tabBar(&bar), clock(clockSource), scheduler(timers), analytics(sink)
{
}

int TabBarTutorial::secondsSince(qint64 startMs) const
{
    return static_cast<int>((clock.elapsedMs() - startMs) / 1000);
}

QCoro::Task<> TabBarTutorial::bubble(Page page)
{
    // The bubbles stand on the root navigator, over a page the column may have opened above the tab bar (the
    // tutorial course): the tab bar only has to be still there.
    if (tabBar && showBubble())
        co_await showBubble()(tabBar, page);
}

QCoro::Task<> TabBarTutorial::delay(int ms)
{
    DelayDone signal;
    scheduler.schedule(std::chrono::milliseconds(ms), &signal, [&signal] { emit signal.done(); });
    co_await qCoro(&signal, &DelayDone::done);
}

QCoro::Task<> TabBarTutorial::run(std::optional<Onboarding> onboarding)
{
    if (!onboarding || running || onboarding->replayingOnboarding)
        co_return;
    running = true;
    // A tab bar made after a returning user's start never shows the tour: the flag stays set.
    if (!onboarding->showTabBarTutorial)
        co_return;

    const std::shared_ptr<bool> stillHere = alive;
    const qint64 start = clock.elapsedMs();
    analytics.logEvent("tooltip_tab_bar_presented", {});
    co_await bubble(Page::exploreCourses);
    if (!*stillHere)
        co_return;
    analytics.logEvent("tooltip_tab_bar_next_tapped", { { "duration", secondsSince(start) }, { "type", "courses" } });
    co_await delay(300);
    if (!*stillHere)
        co_return;
    co_await bubble(Page::exploreActivity);
    if (!*stillHere)
        co_return;
    analytics.logEvent("tooltip_tab_bar_next_tapped", { { "duration", secondsSince(start) }, { "type", "activity" } });
    analytics.logEvent("tooltip_tab_bar_finished", { { "duration", secondsSince(start) } });
    running = false;
}

#include "TabBarTutorial.moc"
