/*
 * Draws the ring twice from the same arc: first as a dark stroke blurred in a padded off-screen
 * image, then as a white stroke on top. The off-screen image follows the device's pixel ratio to
 * stay sharp on dense displays.
 */
#include "DrumKitProgressPainter.h"

#include "GaussianBlur.h"

#include <QImage>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

QPainterPath arc(const QRectF& square, qreal progress)
{
    QPainterPath path;
    // Qt counts angles counter-clockwise from three o'clock: start at the top, sweep clockwise.
    path.arcMoveTo(square, 90);
    path.arcTo(square, 90, -progress * 360);
    return path;
}

} // namespace

void DrumKitProgressPainter::paint(QPainter& painter, QSizeF size) const
{
    const qreal p = std::clamp(progress, 0.0, 1.0);
    if (p <= 0)
        return;
    const qreal side = size.width();
    const QRectF square(0, (size.height() - side) / 2, side, side);

    // The shadow, blurred in an image of its own with room for the blur.
    const int pad = static_cast<int>(std::ceil(3 * shadowSigma + strokeWidth));
    // The padding is 12 + 5 = 17 points a side, so a 40 point box at ratio 2 needs (40 + 34) * 2 =
    // 148 pixels.
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    QImage shadow((QSizeF(size.width() + 2 * pad, size.height() + 2 * pad) * ratio).toSize(),
        QImage::Format_ARGB32_Premultiplied);
    shadow.setDevicePixelRatio(ratio);
    shadow.fill(Qt::transparent);
    {
        QPainter shade(&shadow);
        shade.setRenderHint(QPainter::Antialiasing);
        shade.translate(pad, pad + shadowOffset);
        shade.setPen(QPen(QColor::fromRgba(0xBB000000), strokeWidth, Qt::SolidLine, Qt::FlatCap));
        shade.drawPath(arc(square, p));
    }
    // The blur works in pixels, so sigma grows with the ratio: 4 points become 8 at ratio 2.
    GaussianBlur::blur(shadow, shadowSigma * ratio);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawing at -pad cancels the shift made inside the image, leaving just shadowOffset.
    painter.drawImage(QPointF(-pad, -pad), shadow);
    painter.setPen(QPen(Qt::white, strokeWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(arc(square, p));
    painter.restore();
}
