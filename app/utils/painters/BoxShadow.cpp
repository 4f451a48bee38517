/*
 * Renders a blurred, offset copy of a shape through an image cache and draws it at whole
 * coordinates. A fully transparent colour or an empty area ends the work early.
 */
#include "BoxShadow.h"

#include "GaussianBlur.h"

#include <cmath>

void BoxShadow::paint(QPainter& painter, const QPainterPath& shape) const
{
    if (color.alpha() == 0)
        return;
    const qreal sigma = GaussianBlur::sigmaForRadius(blurRadius);
    // The margin of three sigma leaves room for the blur to fade out: a sigma of 4 gives 13 on
    // each side.
    const int spread = static_cast<int>(std::ceil(3 * sigma)) + 1;
    const QRectF bounds = shape.boundingRect().translated(offset).adjusted(-spread, -spread, spread, spread);
    const QRect pixels = bounds.toAlignedRect();
    if (pixels.isEmpty())
        return;
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    // The key has to cover what the drawing below depends on; an input left out could bring back
    // an image made for other settings.
    const QString key = QStringLiteral("boxShadow:%1:%2:%3:%4:%5:%6")
                            .arg(GaussianBlur::pathKey(shape, QPointF(pixels.topLeft()) - offset))
                            .arg(color.rgba())
                            .arg(blurRadius)
                            .arg(ratio)
                            .arg(pixels.width())
                            .arg(pixels.height());
    const QImage image = GaussianBlur::cachedShadow(key, pixels.size() * ratio, ratio, sigma * ratio, [&](QPainter& shadow) {
        shadow.setRenderHint(QPainter::Antialiasing);
        // Moves the shape into the image's own coordinates, with the shadow's offset included.
        shadow.translate(-pixels.topLeft() + offset);
        shadow.setPen(Qt::NoPen);
        shadow.setBrush(color);
        shadow.drawPath(shape);
    });
    painter.drawImage(pixels.topLeft(), image);
}
