/*
 * Lays a line out one character at a time. Measuring and drawing take their steps from the same
 * per-character advance, so the measured width is the width drawn, and right or centred placement
 * relies on that.
 */
#include "TabularFigures.h"

#include <QPainter>

#include <algorithm>

TabularFigures::TabularFigures(const QFont& shown) : font(shown), metrics(shown)
{
    for (char digit = '0'; digit <= '9'; ++digit)
        digitCell = std::max(digitCell, metrics.horizontalAdvance(QLatin1Char(digit)));
}

qreal TabularFigures::advance(QChar character) const
{
    return character.isDigit() ? digitCell : metrics.horizontalAdvance(character);
}

qreal TabularFigures::width(const QString& text) const
{
    qreal total = 0;
    for (const QChar character : text)
        total += advance(character);
    return total;
}

void TabularFigures::draw(QPainter& painter, const QRectF& box, const QString& text, Qt::Alignment alignment) const
{
    const qreal total = width(text);
    qreal x = box.left();
    if (alignment & Qt::AlignRight)
        x = box.right() - total;
    else if (alignment & Qt::AlignHCenter)
        x = box.left() + (box.width() - total) / 2;
    painter.save();
    painter.setFont(font);
    for (const QChar character : text)
    {
        const qreal cell = advance(character);
        painter.drawText(QRectF(x, box.top(), cell, box.height()), Qt::AlignCenter, QString(character));
        x += cell;
    }
    painter.restore();
}
