#include "ArcToPoint.h"

#include <cmath>
#include <numbers>

void arcToPoint(QPainterPath& path, QPointF to, double radius, bool clockwise, bool largeArc)
{
    const QPointF from = path.currentPosition();
    const double r0 = std::abs(radius);
    if (from == to)
        return;
    if (r0 == 0 || !std::isfinite(r0))
    {
        path.lineTo(to);
        return;
    }
    // Half the chord, in a frame centred between the two points.
    const double hx = (from.x() - to.x()) / 2;
    const double hy = (from.y() - to.y()) / 2;
    const double chord2 = hx * hx + hy * hy;
    double r = r0;
    if (chord2 > r * r)
        r = std::sqrt(chord2);
    const double root = std::sqrt(std::max(0.0, (r * r - chord2) / chord2));
    const double sign = largeArc == clockwise ? -1.0 : 1.0;
    const double cx = sign * root * hy + (from.x() + to.x()) / 2;
    const double cy = sign * root * -hx + (from.y() + to.y()) / 2;

    const double startAngle = std::atan2(from.y() - cy, from.x() - cx);
    double sweep = std::atan2(to.y() - cy, to.x() - cx) - startAngle;
    constexpr double turn = 2 * std::numbers::pi;
    if (clockwise && sweep < 0)
        sweep += turn;
    else if (!clockwise && sweep > 0)
        sweep -= turn;

    // QPainterPath counts angles anticlockwise on screen, the opposite of a y-down angle.
    constexpr double degrees = 180 / std::numbers::pi;
    path.arcTo(QRectF(cx - r, cy - r, 2 * r, 2 * r), -startAngle * degrees, -sweep * degrees);
    path.lineTo(to); // lands exactly on the end point despite rounding of the angles
}
