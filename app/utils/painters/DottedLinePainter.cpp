/*
 * Places dots along the line from start to end and back, then paints them all with one gradient
 * brush. The gradient is set across the whole line, so each dot takes its shade from where it
 * lies. It starts at the end point's side and is clear from transparentStop onwards.
 */
#include "DottedLinePainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace {

double distanceBetween(QPointF a, QPointF b) { return std::hypot(b.x() - a.x(), b.y() - a.y()); }

} // namespace

std::vector<QPointF> DottedLinePainter::dots() const
{
    const double distance = distanceBetween(start, end);
    const double length = 2 * distance;
    // Rounding down stretches the step to fit: a distance of 36 gives length 72, 10 dots and a
    // step of 7.2. Below 3.5 the count is 0 and no dots result.
    const int count = static_cast<int>(std::floor(length / spacing));
    std::vector<QPointF> centres;
    if (distance <= 0 || count <= 0)
        return centres;
    centres.reserve(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k)
    {
        // Out along the line, then back on itself.
        const double along = length * k / count;
        // Dot k and dot count - k land on the same spot, so translucent dots are painted twice
        // there and look denser.
        const double t = along <= distance ? along / distance : (length - along) / distance;
        centres.push_back(start + (end - start) * t);
    }
    return centres;
}

double DottedLinePainter::transparentStop() const
{
    const double distance = distanceBetween(start, end);
    if (distance <= 0)
        return 0;
    // A target of 50 at a distance of 100 gives 1 - 25 / 100 = 0.75.
    return std::clamp(1 - (targetSize / 2) / distance, 0.0, 1.0);
}

bool DottedLinePainter::horizontal() const { return std::abs(end.x() - start.x()) >= 100; }

void DottedLinePainter::paint(QPainter& painter, QSizeF) const
{
    const std::vector<QPointF> centres = dots();
    if (centres.empty())
        return;
    const QRectF box = QRectF(start, end).normalized();
    // From the stick's side to the target's.
    QPointF from;
    QPointF to;
    if (horizontal())
    {
        from = QPointF(end.x() >= start.x() ? box.right() : box.left(), box.top());
        to = QPointF(end.x() >= start.x() ? box.left() : box.right(), box.top());
    }
    else
    {
        from = QPointF(box.left(), end.y() >= start.y() ? box.bottom() : box.top());
        to = QPointF(box.left(), end.y() >= start.y() ? box.top() : box.bottom());
    }
    QLinearGradient fade(from, to);
    QColor clear = colour;
    clear.setAlpha(0);
    fade.setColorAt(0, colour);
    // When the stop is 0 this replaces the solid colour set there just before, so the order of
    // these calls matters.
    fade.setColorAt(transparentStop(), clear);
    fade.setColorAt(1, clear);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fade);
    for (const QPointF& centre : centres)
        painter.drawEllipse(centre, dotRadius, dotRadius);
    painter.restore();
}
