#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>

// A picture's shape filled with one colour (the picture's alpha kept, its colours replaced).
namespace TintedImage {

QImage tinted(const QImage& image, const QColor& colour);
QPixmap tinted(const QPixmap& pixmap, const QColor& colour);

} // namespace TintedImage
