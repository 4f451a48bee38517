#pragma once

#include <QPainterPath>
#include <QRectF>

// A rectangle whose four corners each have their own radius (0 is square); a radius larger than half the
// shorter side is cut to it, so a pill stays a pill.
namespace CornerPath {

struct Radii
{
    qreal topLeft = 0;
    qreal topRight = 0;
    qreal bottomRight = 0;
    qreal bottomLeft = 0;
};

QPainterPath rounded(const QRectF& rect, Radii radii);
// Only the left corners, or only the right ones, rounded.
Radii left(qreal radius);
Radii right(qreal radius);
Radii both(bool leftRounded, bool rightRounded, qreal radius);

} // namespace CornerPath
