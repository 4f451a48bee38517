#pragma once

#include "models/enums/connection/PositionIndicatorItem.h"

#include <QPainter>
#include <QPointF>
#include <QString>

// A callout of the hub's picture in the picture's own points: a right-aligned label with an orange dot, a
// leader line in two segments and a target disc at the line's end.
class PositionIndicatorPainter
{
public:
    struct Geometry
    {
        QRectF label;
        QPointF start;
        QPointF corner;
        QPointF end;
        QPointF circleTopLeft;
    };
    static constexpr QRgb lineColour = 0xFFFF7F00;

    // The callout's places in a canvas of the given width (the knee label hangs from its right edge).
    static Geometry geometry(PositionIndicatorItem item, double canvasWidth);
    static void paint(QPainter& painter, PositionIndicatorItem item, const QString& text, double canvasWidth, double opacity);
};
