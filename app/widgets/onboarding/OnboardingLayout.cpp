/*
 * Derives compactness from the width of the context's window and picks the bottom card's least
 * height, where tall content outranks compactness.
 */
#include "OnboardingLayout.h"

#include <QWidget>

bool OnboardingLayout::isCompact(const QWidget* context)
{
    // No context counts as not compact.
    const QWidget* window = context != nullptr ? context->window() : nullptr;
    return window != nullptr && window->width() <= compactWidth;
}

int OnboardingLayout::bottomCardMinHeight(bool tallContent, bool compact)
{
    if (tallContent)
        return tallBottomCardHeight;
    return compact ? compactBottomCardHeight : bottomCardHeight;
}
