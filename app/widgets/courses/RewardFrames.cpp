/*
 * Holds the two replaceable frame sources and draws one frame of a sequence into a box. Each
 * source is created empty on the first call and returned by reference, so it can be assigned from
 * outside and must be tested before it is called.
 */
#include "RewardFrames.h"

#include "utils/painters/AnimationImagePainter.h"

#include <QPainter>

namespace RewardFrames {

Source& tensionRods()
{
    static Source source;
    return source;
}

Source& drumKeys()
{
    static Source source;
    return source;
}

void paintFrame(QPainter& painter, const Frames& frames, double value, const QRectF& box, int frameCount)
{
    painter.save();
    // The frame painter receives just a size, so the box's corner is made the origin.
    painter.translate(box.topLeft());
    AnimationImagePainter(value, frames, box.height(), box.width(), frameCount).paint(painter, box.size());
    painter.restore();
}

} // namespace RewardFrames
