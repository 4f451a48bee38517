/*
 * Paints a preview card: a radial gradient in a rounded box, with lanes and a hit line on top.
 * gradientColors arranges a colour list from the inside out, and paint spreads the painter's own
 * list evenly from the gradient's focus to its rim. The clip set at the start holds for the later
 * strokes too, so the drawing order and the final restore matter.
 */
#include "AppearancePreviewPainter.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

std::vector<QColor> AppearancePreviewPainter::gradientColors(const std::vector<QColor>& accentColors, const QColor& background)
{
    std::vector<QColor> result(accentColors.rbegin(), accentColors.rend());
    // Coming last, the background lands on the gradient's outermost stop.
    result.push_back(background);
    return result;
}

void AppearancePreviewPainter::paint(QPainter& painter, QSizeF size) const
{
    if (colors.empty() || size.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(QPointF(0, 0), size);
    QPainterPath shape;
    shape.addRoundedRect(box, cornerRadius, cornerRadius);
    painter.setClipPath(shape);

    // The offset is in halves of the height: a box 200 high has its centre at 100 + 0.2 * 100 =
    // 120.
    const QPointF centre(box.center().x(), box.center().y() + centreY * box.height() / 2);
    const QPointF focus(box.center().x(), box.bottom());
    QRadialGradient gradient(centre, radius * std::min(size.width(), size.height()), focus);
    // A single colour is handled apart, since the spacing below divides by the count less one.
    // Four colours land at 0, 1/3, 2/3 and 1.
    if (colors.size() == 1)
        gradient.setColorAt(0, colors.front());
    for (size_t i = 0; i < colors.size() && colors.size() > 1; ++i)
        gradient.setColorAt(static_cast<qreal>(i) / static_cast<qreal>(colors.size() - 1), colors[i]);
    painter.fillRect(box, gradient);

    // The highway: lanes running from the bottom edge towards a vanishing point above the box, and the
    // hit line across the lower part.
    QPen lane(QColor(255, 255, 255, 90), 1.2);
    painter.setPen(lane);
    const QPointF vanishing(box.center().x(), box.top() - box.height() * 0.6);
    constexpr int lanes = 6;
    for (int i = 0; i <= lanes; ++i)
    {
        const qreal x = box.left() + box.width() * (0.1 + 0.8 * i / lanes);
        const QPointF bottom(x, box.bottom());
        // Each line covers 55 % of the way to the vanishing point. In a box 100 high it runs from
        // 100 towards -60 and stops at 12, still inside the box.
        painter.drawLine(bottom, bottom + (vanishing - bottom) * 0.55);
    }
    painter.setPen(QPen(QColor(255, 255, 255, 160), 2));
    const qreal hitY = box.top() + box.height() * 0.8;
    painter.drawLine(QPointF(box.left() + box.width() * 0.08, hitY), QPointF(box.right() - box.width() * 0.08, hitY));
    painter.restore();
}
