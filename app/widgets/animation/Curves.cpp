/*
 * Each function returns a QEasingCurve by value; the four Bézier ones copy a curve built once, on
 * first use.
 */
#include "Curves.h"

#include <QPointF>

#include <cmath>

namespace Curves {

namespace {

// Takes only the two control points: the segment starts at (0, 0), and its end must be (1, 1) for
// a complete easing curve.
QEasingCurve cubic(QPointF first, QPointF second)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(first, second, QPointF(1, 1));
    return curve;
}

} // namespace

QEasingCurve ease()
{
    static const QEasingCurve curve = cubic({ 0.25, 0.1 }, { 0.25, 1.0 });
    return curve;
}

QEasingCurve easeOut()
{
    static const QEasingCurve curve = cubic({ 0.0, 0.0 }, { 0.58, 1.0 });
    return curve;
}

QEasingCurve easeIn()
{
    static const QEasingCurve curve = cubic({ 0.42, 0.0 }, { 1.0, 1.0 });
    return curve;
}

QEasingCurve easeInQuad()
{
    static const QEasingCurve curve = cubic({ 0.55, 0.085 }, { 0.68, 0.53 });
    return curve;
}

QEasingCurve elasticOut()
{
    QEasingCurve curve;
    // Qt takes a plain function pointer here, so the lambda cannot capture. The formula gives 0 at
    // t = 0, 1.25 at t = 0.2 and about 1.001 at t = 1, so the end is not exactly 1.
    curve.setCustomType([](qreal t) -> qreal {
        constexpr double period = 0.4;
        return std::pow(2.0, -10.0 * t) * std::sin((t - period / 4) * 2 * M_PI / period) + 1.0;
    });
    return curve;
}

} // namespace Curves
