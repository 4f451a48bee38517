#pragma once

#include <QPainterPath>
#include <QPointF>

// Appends a circular arc from the path's current point to a given point, chosen as an end-point arc is: of
// the two circles of the radius through both points, the one that gives the smaller (or larger) arc turning
// clockwise (or anticlockwise) on a y-down canvas. A radius too small to reach is grown until it does.
void arcToPoint(QPainterPath& path, QPointF to, double radius, bool clockwise = true, bool largeArc = false);
