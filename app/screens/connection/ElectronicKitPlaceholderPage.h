#pragma once

#include "widgets/TitledPlaceholderPage.h"

// Stands in for the onboarding's electronic-kit step until it exists.
class ElectronicKitPlaceholderPage : public TitledPlaceholderPage
{
    Q_OBJECT
public:
    explicit ElectronicKitPlaceholderPage(QWidget* parent = nullptr);
};
