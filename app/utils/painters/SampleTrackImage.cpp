/*
 * Supplies the grey gradients and the geometry of the preview's progress bar. The static colour
 * lists are built once and handed out by reference, and the painting itself is left to TrackPaint.
 */
#include "SampleTrackImage.h"

#include "GradientStops.h"
#include "TrackPaint.h"

#include <QPainter>

#include <algorithm>

const std::vector<QColor>& SampleTrackImage::darkGradientColors()
{
    static const std::vector<QColor> colours { QColor(0xFFADADAD), QColor(0xFFC3C3C3), QColor(0xFFD0D0D0),
        QColor(0xFFD5D5D5), QColor(0xFFD5D5D5) };
    return colours;
}

const std::vector<QColor>& SampleTrackImage::lightGradientColors()
{
    static const std::vector<QColor> colours { QColor(0xFFD6D6D6), QColor(0xFFEAEAEA), QColor(0xFFF6F6F6),
        QColor(0xFFF9F9F9), QColor(0xFFF8F8F8) };
    return colours;
}

qreal SampleTrackImage::thumbX(const QRectF& track, double time, double duration)
{
    // Written as a negation so that a NaN duration is caught along with zero and negative ones.
    if (!(duration > 0))
        return track.left();
    // The clamp keeps the thumb on the track; 15 of 60 seconds on a track from 10, 200 wide, gives
    // 60.
    return track.left() + track.width() * std::clamp(time / duration, 0.0, 1.0);
}

QRectF SampleTrackImage::getPreferredRect(const QRectF& box, qreal trackHeight, bool) const
{
    return trackRect(box, trackHeight, false);
}

void SampleTrackImage::paint(QPainter& painter, const QRectF& box, QPointF thumbCentre, qreal trackHeight) const
{
    const QRectF track = getPreferredRect(box, trackHeight);
    TrackPaint::pillWithPlayedPart(painter, track, thumbCentre.x(), GradientStops::vertical(track, lightGradientColors()),
        GradientStops::vertical(track, darkGradientColors()));
}
