#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

class QPainter;

// The track and thumb shapes the application's sliders draw with, in place of the toolkit's own. A slider
// gives its box (offset and size) and the track height of its theme; the shape chooses the track's
// rectangle inside it and paints around the thumb's centre.
class SliderTrackShape
{
public:
    // Half the width of the slider's round overlay, by which inset tracks stay clear of the box's ends.
    static constexpr qreal overlayInset = 24;

    virtual ~SliderTrackShape() = default;
    virtual QRectF getPreferredRect(const QRectF& box, qreal trackHeight, bool enabled = true) const = 0;
    virtual void paint(QPainter& painter, const QRectF& box, QPointF thumbCentre, qreal trackHeight) const = 0;

protected:
    // The box's full width or inset by the overlay, centred vertically with the track's height.
    static QRectF trackRect(const QRectF& box, qreal trackHeight, bool inset);
};

class SliderThumbShape
{
public:
    virtual ~SliderThumbShape() = default;
    virtual QSizeF getPreferredSize() const = 0;
    virtual void paint(QPainter& painter, QPointF centre) const = 0;
};
