#pragma once

#include "SliderShapes.h"

#include <QColor>

// The settings sliders' track: a pale rounded groove, filled in the slider's colour up to the thumb.
class TrackImage : public SliderTrackShape
{
public:
    explicit TrackImage(QColor colour) : colour(colour) {}

    QRectF getPreferredRect(const QRectF& box, qreal trackHeight, bool enabled = true) const override;
    void paint(QPainter& painter, const QRectF& box, QPointF thumbCentre, qreal trackHeight) const override;

private:
    QColor colour;
};
