#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

// Draws a child's picture with a blurred shadow of its own shape cast inwards from the offset side, so the
// child looks pressed in. Holds no widget: InnerShadow and the pressed-in button paint through it.
class RenderInnerShadow
{
public:
    qreal blur = 0;
    QColor color = Qt::black;
    qreal dx = 0;
    qreal dy = 0;
    bool outer = false;

    // The child's picture with the shadow laid over it; the bounds grow by 2·dx on every side when outer.
    QImage render(const QImage& child) const;
    // Paints the result with its top-left at the origin (moved out by 2·dx when outer). Nothing without a child.
    void paint(QPainter& painter, const QImage& child) const;
};
