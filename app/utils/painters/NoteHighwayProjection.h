#pragma once

#include <QPointF>
#include <QTransform>

// The fixed perspective the highway is shown through: the flat highway is turned over about the x axis by
// π + a little and seen by a viewer one unit in front, so that the hit line lies on the box's bottom edge at
// scale 1 and the far end recedes to a quarter of that.
namespace NoteHighwayProjection {

constexpr double boxHeight = 1200;

// a: 1.0025 radians, or 1.002 when the window is narrower than half its height.
double tilt(double windowWidth, double windowHeight);

// Maps a point of the highway's flat coordinates (the painter's, its box W × 1200 with the origin at the top
// left) to the view's, with the box's bottom centre at `bottomCentre`.
QTransform transform(double boxWidth, QPointF bottomCentre, double tilt);

// The 4 × 4 product K · Rx(a) · Rx(π − 1) · T(0, 900) that the transform is reduced from (row major).
struct Matrix4
{
    double m[4][4] {};
};
Matrix4 matrix(double tilt);

// The homogeneous w of a flat point's image: geometry is drawn only where it is positive.
double depthFactor(double y, double tilt);
// The nearest flat y (below the hit line) whose image still has w of at least minimumW.
double nearestVisibleY(double tilt, double minimumW = 0.05);

} // namespace NoteHighwayProjection
