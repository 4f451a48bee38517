#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <array>

class QPainter;

// One of the eight rods around a drum head, painted in the drum head's design frame: a new rod plays its
// frames; any other rod shows its static picture once its animation has left 0 (an unearned rod shows
// nothing). A new rod whose frames are not loaded shows the static picture the same way.
class TensionRodAnimation
{
public:
    static constexpr int frameCount = 35;
    static constexpr int lastFrame = 34;

    // The rods' boxes in the 375 × 432 design frame, by rod number - 1.
    static const std::array<QRectF, 8>& boxes();

    TensionRodAnimation(QPointF offset, QSizeF size, int number, double animation, bool isNew)
        : offset(offset), size(size), number(number), animation(animation), isNew(isNew)
    {
    }

    // The static picture is taken at the painter's device scale.
    void paint(QPainter& painter, double devicePixelRatio) const;

private:
    QPointF offset;
    QSizeF size;
    int number; // 1 to 8
    double animation;
    bool isNew;
};
