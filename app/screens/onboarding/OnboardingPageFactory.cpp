/*
 * Decides which widget the flow gets for a page: an installed factory goes first, then the
 * built-in page. The connection screens follow the same pattern with a presenter. What is
 * installed is shared by the whole process and stays until it is replaced or cleared.
 */
#include "OnboardingPageFactory.h"

#include "ElectronicKitCable1Screen.h"
#include "OnboardingNavigation.h"
#include "OnboardingPlaceholderPage.h"
#include "utils/navigation/ConnectionScreenPresenter.h"

#include <map>

namespace {

// A function-local static is created on first use, so installing works even during static
// initialisation elsewhere.
std::map<OnboardingPageFactory::Page, OnboardingPageFactory::Factory>& factories()
{
    static std::map<OnboardingPageFactory::Page, OnboardingPageFactory::Factory> installed;
    return installed;
}

OnboardingPageFactory::ConnectionScreens& connectionScreens()
{
    static OnboardingPageFactory::ConnectionScreens presenter;
    return presenter;
}

QWidget* builtIn(OnboardingPageFactory::Page page)
{
    using Page = OnboardingPageFactory::Page;
    switch (page)
    {
    case Page::electronicKitCable1:
        return new ElectronicKitCable1Screen;
    }
    return new OnboardingPlaceholderPage(QStringLiteral("onboardingPlaceholder"));
}

} // namespace

void OnboardingPageFactory::install(Page page, Factory factory)
{
    // Calling an empty std::function throws, so an empty one is erased instead of stored and
    // create can call whatever it finds.
    if (factory)
        factories()[page] = std::move(factory);
    else
        factories().erase(page);
}

QWidget* OnboardingPageFactory::create(Page page)
{
    if (const auto found = factories().find(page); found != factories().end())
        return found->second();
    return builtIn(page);
}

void OnboardingPageFactory::installConnectionScreens(ConnectionScreens presenter)
{
    connectionScreens() = std::move(presenter);
}

void OnboardingPageFactory::showConnectionScreen(QWidget* pageKey, bool fromOnboarding)
{
    if (connectionScreens())
    {
        connectionScreens()(pageKey, fromOnboarding);
        return;
    }
    ConnectionScreenPresenter::open(pageKey, fromOnboarding);
}
