#pragma once

#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

// One shared element of a page: when a page change leaves a page with an element of the same tag on the
// other side, the element flies from its place on the old page to its place on the new one.
struct HeroElement
{
    QString tag;
    QPointer<QWidget> owner; // the widget that shows the element
    QRectF rect;             // where, in the owner's coordinates
    // A scale hero's view scale: its picture is at the view's base size and flies scaled (see ScaleHero).
    std::optional<double> viewScale;
    // How the element looks; a flight shows the destination's picture.
    std::function<QPixmap()> picture;
    // Leaves the element's place empty (true) while it flies, or shows it again (false).
    std::function<void(bool hidden)> setHidden;
};
