/*
 * Traces the star as one closed outline, alternating outer and inner points clockwise from three
 * o'clock; only the width sets its size, the height is not read.
 */
#include "ConfettiStar.h"

#include <cmath>
#include <numbers>

QPainterPath drawStar(QSizeF size)
{
    const double width = size.width();
    const double r = width / 2;
    const double inner = r / 2.5;
    const double step = 2 * std::numbers::pi / 5;
    QPainterPath star;
    star.moveTo(width, r);
    for (int point = 0; point < 5; ++point)
    {
        const double a = point * step;
        star.lineTo(r + r * std::cos(a), r + r * std::sin(a));
        star.lineTo(r + inner * std::cos(a + step / 2), r + inner * std::sin(a + step / 2));
    }
    star.closeSubpath();
    return star;
}
