#pragma once

#include "utils/LocalizationHelperStateful.h"

#include <QWidget>

class OnboardingSheetWidget;
class OnboardingTextColumn;

// A playable on-screen kit above how finger drumming works; leads to the course pointer. Left only by its
// own back action, which returns to the finger-drumming page.
class HowToFingerDrumScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    static constexpr int kitTopMargin = 48;
    static constexpr int kitBoxHeight = 454;
    static constexpr int kitBoxMaxWidth = 500;

    explicit HowToFingerDrumScreen(QWidget* parent = nullptr);

    // The kit box's width for the height of the overlay: the smaller of 500 and the height left below the
    // top margin less 300.
    static int kitBoxWidth(int overlayHeight);

    void continuePressed();
    void backPressed();
    OnboardingSheetWidget* sheet() const { return frame; }
    QWidget* kitBox() const { return box; }

private:
    OnboardingSheetWidget* frame;
    OnboardingTextColumn* texts;
    QWidget* box;
};
