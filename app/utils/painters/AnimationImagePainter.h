#pragma once

#include "models/classes/FrameSequence.h"

#include <QSizeF>

#include <optional>
#include <span>

class QPainter;

// Draws the frame of a decoded animation that belongs to an animation value. The value runs over
// `frameCount` steps; a sequence with fewer frames is stretched over them, and a step past its last frame
// draws nothing.
class AnimationImagePainter
{
public:
    // The tension rods of the run summary (38 steps) are drawn one point up and left of their box.
    static constexpr int shiftedFrameCount = 38;

    AnimationImagePainter(double value, std::span<const QImage> frames, double height, double width, int frameCount);

    // The frame index for a value, or none when nothing is drawn.
    static std::optional<int> frameIndex(double value, int frameCount, int frameTotal);

    void paint(QPainter& painter, QSizeF size) const;
    // Redrawn whenever its holder rebuilds.
    bool shouldRepaint(const AnimationImagePainter&) const { return true; }

private:
    double value;
    std::span<const QImage> frames;
    double height;
    double width;
    int frameCount;
};
