#pragma once

#include "utils/LocalizationHelperStateful.h"

#include <QWidget>

class OnboardingSheetWidget;
class OnboardingTextColumn;

// The no-device road's first page: switches finger drumming on (never off) and tells where to find it.
// Left only by its own back action, which returns to the headphones advice.
class FingerDrummingScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    explicit FingerDrummingScreen(QWidget* parent = nullptr);

    void continuePressed();
    void backPressed();
    OnboardingSheetWidget* sheet() const { return frame; }

private:
    OnboardingSheetWidget* frame;
    OnboardingTextColumn* texts;
};
