#include "OnboardingPlaceholderPage.h"

#include "utils/AppLocalization.h"

// Hands the base page its name and the getting-started title, read at construction.
OnboardingPlaceholderPage::OnboardingPlaceholderPage(const QString& name, QWidget* parent)
    : TitledPlaceholderPage(name, AppLocalization::instance().gettingStartedTitle(), parent)
{
}
