#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QSizeF>

// The haptics dial at a position from 0 to 1: corner marks, the ring open at the bottom, eighteen ticks lit
// up to the position (a tick the lit sector crosses is lit in part), the raised body, the pointer and its cap.
class HapticsKnobPainter
{
public:
    static constexpr double side = 105;
    static constexpr QColor blue() { return QColor(0, 127, 213); }

    explicit HapticsKnobPainter(double value) : value(value) {}

    void paint(QPainter& painter, QSizeF size) const;

    // The outline of tick k (0 to 23; 3 to 8 are not drawn) in a box of the given size.
    static QPainterPath tick(int k, QSizeF size);
    static bool isDrawnTick(int k) { return k < 3 || k > 8; }
    // The tip of the pointer at a position, in a box of the given size.
    static QPointF pointerTip(double value, QSizeF size);

private:
    double value;
};
