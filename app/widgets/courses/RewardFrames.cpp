#include "RewardFrames.h"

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
    const int index = int(value);
    if (index < 0 || index >= frameCount || index >= int(frames.size()))
        return;
    painter.drawImage(box, frames[size_t(index)]);
}

} // namespace RewardFrames
