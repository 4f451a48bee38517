#include "HomeView.h"

#include "MainLayout.h"
#include "SlotPlaceholder.h"
#include "utils/styles/Theme.h"

#include <QVBoxLayout>

// Still to come: each refresh first asks AnimatedImageModel::loadAnimatedModels for the display's scale
// folder; OnboardingScreen takes the onboarding placeholder's place. The upright-orientation request before
// it is a no-op on the desktop.
HomeView::HomeView(LocalizationScope& localizationScope, std::function<bool()> due, QWidget* parent)
    : QWidget(parent), scope(localizationScope), onboardingDue(std::move(due))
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
            onboarding = new SlotPlaceholder(
                "onboardingPlaceholder", [](const AppLocalizations& texts) { return texts.gettingStartedTitle(); },
                Theme::surface, scope, this);
            layout()->addWidget(onboarding);
        }
        return;
    }
    delete onboarding.data();
    main = new MainLayout(scope, this);
    layout()->addWidget(main);
}
