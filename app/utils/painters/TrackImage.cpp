/*
 * Draws the groove over its full length, then a second rounded shape from its left edge to the
 * thumb. Both start from the same preferred rectangle, so the filled part lines up with the
 * groove.
 */
#include "TrackImage.h"

#include "CornerPath.h"
#include "GradientStops.h"

#include <QPainter>

#include <algorithm>

QRectF TrackImage::getPreferredRect(const QRectF& box, qreal trackHeight, bool) const
{
    return trackRect(box, trackHeight, true);
}

void TrackImage::paint(QPainter& painter, const QRectF& box, QPointF thumbCentre, qreal trackHeight) const
{
    const QRectF track = getPreferredRect(box, trackHeight);
    const qreal radius = track.height();
    const CornerPath::Radii corners { radius, radius, radius, radius };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(CornerPath::rounded(track, corners),
        GradientStops::vertical(track, { QColor(0xFFDFDFDF), QColor(0xFFEFEFEF), QColor(0xFFF4F4F4), QColor(0xFFF6F6F6) },
            { 0, 0.5, 0.75, 1 }));
    // A thumb centre beyond the groove's end is held to that end, and one at or before its start
    // leaves nothing to fill.
    const qreal right = std::min(thumbCentre.x(), track.right());
    if (right > track.left())
    {
        const QRectF active(QPointF(track.left(), track.top()), QPointF(right, track.bottom()));
        std::vector<QColor> colours;
        for (int i = 0; i <= 5; ++i)
        {
            QColor c = colour;
            // The opacity falls along the six stops from the colour's own alpha to 7/12 of it, so
            // an opaque colour ends at about 0.58.
            c.setAlphaF(float(colour.alphaF() * (1.0 - i / 12.0)));
            colours.push_back(c);
        }
        painter.fillPath(CornerPath::rounded(active, corners),
            GradientStops::vertical(active, colours, { 0, 0.25, 0.5, 0.75, 0.875, 1 }));
    }
    painter.restore();
}
