#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QRectF>

#include <initializer_list>
#include <vector>

// Top-to-bottom gradients over a rectangle, as the scrubbers and slider tracks paint them.
namespace GradientStops {

// The colours at evenly spaced stops from the rectangle's top to its bottom.
QLinearGradient vertical(const QRectF& rect, const std::vector<QColor>& colours);
// The colours at the given stops.
QLinearGradient vertical(const QRectF& rect, const std::vector<QColor>& colours, const std::vector<qreal>& stops);
// One colour at the given opacities, evenly spaced.
std::vector<QColor> faded(const QColor& colour, std::initializer_list<qreal> opacities);

} // namespace GradientStops
