#pragma once

#include <QColor>
#include <QSizeF>

class QPainter;

// A vertical dashed line down the middle of its box, starting with a dash at the top.
class DashedLinePainter
{
public:
    DashedLinePainter(QColor colour, qreal strokeWidth, qreal dashLength, qreal gap)
        : colour(colour), strokeWidth(strokeWidth), dashLength(dashLength), gap(gap)
    {
    }

    void paint(QPainter& painter, QSizeF size) const;
    bool shouldRepaint(const DashedLinePainter& previous) const { return previous.colour != colour; }

private:
    QColor colour;
    qreal strokeWidth;
    qreal dashLength;
    qreal gap;
};
