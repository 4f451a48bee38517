#include "BoxShadow.h"

#include "GaussianBlur.h"

#include <cmath>

void BoxShadow::paint(QPainter& painter, const QPainterPath& shape) const
{
    if (color.alpha() == 0)
        return;
    const qreal sigma = GaussianBlur::sigmaForRadius(blurRadius);
    const int spread = static_cast<int>(std::ceil(3 * sigma)) + 1;
    const QRectF bounds = shape.boundingRect().translated(offset).adjusted(-spread, -spread, spread, spread);
    const QRect pixels = bounds.toAlignedRect();
    if (pixels.isEmpty())
        return;
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    QImage image((pixels.size() * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter shadow(&image);
        shadow.setRenderHint(QPainter::Antialiasing);
        shadow.translate(-pixels.topLeft() + offset);
        shadow.setPen(Qt::NoPen);
        shadow.setBrush(color);
        shadow.drawPath(shape);
    }
    GaussianBlur::blur(image, sigma * ratio);
    painter.drawImage(pixels.topLeft(), image);
}
