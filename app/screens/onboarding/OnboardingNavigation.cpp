#include "OnboardingNavigation.h"

#include "models/provider/OnboardingTarget.h"
#include "models/provider/SharedModels.h"
#include "utils/Clock.h"
#include "utils/navigation/CloseRequestAsBack.h"
#include "utils/navigation/Navigator.h"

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
    // The task runs on by itself; the flow never waits for its pages to close.
    static_cast<void>(TambrixNavigator::push(context, page, options));
}

void OnboardingNavigation::closeToFirst(QWidget* context)
{
    if (Navigator* navigator = Navigator::of(context))
        navigator->popToFirst();
}

namespace {

// True when the application is to close; a replay is closed here instead.
bool closesApplication(QWidget* page)
{
    const OnboardingTarget* onboarding = SharedModels::find<OnboardingTarget>();
    if (onboarding == nullptr || !onboarding->tutorialFromMore())
        return true;
    OnboardingNavigation::closeToFirst(page);
    return false;
}

} // namespace

void OnboardingNavigation::installFirstPageBack(QWidget* page)
{
    Navigator::setBackRequestHandler(page, [page] {
        if (closesApplication(page))
            if (QWidget* shown = page->window())
                shown->close();
    });
    CloseRequestAsBack::install(page, [page] { return closesApplication(page); });
}

qint64 OnboardingNavigation::secondsSince(qint64 startMs) { return (Clock::shared().elapsedMs() - startMs) / 1000; }
