/*
 * Squaring drops the signs of y and z; x keeps its own.
 */
#include "DebugDrumPosition.h"

#include <cmath>

QPointF DebugDrumPosition::project(double x, double y, double z)
{
    return { x, std::sqrt(y * y + z * z) * std::cos(viewAngle) };
}
