/*
 * Turns each value into a sweep and strokes it as an arc, the inner ring in the same square pulled
 * in by innerInset. Values are finite-checked in sweepSixteenths, and drawRing skips whatever
 * leaves nothing to draw. drawRing changes pen and brush freely because paint restores the
 * painter.
 */
#include "DynamicConsistencyPainter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Qt counts arc angles counter-clockwise from three o'clock: twelve o'clock is 90°.
constexpr int topSixteenths = 90 * 16;

void drawRing(QPainter& painter, const QRectF& box, const QColor& colour, int sweep)
{
    // A sweep of nothing draws nothing (Qt would leave a round-capped dot).
    if (sweep == 0 || box.width() <= 0)
        return;
    painter.setPen(QPen(colour, DynamicConsistencyPainter::strokeWidth, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(box, topSixteenths, sweep);
}

} // namespace

DynamicConsistencyPainter::DynamicConsistencyPainter(
    SummaryDynamicConsistencyItem hands, SummaryDynamicConsistencyItem feet, double progress)
    : hands(hands), feet(feet), progress(progress)
{
}

int DynamicConsistencyPainter::sweepSixteenths(double value, double progress)
{
    if (!std::isfinite(value) || !std::isfinite(progress))
        return 0;
    // A value of 0.25 at progress 1 gives -1440, a quarter turn.
    return -int(std::lround(value * progress * 360 * 16));
}

void DynamicConsistencyPainter::paint(QPainter& painter, QSizeF size) const
{
    const double s = std::min(size.width(), size.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The stroke straddles this square, so it reaches 6 points beyond it.
    const QRectF outer(0, 0, s, s);
    drawRing(painter, outer, handsColor, sweepSixteenths(hands.value, progress));
    drawRing(painter, outer.adjusted(innerInset, innerInset, -innerInset, -innerInset), feetColor,
        sweepSixteenths(feet.value, progress));
    painter.restore();
}

bool DynamicConsistencyPainter::shouldRepaint(const DynamicConsistencyPainter& old) const
{
    return old.progress != progress || old.hands.value != hands.value || old.feet.value != feet.value
        || old.hands.measured != hands.measured || old.feet.measured != feet.measured;
}
