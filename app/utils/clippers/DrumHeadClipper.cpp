#include "DrumHeadClipper.h"

QPainterPath DrumHeadClipper::getClip(QSizeF size) const
{
    const QRectF box(QPointF(0, 0), size);
    QPainterPath path;
    const QPointF centre = box.center();
    // Qt measures angles counter-clockwise from 3 o'clock: 12 o'clock is 90 and clockwise is negative.
    path.arcMoveTo(box, 90);
    path.arcTo(box, 90, -value / 8.0 * 360.0);
    path.lineTo(centre);
    path.closeSubpath();
    return path;
}
