#pragma once

#include <QPointF>

#include <array>

// Where the guided hit test expects each stick to strike one drum. A point is projected onto the plane the
// sensors measure in: x stays, the other two axes fold into their length seen at the sensors' 40 degrees.
struct DebugDrumPosition
{
    using Point = std::array<int, 3>;

    // 40 degrees, in radians.
    static constexpr double viewAngle = 0.6981317007977318;

    Point leftPoint {};
    Point rightPoint {};

    QPointF left() const { return project(leftPoint[0], leftPoint[1], leftPoint[2]); }
    QPointF right() const { return project(rightPoint[0], rightPoint[1], rightPoint[2]); }

    static QPointF project(double x, double y, double z);
};
