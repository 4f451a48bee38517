/*
 * Builds the bubble's outline from a rounded body and a curved tail, then fills it in one go.
 * United into a single path, the two parts show no seam where they meet.
 */
#include "HighwayBubblePainter.h"

#include <QPainter>
#include <QTransform>

HighwayBubblePainter::HighwayBubblePainter(Direction direction, bool flipped) : direction(direction), flipped(flipped) {}

QPainterPath HighwayBubblePainter::shape(QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();
    QPainterPath body;
    body.addRoundedRect(QRectF(0, 0, w, h), cornerRadius, cornerRadius);

    // The sign that points the tail away from the body: y grows downwards, so 1 for the lower
    // edge.
    const double a = direction == Direction::down ? 1 : -1;
    const double y0 = direction == Direction::down ? h : 0;
    // Chosen for the mirroring below: at a width of 200, -172 becomes 172.
    const double bx = flipped ? 28 - w : 28;
    QPainterPath tail;
    tail.moveTo(bx, y0);
    tail.quadTo(QPointF(bx + 14, y0 - 0.5 * a), QPointF(bx + 2, y0 + tailDepth * a));
    tail.lineTo(bx + 22, y0);
    tail.closeSubpath();
    // Flipped, the tail is mirrored through x = 0, so it hangs 28 in from the right end.
    if (flipped)
        tail = QTransform::fromScale(-1, 1).map(tail);
    return body.united(tail);
}

void HighwayBubblePainter::paint(QPainter& painter, QSizeF size) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape(size), fillColor);
    painter.restore();
}
