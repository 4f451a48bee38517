/*
 * Draws one callout from a fixed set of places chosen by the item. geometry supplies the places
 * and paint uses them for the wrapped label, the two-part leader line and the target disc. Nothing
 * is kept between calls, and the painter's state is restored at the end.
 */
#include "PositionIndicatorPainter.h"

#include "utils/styles/Theme.h"

#include <QFontMetricsF>

// The circle's top left lies 17 points left of and above the line's end, half the disc's 34, so
// the line ends at the disc's centre. For the second layout only the label follows the canvas
// width.
PositionIndicatorPainter::Geometry PositionIndicatorPainter::geometry(PositionIndicatorItem item, double canvasWidth)
{
    if (item == PositionIndicatorItem::stickSensor)
        return { QRectF(16, 152, 100, 48), QPointF(16, 200), QPointF(120, 200), QPointF(162, 287), QPointF(145, 270) };
    return { QRectF(canvasWidth - 100, 182, 100, 48), QPointF(375, 230), QPointF(300, 230), QPointF(277, 307), QPointF(260, 290) };
}

void PositionIndicatorPainter::paint(QPainter& painter, PositionIndicatorItem item, const QString& text, double canvasWidth, double opacity)
{
    if (opacity <= 0)
        return;
    const Geometry g = geometry(item, canvasWidth);
    painter.save();
    // Multiplying keeps an opacity the caller has already set.
    painter.setOpacity(painter.opacity() * opacity);
    painter.setRenderHint(QPainter::Antialiasing);

    // The label: the text and, after a space, a heavier orange dot, right-aligned above the line's start.
    const TextStyle& style = Theme::text(Theme::TextRole::titleSmall);
    const QFont textFont = style.font();
    // The weight is capped at 900, so a style of 500 gives 900 and not 1000.
    const QFont dotFont = style.withWeight(std::min(900, style.weight + 500)).font();
    const QFontMetricsF textMetrics(textFont);
    const QFontMetricsF dotMetrics(dotFont);
    const QString dot = QStringLiteral("●");
    // Wrap the label into the 100-point box as a paragraph would, the dot on the last line.
    QStringList wrapped;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // The test for an empty line lets a word wider than the box stand on a line of its own
        // instead of pushing out an empty one.
        if (!line.isEmpty() && textMetrics.horizontalAdvance(candidate) > g.label.width())
        {
            wrapped << line;
            line = word;
        }
        else
            line = candidate;
    }
    // Empty text still leaves one empty line here, so the dot is drawn all the same.
    wrapped << line;
    const double lineHeight = textMetrics.height();
    double y = g.label.top();
    for (int i = 0; i < wrapped.size(); ++i, y += lineHeight)
    {
        const bool last = i == wrapped.size() - 1;
        const double dotWidth = last ? dotMetrics.horizontalAdvance(QLatin1Char(' ') + dot) : 0;
        const double textWidth = textMetrics.horizontalAdvance(wrapped[i]);
        const double right = g.label.right();
        painter.setPen(style.color);
        painter.setFont(textFont);
        // drawText places the baseline, hence the ascent added to the line's top.
        painter.drawText(QPointF(right - dotWidth - textWidth, y + textMetrics.ascent()), wrapped[i]);
        if (last)
        {
            painter.setPen(QColor::fromRgba(lineColour));
            painter.setFont(dotFont);
            painter.drawText(QPointF(right - dotMetrics.horizontalAdvance(dot), y + textMetrics.ascent()), dot);
        }
    }

    // The leader line.
    painter.setPen(QPen(QColor::fromRgba(lineColour), 1.0));
    painter.drawLine(g.start, g.corner);
    painter.drawLine(g.corner, g.end);

    // The target: a 34-point disc with a small inner disc, at half opacity.
    painter.setOpacity(painter.opacity() * 0.5);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(QColor::fromRgba(0x33FF9D00));
    // A corner radius of half the side turns the square into a circle.
    painter.drawRoundedRect(QRectF(g.circleTopLeft, QSizeF(34, 34)), 17, 17);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(0xFFFDDFAF));
    painter.drawEllipse(QRectF(g.circleTopLeft + QPointF(10, 10), QSizeF(14, 14)));
    painter.restore();
}
