#pragma once

#include <QPainter>
#include <QString>

// The round "L"/"R" label of the sensor pictures: a light 24-point disc with a white rim and a soft shadow,
// its text centred, painted with its top-left corner at the given point.
class LocationIndicatorPainter
{
public:
    static constexpr double side = 24;

    static void paint(QPainter& painter, QPointF topLeft, const QString& text, double opacity);
};
