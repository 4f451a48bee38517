#pragma once

#include <QEasingCurve>

// The named easing curves the kit's animations use, as the usual cubic Bézier definitions: Qt's own OutCubic and
// InOutCubic are different, steeper curves.
namespace Curves {

// Cubic Bézier (0.25, 0.1) (0.25, 1.0): a quick start that settles slowly.
QEasingCurve ease();
// Cubic Bézier (0.0, 0.0) (0.58, 1.0).
QEasingCurve easeOut();
// Cubic Bézier (0.42, 0.0) (1.0, 1.0): a slow start that ends quickly.
QEasingCurve easeIn();
// Cubic Bézier (0.55, 0.085) (0.68, 0.53): the quadratic ease-in.
QEasingCurve easeInQuad();
// Overshoots and settles with a decaying oscillation of period 0.4: 2^(−10t) · sin((t − 0.1) · 2π / 0.4) + 1.
QEasingCurve elasticOut();

} // namespace Curves
