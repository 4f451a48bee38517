#include "OnboardingNavigation.h"

#include "utils/Clock.h"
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

qint64 OnboardingNavigation::secondsSince(qint64 startMs) { return (Clock::shared().elapsedMs() - startMs) / 1000; }
