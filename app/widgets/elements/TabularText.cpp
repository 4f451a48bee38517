#include "TabularText.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

TabularText::TabularText(Theme::TextRole role, QWidget* parent) : QLabel(parent), style(Theme::text(role))
{
    setFont(style.font());
    setTextFormat(Qt::PlainText);
}

qreal TabularText::digitCell() const
{
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        widest = std::max(widest, metrics.horizontalAdvance(QLatin1Char(digit)));
    return widest;
}

qreal TabularText::advance(QChar character) const
{
    return character.isDigit() ? digitCell() : QFontMetricsF(font()).horizontalAdvance(character);
}

int TabularText::drawnWidth() const
{
    qreal width = 0;
    for (const QChar character : text())
        width += advance(character);
    return int(std::ceil(width));
}

QSize TabularText::sizeHint() const { return { drawnWidth() + 1, fontMetrics().height() }; }

void TabularText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(style.color);
    const qreal total = drawnWidth();
    qreal x = alignment() & Qt::AlignRight ? width() - total : alignment() & Qt::AlignHCenter ? (width() - total) / 2 : 0;
    for (const QChar character : text())
    {
        const qreal cell = advance(character);
        painter.drawText(QRectF(x, 0, cell, height()), Qt::AlignCenter, QString(character));
        x += cell;
    }
}
