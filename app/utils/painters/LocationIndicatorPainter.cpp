/*
 * Draws a small disc with centred text at a given opacity, back to front: shadow, disc, text. The
 * painter's state is restored afterwards.
 */
#include "LocationIndicatorPainter.h"

#include "BoxShadow.h"
#include "utils/styles/Theme.h"

void LocationIndicatorPainter::paint(QPainter& painter, QPointF topLeft, const QString& text, double opacity)
{
    if (opacity <= 0)
        return;
    painter.save();
    // Multiplied, so a fade already set on the painter still counts.
    painter.setOpacity(painter.opacity() * opacity);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(topLeft, QSizeF(side, side));
    QPainterPath shape;
    shape.addEllipse(disc);
    BoxShadow { QColor(0, 0, 0, int(0.16 * 255)), QPointF(0, 3), 10 }.paint(painter, shape);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(QColor::fromRgba(0xFFF8F8F8));
    // Inset by half the pen's width, which keeps the rim inside the 24-point box.
    painter.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
    const TextStyle& style = Theme::text(Theme::TextRole::titleSmall);
    painter.setFont(style.withSize(style.size - 1).font());
    painter.setPen(style.color);
    painter.drawText(disc, Qt::AlignCenter, text);
    painter.restore();
}
