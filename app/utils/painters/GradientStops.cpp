/*
 * Builds the gradient object for a painter, pairing colours with stops by index. The version
 * without stops spaces them evenly and hands over to the other.
 */
#include "GradientStops.h"

namespace GradientStops {

QLinearGradient vertical(const QRectF& rect, const std::vector<QColor>& colours, const std::vector<qreal>& stops)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    // The shorter list decides how many pairs are set; extra colours or stops are left out.
    for (size_t i = 0; i < colours.size() && i < stops.size(); ++i)
        gradient.setColorAt(stops[i], colours[i]);
    return gradient;
}

QLinearGradient vertical(const QRectF& rect, const std::vector<QColor>& colours)
{
    std::vector<qreal> stops;
    const size_t n = colours.size();
    // Three colours get stops 0, 0.5 and 1. A single colour gets 0, which avoids dividing by zero.
    for (size_t i = 0; i < n; ++i)
        stops.push_back(n > 1 ? qreal(i) / qreal(n - 1) : 0);
    return vertical(rect, colours, stops);
}

std::vector<QColor> faded(const QColor& colour, std::initializer_list<qreal> opacities)
{
    std::vector<QColor> colours;
    for (const qreal opacity : opacities)
    {
        QColor c = colour;
        c.setAlphaF(float(opacity));
        colours.push_back(c);
    }
    return colours;
}

} // namespace GradientStops
