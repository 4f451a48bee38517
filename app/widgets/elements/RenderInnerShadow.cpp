#include "RenderInnerShadow.h"

#include "utils/painters/GaussianBlur.h"

#include <cmath>

QImage RenderInnerShadow::render(const QImage& child) const
{
    if (child.isNull())
        return {};
    const qreal ratio = child.devicePixelRatio();
    const int grow = outer ? static_cast<int>(std::ceil(2 * dx * ratio)) : 0;
    const QSize size = child.size() + QSize(2 * grow, 2 * grow);

    // Layer one: the child.
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    {
        QPainter painter(&result);
        painter.drawImage(QPoint(grow, grow), child);
    }

    // Layer three, seen through the colour filter of layer two: within the third layer's bounds, the colour
    // wherever the child, moved by the offset, is absent...
    const int width = outer ? child.width() + qRound(2 * dx * ratio) : child.width() - qRound(dx * ratio);
    const int height = outer ? child.height() + qRound(2 * dy * ratio) : child.height() - qRound(dy * ratio);
    const QRect layer(QPoint(grow, grow), QSize(std::max(width, 0), std::max(height, 0)));
    QImage shadow(size, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        QPainter painter(&shadow);
        painter.fillRect(layer, color);
        painter.setClipRect(layer);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.drawImage(QPointF(grow + dx * ratio, grow + dy * ratio), child);
    }
    // ...blurred, and kept only where the child itself is (source-atop).
    GaussianBlur::blur(shadow, blur * ratio);
    {
        QPainter painter(&result);
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.drawImage(QPoint(0, 0), shadow);
    }
    result.setDevicePixelRatio(ratio);
    return result;
}

void RenderInnerShadow::paint(QPainter& painter, const QImage& child) const
{
    if (child.isNull())
        return;
    const qreal offset = outer ? -2 * dx : 0;
    painter.drawImage(QPointF(offset, offset), render(child));
}
