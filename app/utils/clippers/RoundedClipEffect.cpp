/*
 * Renders the widget into an off-screen image, erases there what lies outside the rounded shape,
 * and paints the rest in the widget's place. Erasing in a separate image leaves the backdrop
 * already on the painter untouched.
 */
#include "RoundedClipEffect.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

RoundedClipEffect::RoundedClipEffect(qreal radius, QObject* parent) : QGraphicsEffect(parent), radius(radius) {}

RoundedClipEffect::RoundedClipEffect(qreal radius, Corners corners, QObject* parent)
    : QGraphicsEffect(parent), radius(radius), corners(corners)
{
}

void RoundedClipEffect::draw(QPainter* painter)
{
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (source.isNull())
        return;
    QImage clipped(source.size(), QImage::Format_ARGB32_Premultiplied);
    // Set before painting starts, so that the drawing below works in logical units and the result
    // keeps its size on a dense screen.
    clipped.setDevicePixelRatio(source.devicePixelRatio());
    clipped.fill(Qt::transparent);
    {
        QPainter picture(&clipped);
        picture.drawPixmap(0, 0, source);
        // Erase what lies outside the rounded shape; partly covered edge pixels are partly kept.
        const QRectF bounds(QPointF(0, 0), source.deviceIndependentSize());
        QPainterPath outside;
        outside.addRect(bounds);
        // Square bottom corners: the rounded shape reaches one radius below the bottom edge.
        const QRectF shape = corners == Corners::top ? bounds.adjusted(0, 0, 0, radius) : bounds;
        // Under the path's default odd-even fill the area inside both shapes counts twice and
        // stays unfilled, so only the corners are erased. With Corners::top, a height of 100 and a
        // radius of 20, the shape ends at 120 and its lower curves begin at 100, outside the
        // image.
        outside.addRoundedRect(shape, radius, radius);
        picture.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        picture.setRenderHint(QPainter::Antialiasing);
        picture.setPen(Qt::NoPen);
        picture.setBrush(Qt::black);
        picture.drawPath(outside);
    }
    painter->drawImage(offset, clipped);
}
