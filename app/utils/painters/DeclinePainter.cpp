/*
 * Strokes both diagonals between the inset corners, so a 20 by 20 box is crossed from 6 to 14;
 * flat caps add no length to the lines.
 */
#include "DeclinePainter.h"

#include <QPen>

void DeclinePainter::paint(QPainter& painter, QSizeF size) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour, strokeWidth);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    const qreal right = size.width() - inset;
    const qreal bottom = size.height() - inset;
    painter.drawLine(QPointF(inset, inset), QPointF(right, bottom));
    painter.drawLine(QPointF(right, inset), QPointF(inset, bottom));
    painter.restore();
}
