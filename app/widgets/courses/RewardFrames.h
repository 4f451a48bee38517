#pragma once

#include <QImage>

#include <functional>
#include <vector>

// The decoded frame sequences of the reward animations, loaded once at start by the animated-image model:
// the eight course tension rods (sequence 0 to 7) and the three drum keys (bronze, silver, gold). Until that
// model fills these hooks, or while a sequence is not loaded, a hook answers none and the views show the
// static pictures instead.
namespace RewardFrames {

using Frames = std::vector<QImage>;
using Source = std::function<const Frames*(int sequence)>;

Source& tensionRods();
Source& drumKeys();

// The frame the animation value selects, scaled into the box; nothing past the last frame.
void paintFrame(QPainter& painter, const Frames& frames, double value, const QRectF& box, int frameCount);

} // namespace RewardFrames
