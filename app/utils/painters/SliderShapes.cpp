/*
 * Centres a slider's track vertically in its box; inset, a box 100 wide gives a track from 24 to
 * 76.
 */
#include "SliderShapes.h"

QRectF SliderTrackShape::trackRect(const QRectF& box, qreal trackHeight, bool inset)
{
    const qreal left = box.left() + (inset ? overlayInset : 0);
    const qreal right = box.left() + box.width() - (inset ? overlayInset : 0);
    const qreal top = box.top() + (box.height() - trackHeight) / 2;
    return QRectF(QPointF(left, top), QPointF(right, top + trackHeight));
}
