/*
 * Paints the colour over a premultiplied copy of the picture; the pixmap overload goes through the
 * image one, and both answer null input with a null result.
 */
#include "TintedImage.h"

#include <QPainter>

namespace TintedImage {

QImage tinted(const QImage& image, const QColor& colour)
{
    if (image.isNull())
        return {};
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    // SourceIn scales the colour by the alpha already there: an opaque colour over alpha 128 keeps
    // alpha 128.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRect(QPoint(0, 0), result.size()), colour);
    painter.end();
    result.setDevicePixelRatio(image.devicePixelRatio());
    return result;
}

QPixmap tinted(const QPixmap& pixmap, const QColor& colour)
{
    if (pixmap.isNull())
        return {};
    QPixmap result = QPixmap::fromImage(tinted(pixmap.toImage(), colour));
    result.setDevicePixelRatio(pixmap.devicePixelRatio());
    return result;
}

} // namespace TintedImage
