/*
 * Sizes and paints a slider thumb from an optional picture, treating a null image like an absent
 * one.
 */
#include "ThumbImage.h"

#include <QPainter>

QSizeF ThumbImage::preferredSize(const std::optional<QImage>& image)
{
    if (!image || image->isNull())
        return QSizeF(0, 0);
    return QSizeF(2.0 * image->width(), 2.0 * image->width());
}

QSizeF ThumbImage::getPreferredSize() const { return preferredSize(image); }

void ThumbImage::paint(QPainter& painter, QPointF centre) const
{
    if (!image || image->isNull())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(centre);
    if (rotate)
        painter.rotate(90);
    // The origin now lies on the thumb's centre, so the square runs from -14 to 14 and a quarter
    // turn keeps it in place.
    painter.drawImage(QRectF(-side / 2, -side / 2, side, side), *image, sourceSquare(*image));
    painter.restore();
}
