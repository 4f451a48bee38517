#include "PopoverPainter.h"

#include "GaussianBlur.h"

#include <QImage>

#include <cmath>

QPainterPath PopoverPainter::path(QSizeF size) const
{
    const qreal a = arrowX();
    QPainterPath shape;
    shape.moveTo(a, arrowHeight);
    shape.lineTo(a + 7, 0);
    shape.quadTo(a + 9.5, -2.5, a + 12, 0);
    shape.lineTo(a + 19, arrowHeight);
    shape.addRoundedRect(QRectF(0, arrowHeight, size.width(), size.height() - arrowHeight), cornerRadius, cornerRadius);
    // The arrow and the box overlap along the top edge; winding fill keeps both filled.
    shape.setFillRule(Qt::WindingFill);
    return shape;
}

void PopoverPainter::paint(QPainter& painter, QSizeF size) const
{
    const QPainterPath shape = path(size);
    // The shadow, blurred in an image of its own with room for the blur around it.
    const int pad = static_cast<int>(std::ceil(3 * shadowSigma));
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    const QString key = QStringLiteral("popoverShadow:%1:%2").arg(GaussianBlur::pathKey(shape, QPointF())).arg(ratio);
    const QImage shadow = GaussianBlur::cachedShadow(key, (QSizeF(size.width() + 2 * pad, size.height() + 2 * pad) * ratio).toSize(),
        ratio, shadowSigma * ratio, [&](QPainter& shade) {
            shade.setRenderHint(QPainter::Antialiasing);
            shade.translate(pad, pad);
            shade.fillPath(shape, QColor(0, 0, 0, shadowAlpha));
        });

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(QPointF(-pad, -pad), shadow);
    painter.fillPath(shape, fillColour);
    painter.restore();
}
