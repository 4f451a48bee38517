/*
 * Draws a round dial in layers from back to front, since later parts cover the edges of earlier
 * ones. One angle convention serves the ticks, the lit sector and the pointer: radians growing
 * clockwise on screen from the right, with a position of 1 worth a whole turn from the scale's
 * start at the lower left. Fixed insets and radii are in the painter's units, so only the outer
 * parts follow the given size.
 */
#include "HapticsKnobPainter.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double scaleStart = 3 * pi / 4;
const QColor grey = QColor::fromRgba(0xFFC9C9C9);

QPointF polar(QPointF centre, double angle, double radius)
{
    return centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
}

// Twenty-four places make a turn: place 6 is straight down and place 9 is 3/4 pi, exactly where
// the scale starts.
double tickAngle(double place) { return place / 24.0 * 2 * pi; }

// A circle's soft shadow as the raised elements cast it: black at 0.8 opacity, spread by an elevation of 10.
void paintElevationShadow(QPainter& painter, QPointF centre, double diameter)
{
    constexpr double elevation = 10;
    const double radius = diameter / 2;
    QRadialGradient gradient(centre + QPointF(0, elevation / 2), radius + elevation);
    // Inside this stop the shadow keeps one alpha, 71, and from there it fades to the rim. For a
    // diameter of 65 the stop is 32.5 / 42.5 * 0.85 = 0.65.
    gradient.setColorAt(radius / (radius + elevation) * 0.85, QColor(0, 0, 0, int(0.8 * 255 * 0.35)));
    gradient.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre + QPointF(0, elevation / 2), radius + elevation, radius + elevation);
}

} // namespace

QPainterPath HapticsKnobPainter::tick(int k, QSizeF size)
{
    const QPointF c(size.width() / 2, size.height() / 2);
    const double w = size.width();
    QPainterPath path;
    // A tick fills 0.05 to 0.95 of its 15-degree place, which leaves a gap of 1.5 degrees to its
    // neighbour.
    path.moveTo(polar(c, tickAngle(k + 0.05), w / 2 - 10));
    path.quadTo(polar(c, tickAngle(k + 0.5), w / 2 - 9.25), polar(c, tickAngle(k + 0.95), w / 2 - 10));
    path.lineTo(polar(c, tickAngle(k + 0.95), w / 2 - 20));
    path.lineTo(polar(c, tickAngle(k + 0.05), w / 2 - 20));
    path.closeSubpath();
    return path;
}

// Uses the same angle and radius 30 as the pointer in paint(); change both together.
QPointF HapticsKnobPainter::pointerTip(double value, QSizeF size)
{
    return polar(QPointF(size.width() / 2, size.height() / 2), value * 2 * pi + scaleStart, 30);
}

void HapticsKnobPainter::paint(QPainter& painter, QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();
    const QPointF c(w / 2, h / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // 1. Corner marks.
    painter.setPen(QPen(grey, 1));
    painter.drawLine(QPointF(w - 22, h - 22), QPointF(w - 14, h - 14));
    painter.drawLine(QPointF(14, 14), QPointF(22, 22));
    painter.drawLine(QPointF(w - 14, 14), QPointF(w - 22, 22));
    painter.drawLine(QPointF(22, h - 22), QPointF(14, h - 14));

    // 2. The ring, open at the bottom. QPainter's angles run anticlockwise in sixteenths of a degree.
    const auto sixteenths = [](double radians) { return int(std::lround(-radians * 180 / pi * 16)); };
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(Qt::NoBrush);
    // The start of 135 degrees becomes -2160 and the sweep of 270 becomes -4320: clockwise from
    // the lower left over the top to the lower right.
    painter.drawArc(QRectF(6, 6, w - 12, h - 12), sixteenths(scaleStart), sixteenths(3 * pi / 2));

    // 3. The scale, lit up to the position by the sector from the scale's start.
    QPainterPath sector;
    sector.moveTo(c);
    // arcTo takes whole degrees, also anticlockwise, hence the minus signs. The sweep is a full
    // turn at 1, so the drawn ticks are all lit from 0.75 on.
    sector.arcTo(QRectF(0, 0, w, h), -scaleStart * 180 / pi, -value * 360);
    sector.closeSubpath();
    painter.setPen(Qt::NoPen);
    for (int k = 0; k < 24; ++k)
    {
        if (!isDrawnTick(k))
            continue;
        const QPainterPath shape = tick(k, size);
        painter.setBrush(grey);
        painter.drawPath(shape);
        if (value > 0)
        {
            painter.setBrush(blue());
            painter.drawPath(shape.intersected(sector));
        }
    }

    // 4. The body.
    paintElevationShadow(painter, c, w - 40);
    // The shadow leaves its gradient as the painter's brush, so a new one must be set before each
    // shape that follows.
    painter.setBrush(QColor::fromRgba(0xFFEFEFEF));
    painter.drawEllipse(c, w / 2 - 20, w / 2 - 20);

    // 5. The cap's shadow.
    paintElevationShadow(painter, c, 22);

    // 6. The pointer.
    const double angle = value * 2 * pi + scaleStart;
    // The base corners lie 0.03 of a turn (10.8 degrees) either side at radius 22, the cap's own
    // radius, so the cap hides the straight base and the tip shows 8 beyond it.
    QPolygonF pointer({ polar(c, angle, 30), polar(c, (value - 0.03) * 2 * pi + scaleStart, 22),
        polar(c, (value + 0.03) * 2 * pi + scaleStart, 22) });
    painter.setBrush(blue());
    painter.drawPolygon(pointer);

    // 7. The cap over the pointer's base.
    painter.setBrush(QColor::fromRgba(0xFFF8F8F8));
    painter.drawEllipse(c, 22, 22);
    painter.restore();
}
