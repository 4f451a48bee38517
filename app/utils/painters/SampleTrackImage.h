#pragma once

#include "SliderShapes.h"

#include <QColor>

#include <vector>

// The progress bar of the short audio previews: a pale pill, darker up to the play position. Its two grey
// gradients are the scrubber's as well.
class SampleTrackImage : public SliderTrackShape
{
public:
    static const std::vector<QColor>& darkGradientColors();
    static const std::vector<QColor>& lightGradientColors();
    // The thumb's x for a preview at `time` of `duration` seconds (the track's left while the length is unknown).
    static qreal thumbX(const QRectF& track, double time, double duration);

    QRectF getPreferredRect(const QRectF& box, qreal trackHeight, bool enabled = true) const override;
    void paint(QPainter& painter, const QRectF& box, QPointF thumbCentre, qreal trackHeight) const override;
};
