#include "CheckmarkCirclePainter.h"

void CheckmarkCirclePainter::paint(QPainter& painter, QSizeF size) const
{
    if (progress <= 0)
        return;
    const qreal inset = strokeWidth / 2;
    const QRectF square(inset, inset, size.width() - strokeWidth, size.height() - strokeWidth);
    QPen pen(colour, strokeWidth);
    pen.setCapStyle(Qt::RoundCap);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Qt counts angles anticlockwise from three o'clock in sixteenths of a degree: the top is 90 degrees and
    // a clockwise sweep is negative.
    painter.drawArc(square, 90 * 16, -qRound(progress * 360 * 16));
    painter.restore();
}
