/*
 * Maps an animation value to one frame of a sequence and draws that frame scaled to the configured
 * width and height. paint leaves the choice to frameIndex and draws nothing when it returns no
 * index.
 */
#include "AnimationImagePainter.h"

#include <QPainter>

#include <cmath>

// The span does not own the images, so they must outlive this painter.
AnimationImagePainter::AnimationImagePainter(
    double value, std::span<const QImage> frames, double height, double width, int frameCount)
    : value(value), frames(frames), height(height), width(width), frameCount(frameCount)
{
}

std::optional<int> AnimationImagePainter::frameIndex(double value, int frameCount, int frameTotal)
{
    if (frameCount <= 0 || frameTotal <= 0 || !std::isfinite(value))
        return std::nullopt;
    // With exactly frameCount frames this is the whole part of the value; fewer frames are spread evenly.
    const double missing = double(frameCount - frameTotal);
    // With 10 steps and 4 frames, missing is 6: value 5 gives 8 - 6 = 2, value 9 gives 9 - 6 = 3,
    // and value 10 gives 4, which is past the last frame.
    const double index = std::trunc(missing + value * frameTotal / frameCount) - missing;
    if (index < 0 || index >= frameTotal)
        return std::nullopt;
    return int(index);
}

void AnimationImagePainter::paint(QPainter& painter, QSizeF) const
{
    const std::optional<int> index = frameIndex(value, frameCount, int(frames.size()));
    if (!index)
        return;
    const QImage& frame = frames[size_t(*index)];
    const QPointF origin = frameCount == shiftedFrameCount ? QPointF(-1, -1) : QPointF(0, 0);
    painter.drawImage(QRectF(origin, QSizeF(width, height)), frame, QRectF(QPointF(0, 0), frame.size()));
}
