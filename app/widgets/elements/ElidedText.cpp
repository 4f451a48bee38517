/*
 * Wraps a text into at most maxLines lines for a width and paints them itself. linesFor supplies
 * the lines for both the height and the painting, so the two agree at the same width. It lays the
 * text out anew on each call, so there is no cached result to invalidate when the text changes.
 */
#include "ElidedText.h"

#include <QPainter>
#include <QTextLayout>
#include <QtMath>

// A line limit below 1 is raised to 1.
ElidedText::ElidedText(QString text, TextStyle style, int maxLines, Qt::Alignment alignment, QWidget* parent)
    : QWidget(parent), content(std::move(text)), style(std::move(style)), maxLines(std::max(1, maxLines)), alignment(alignment)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void ElidedText::setText(const QString& text)
{
    if (text == content)
        return;
    content = text;
    updateGeometry();
    update();
}

QStringList ElidedText::linesFor(qreal width) const
{
    QStringList lines;
    if (content.isEmpty() || width <= 0)
        return lines;
    const QFont font = style.font();
    QTextLayout layout(content, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int consumed = 0;
    int lastStart = 0;
    while (lines.size() < maxLines)
    {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // Wrapping leaves the space at the break on the line, which would shift centred or
        // right-aligned text.
        lines.push_back(content.mid(line.textStart(), line.textLength()).trimmed());
        lastStart = line.textStart();
        consumed = line.textStart() + line.textLength();
    }
    layout.endLayout();
    // Text that ends exactly on the last permitted line has been consumed in full and gets no
    // ellipsis.
    if (consumed < content.size() && !lines.isEmpty())
    {
        // The last line takes the rest of the text, cut to the width.
        lines.back() = QFontMetricsF(font).elidedText(content.mid(lastStart).simplified(), Qt::ElideRight, width);
    }
    return lines;
}

int ElidedText::heightForWidth(int width) const
{
    // An empty text has no lines but still takes the height of one. Three lines at a spacing of
    // 18.4 make 55.2, rounded up to 56.
    const int count = std::max<qsizetype>(1, linesFor(width).size());
    return qCeil(count * QFontMetricsF(style.font()).lineSpacing());
}

QSize ElidedText::sizeHint() const
{
    // The preferred width is that of the whole text on a single line.
    const int width = qCeil(QFontMetricsF(style.font()).horizontalAdvance(content));
    return { width, heightForWidth(std::max(1, width)) };
}

QSize ElidedText::minimumSizeHint() const
{
    // A minimum width of 0 lets a layout narrow the widget, and the text then wraps or is cut.
    return { 0, qCeil(QFontMetricsF(style.font()).lineSpacing()) };
}

void ElidedText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(style.font());
    painter.setPen(style.color);
    const qreal step = QFontMetricsF(style.font()).lineSpacing();
    qreal y = 0;
    for (const QString& line : linesFor(width()))
    {
        painter.drawText(QRectF(0, y, width(), step), int(alignment | Qt::AlignVCenter), line);
        y += step;
    }
}
