#pragma once

#include "widgets/TitledPlaceholderPage.h"

// Stands in for an onboarding page of another area until that area installs it, under the flow's title.
class OnboardingPlaceholderPage : public TitledPlaceholderPage
{
    Q_OBJECT
public:
    explicit OnboardingPlaceholderPage(const QString& name, QWidget* parent = nullptr);
};
