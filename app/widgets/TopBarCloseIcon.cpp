/*
 * Draws a filled circle with a light grey cross over it, measured from the shorter side of the box
 * so that the glyph stays round in a box that is not square.
 */
#include "TopBarCloseIcon.h"

#include <QPainterPath>

namespace TopBarCloseIcon {

void paint(QPainter& painter, const QRectF& box, const QColor& colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // In a box of 40 by 24 the side is 24 and the square starts 8 from the left; the circle is
    // then inset by 1.44 and each arm of the cross reaches 4.08 across and down from the centre.
    const qreal side = std::min(box.width(), box.height());
    const QRectF circle(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(circle.adjusted(side * 0.06, side * 0.06, -side * 0.06, -side * 0.06));
    // The cross in the page's light grey, a weight like the 600 glyph it stands for.
    QPen pen(QColor(0xFFEFEFEF), side * 0.09, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    const qreal arm = side * 0.17;
    const QPointF c = circle.center();
    painter.drawLine(c + QPointF(-arm, -arm), c + QPointF(arm, arm));
    painter.drawLine(c + QPointF(arm, -arm), c + QPointF(-arm, arm));
    painter.restore();
}

} // namespace TopBarCloseIcon
