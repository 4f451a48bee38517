#pragma once

#include "OnboardingBottomWidget.h"

#include <functional>

class OnboardingSheetWidget;
class OnboardingTextColumn;
class QWidget;

// Lays out the usual onboarding page: the sheet over the whole page, its bottom card holding the title, the
// body and a pinned bottom bar.
namespace OnboardingPage {

struct Parts
{
    OnboardingSheetWidget* sheet;
    OnboardingTextColumn* texts;
};

struct Layout
{
    QWidget* media = nullptr;
    QWidget* overlay = nullptr;
    bool reverseScroll = false;
    bool overlayInSafeArea = true;
    // A page left only by its own action: the back arrow at the top left and every back request run it.
    std::function<void()> ownBack;
};

Parts build(QWidget* page, Layout layout, OnboardingBottomWidget::Options bar);
// A plain light grey surface for the media area of pages whose picture lies in the overlay.
QWidget* greySurface();

} // namespace OnboardingPage
