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
    // As wide as the kit's 455-point area, less the point the centring would leave over.
    static constexpr int kitBoxWidth = 454;
    static constexpr int kitBoxMaxHeight = 500;

    explicit HowToFingerDrumScreen(QWidget* parent = nullptr);

    // The kit box's height for the height of the overlay: the smaller of 500 and the height left below the
    // top margin less the 300 points the texts and the buttons below it take, and never reaching down to the
    // top of the texts (in the overlay's coordinates).
    static int kitBoxHeight(int overlayHeight, int textsTop);

    void continuePressed();
    void backPressed();
    OnboardingSheetWidget* sheet() const { return frame; }
    QWidget* kitBox() const { return box; }

private:
    OnboardingSheetWidget* frame;
    OnboardingTextColumn* texts;
    QWidget* box;
};
