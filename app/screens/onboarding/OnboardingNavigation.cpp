#include "OnboardingNavigation.h"

#include "OnboardingScreen.h"
#include "models/provider/OnboardingTarget.h"
#include "models/provider/SharedModels.h"
#include "utils/Clock.h"
#include "utils/navigation/CloseRequestAsBack.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/Route.h"

PushOptions OnboardingNavigation::replacing()
{
    PushOptions options = over();
    options.replace = true;
    return options;
}

PushOptions OnboardingNavigation::over()
{
    PushOptions options;
    options.crossDissolve = true;
    options.showModal = true;
    return options;
}

void OnboardingNavigation::open(QWidget* context, QWidget* page, PushOptions options)
{
    if (!Navigator::hasBackRequestHandler(page))
        installFlowPageBack(page);
    // The task runs on by itself; the flow never waits for its pages to close.
    static_cast<void>(TambrixNavigator::push(context, page, options));
}

void OnboardingNavigation::closeToFirst(QWidget* context)
{
    if (Navigator* navigator = Navigator::of(context))
        navigator->popToFirst();
}

namespace {

bool replaying()
{
    const OnboardingTarget* onboarding = SharedModels::find<OnboardingTarget>();
    return onboarding != nullptr && onboarding->tutorialFromMore();
}

bool firstRun()
{
    const OnboardingTarget* onboarding = SharedModels::find<OnboardingTarget>();
    return onboarding != nullptr && onboarding->onboardingDue();
}

// Whether the page is the flow's first: the one right on its empty entry page, which a replay pushes and
// which on a first run the navigator's first page (the home view) shows.
bool standsOnEntryPage(const QWidget* page)
{
    const Navigator* navigator = Navigator::of(page);
    if (navigator == nullptr)
        return false;
    const std::vector<Route*>& stack = navigator->stack();
    for (size_t i = 1; i < stack.size(); ++i)
        if (stack[i]->page() == page)
            return qobject_cast<const OnboardingScreen*>(stack[i - 1]->page()) != nullptr || (i == 1 && firstRun());
    return !stack.empty() && stack.front()->page() == page;
}

// True when the application is to close; a replay is closed here instead.
bool closesApplication(QWidget* page)
{
    if (!replaying())
        return true;
    OnboardingNavigation::closeToFirst(page);
    return false;
}

} // namespace

void OnboardingNavigation::installFlowPageBack(QWidget* page)
{
    Navigator::setBackRequestHandler(page, [page] {
        if (!standsOnEntryPage(page))
        {
            if (Navigator* navigator = Navigator::of(page))
                navigator->popWithoutAsking();
        }
        else if (replaying())
            closeToFirst(page);
    });
}

void OnboardingNavigation::installFirstPageBack(QWidget* page)
{
    installFlowPageBack(page);
    CloseRequestAsBack::install(page, [page] { return closesApplication(page); });
}

qint64 OnboardingNavigation::secondsSince(qint64 startMs) { return (Clock::shared().elapsedMs() - startMs) / 1000; }
