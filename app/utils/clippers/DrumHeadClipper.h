#pragma once

#include <QPainterPath>
#include <QSizeF>

// The pie-shaped clip of a drum head's coloured rim: from 12 o'clock clockwise by value / 8 of a turn.
class DrumHeadClipper
{
public:
    explicit DrumHeadClipper(double value) : value(value) {}

    QPainterPath getClip(QSizeF size) const;

private:
    double value; // 0 to 8 rods
};
