#pragma once

#include <QColor>
#include <QPointF>
#include <QSizeF>

#include <vector>

class QPainter;

// The hit test's guide from the target's centre to a stick: dots of radius 2 every 7 points along the closed
// path there and back, painted solid at the stick and fading out towards the target's rim.
class DottedLinePainter
{
public:
    static constexpr double spacing = 7;
    static constexpr double dotRadius = 2;
    static inline const QColor colour { 0xFF464646 };

    DottedLinePainter(QPointF start, QPointF end, double targetSize) : start(start), end(end), targetSize(targetSize) {}

    // The dots' centres, in path order.
    std::vector<QPointF> dots() const;
    // Where the gradient turns transparent (0 at the stick's end, 1 at the target's), kept inside [0, 1]: a
    // stick inside the target's rim gives a line that is transparent all along.
    double transparentStop() const;
    // The gradient runs across the width when the points' box is at least 100 wide, else across its height.
    bool horizontal() const;

    void paint(QPainter& painter, QSizeF size) const;

private:
    QPointF start;
    QPointF end;
    double targetSize;
};
