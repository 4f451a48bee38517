#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

// One soft shadow of a shape: its colour, how far it is moved, and how much it is blurred.
struct BoxShadow
{
    QColor color;
    QPointF offset;
    qreal blurRadius = 0;

    // Paints the shadow of the path (in the painter's coordinates) below whatever is drawn next.
    void paint(QPainter& painter, const QPainterPath& shape) const;
};
