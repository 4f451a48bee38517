/*
 * Draws a battery glyph at fixed coordinates, with the level deciding both the number of segments
 * and their shared colour. The outline comes first, then the segments, then the bolt over them
 * while charging. The size passed to paint affects just the halo around the bolt.
 */
#include "BatteryPainter.h"

#include <QPainterPath>
#include <QPolygonF>

#include <array>
#include <cmath>

namespace {

struct Segment
{
    // The level has to exceed this for the segment to show: at exactly 0.5 the first two are drawn
    // and the third is not.
    double threshold;
    QRectF rect;
};

const std::array<Segment, 4> segments { {
    { 0.01, QRectF(QPointF(2, 2), QPointF(6.5, 10)) },
    { 0.25, QRectF(QPointF(7.5, 2), QPointF(12, 10)) },
    { 0.5, QRectF(QPointF(13, 2), QPointF(17.5, 10)) },
    { 0.75, QRectF(QPointF(18.5, 2), QPointF(23, 10)) },
} };

QPolygonF bolt()
{
    return QPolygonF({ QPointF(15, -3), QPointF(15, 5), QPointF(18, 5), QPointF(12, 15), QPointF(12, 7), QPointF(9, 7),
        QPointF(15, -3) });
}

} // namespace

QColor BatteryPainter::fillColor(double level)
{
    // The explicit test is needed because comparisons with a value that is not a number are false,
    // which would otherwise end in the lowest colour. The bounds are exclusive, so exactly 0.25
    // still gets the lowest colour.
    if (std::isnan(level) || level > 0.75)
        return QColor::fromRgba(0xFF2E8400);
    if (level > 0.25)
        return QColor::fromRgba(0xFF49BE00);
    return QColor::fromRgba(0xFFC90027);
}

void BatteryPainter::paint(QPainter& painter, QSizeF size) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(0xFFACACAC), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(0, 0, 25, 12), 2, 2);
    painter.drawLine(QPointF(27, 4), QPointF(27, 8));

    painter.setPen(Qt::NoPen);
    painter.setBrush(fillColor(level));
    for (const Segment& segment : segments)
        if (level > segment.threshold) // never for a level that is not a number
            painter.drawRect(segment.rect);

    if (isCharging)
    {
        // The fallback avoids dividing by zero. At a width of 28 the halo is scaled by 36 / 28,
        // about 1.29.
        const double width = size.width() > 0 ? size.width() : boxSize.width();
        QTransform halo;
        halo.scale((8 + width) / width, (8 + width) / width);
        painter.setBrush(QColor::fromRgba(0xFFF8F8F8));
        // Scaling works from the origin and would push the bolt right and down, so it is shifted
        // back first. The halo is drawn before the bolt so that it shows as a rim.
        painter.drawPolygon(halo.map(bolt().translated(-3, -1)));
        painter.setBrush(QColor::fromRgba(0xFFFF7600));
        painter.drawPolygon(bolt());
    }
    painter.restore();
}

bool BatteryPainter::shouldRepaint(const BatteryPainter& old) const
{
    return std::isnan(level) || std::isnan(old.level) || level != old.level || isCharging != old.isCharging;
}
