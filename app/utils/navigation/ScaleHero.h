#pragma once

#include "HeroElement.h"

// A shared element that belongs to a view drawn at a scale (an item of the on-screen kit): it carries the
// view's scale, and its picture is the element at the view's base size.
class ScaleHero
{
public:
    // The element at `rect` of `owner` (on screen, so already scaled by `viewScale`).
    static HeroElement element(QString tag, double viewScale, QWidget* owner, QRectF rect, std::function<QPixmap()> picture,
        std::function<void(bool)> setHidden);

    // The scale a flying element is drawn at (about its top-left corner), from the source view's scale f and
    // the destination's g, at the route animation's value t.
    static double flightScale(double from, double to, double t);
};
