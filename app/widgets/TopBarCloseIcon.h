#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

// The round close glyph of the top bar: a filled circle with a cross cut out, drawn in code.
namespace TopBarCloseIcon {

void paint(QPainter& painter, const QRectF& box, const QColor& colour);

} // namespace TopBarCloseIcon
