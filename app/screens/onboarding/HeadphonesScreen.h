#pragma once

#include "utils/LocalizationHelperStateful.h"

#include <QWidget>

class OnboardingSheetWidget;
class OnboardingTextColumn;

// The advice to use wired headphones, after every device branch; its continue decides where the flow goes by
// the kind of input that is connected when it is pressed.
class HeadphonesScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    explicit HeadphonesScreen(QWidget* parent = nullptr);

    void continuePressed();
    OnboardingSheetWidget* sheet() const { return frame; }

private:
    OnboardingSheetWidget* frame;
    OnboardingTextColumn* texts;
};
