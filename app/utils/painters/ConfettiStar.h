#pragma once

#include <QPainterPath>
#include <QSizeF>

// The outline of a confetti particle: a five-pointed star in the particle's width, its inner points at 1/2.5
// of the outer radius.
QPainterPath drawStar(QSizeF size);
