/*
 * Fills a whole pill and then its played part, limited to the track's right end. Intersecting with
 * the pill keeps the rounded left end, while the play position makes a straight edge until it
 * reaches the right-hand rounding.
 */
#include "TrackPaint.h"

#include "CornerPath.h"

#include <QPainter>
#include <QPainterPath>

namespace TrackPaint {

void pillWithPlayedPart(QPainter& painter, const QRectF& track, qreal playedTo, const QBrush& whole, const QBrush& played)
{
    const QPainterPath pill = CornerPath::rounded(track, { pillRadius, pillRadius, pillRadius, pillRadius });
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(pill, whole);
    if (playedTo > track.left())
    {
        QPainterPath part;
        part.addRect(QRectF(QPointF(track.left(), track.top()), QPointF(std::min(playedTo, track.right()), track.bottom())));
        painter.fillPath(pill.intersected(part), played);
    }
    painter.restore();
}

} // namespace TrackPaint
