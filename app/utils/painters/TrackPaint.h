#pragma once

#include <QBrush>
#include <QRectF>

class QPainter;

// The pill every plain slider track draws: the whole track rounded with radius 24 and, over it, the part
// from the track's left to the play position cut to the same pill.
namespace TrackPaint {

constexpr qreal pillRadius = 24;

void pillWithPlayedPart(QPainter& painter, const QRectF& track, qreal playedTo, const QBrush& whole, const QBrush& played);

} // namespace TrackPaint
