/*
 * Bundles a scaled view's shared element for a flight and computes the scale it is drawn at on the
 * way.
 */
#include "ScaleHero.h"

HeroElement ScaleHero::element(QString tag, double viewScale, QWidget* owner, QRectF rect, std::function<QPixmap()> picture,
    std::function<void(bool)> setHidden)
{
    // The rectangle is stored as given: viewScale is recorded beside it, not applied to it.
    HeroElement element;
    element.tag = std::move(tag);
    element.owner = owner;
    element.rect = rect;
    element.viewScale = viewScale;
    element.picture = std::move(picture);
    element.setHidden = std::move(setHidden);
    return element;
}

double ScaleHero::flightScale(double from, double to, double t)
{
    if (from < to)
        return from + (to - from) * t;
    if (from > to)
        return to + (from - to) * t;
    return to;
}
