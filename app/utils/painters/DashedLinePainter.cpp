/*
 * Draws whole dashes from y = 0 for as long as one starts above the bottom, so the last may
 * overrun the height.
 */
#include "DashedLinePainter.h"

#include <QPainter>

void DashedLinePainter::paint(QPainter& painter, QSizeF size) const
{
    const qreal step = dashLength + gap;
    // With a step of 0 the loop would never end.
    if (step <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, strokeWidth, Qt::SolidLine, Qt::RoundCap));
    const qreal x = size.width() / 2;
    for (qreal y = 0; y < size.height(); y += step)
        painter.drawLine(QPointF(x, y), QPointF(x, y + dashLength));
    painter.restore();
}
