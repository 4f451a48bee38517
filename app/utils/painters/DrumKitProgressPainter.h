#pragma once

#include <QPainter>
#include <QSizeF>

// The kit's load ring: a white arc from the top, clockwise by the progress, over a soft shadow 3 points lower.
class DrumKitProgressPainter
{
public:
    static constexpr qreal strokeWidth = 5;
    static constexpr qreal shadowOffset = 3;
    static constexpr qreal shadowSigma = 4;

    // 0 to 1.
    qreal progress = 0;

    void paint(QPainter& painter, QSizeF size) const;
};
