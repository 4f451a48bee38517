#include "HomeView.h"

#include "MainLayout.h"
#include "screens/onboarding/OnboardingScreen.h"

#include <QVBoxLayout>

// Still to come: each refresh first asks AnimatedImageModel::loadAnimatedModels for the display's scale
// folder. The upright-orientation request before it is a no-op on the desktop.
HomeView::HomeView(LocalizationScope& localizationScope, std::function<bool()> due, SettingsStore& store,
                   QWidget* parent)
    : QWidget(parent), scope(localizationScope), onboardingDue(std::move(due)), settings(store)
{
    setObjectName("home");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    refresh();
}

QWidget* HomeView::onboardingSlot() const { return onboarding; }

void HomeView::refresh()
{
    if (main != nullptr)
        return;
    if (onboardingDue())
    {
        if (onboarding == nullptr)
        {
            onboarding = new OnboardingScreen(settings, this);
            layout()->addWidget(onboarding);
        }
        return;
    }
    delete onboarding.data();
    main = new MainLayout(scope, this);
    layout()->addWidget(main);
}
