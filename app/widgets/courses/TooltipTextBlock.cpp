/*
 * Collects a paragraph as one string plus format ranges and tooltip words that point into it by
 * character index, then lays it out, paints it and finds the word under the pointer. Text is only
 * ever appended, which keeps earlier indexes valid. Painting and hit testing share one stored
 * layout, computed on resize, so the block should be filled before it gets its size. Measuring a
 * height uses a separate layout.
 */
#include "TooltipTextBlock.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextLine>

#include <cmath>

TooltipTextBlock::TooltipTextBlock(QWidget* parent) : QWidget(parent), style(Theme::text(Theme::TextRole::bodyLarge))
{
    // Without tracking, move events would arrive only while a button is held, and the cursor shape
    // would not follow the pointer.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void TooltipTextBlock::addPlain(const QString& text)
{
    content += text;
    updateGeometry();
}

// Appends the word and its dot and records both formats and the tappable range. With 8 characters
// present, "snare" is formatted at 8 to 12, the dot sits at 13, the word is stored with start 8
// and length 6, and the next text starts at 14.
void TooltipTextBlock::addTooltip(const QString& text, const Tooltip& tooltip)
{
    const int start = int(content.size());
    content += text;
    QTextCharFormat word;
    word.setFontUnderline(true);
    word.setFontWeight(std::min(900, style.weight + 100));
    formats.append({ start, int(text.size()), word });
    QTextCharFormat mark;
    mark.setForeground(Theme::orange);
    // Weights are capped at 900: a style weight of 400 gives 500 for the word and 900 for the dot.
    mark.setFontWeight(std::min(900, style.weight + 500));
    formats.append({ int(content.size()), int(dot.size()), mark });
    content += dot;
    words.push_back({ start, int(content.size()) - start, tooltip });
    wordTooltips.push_back(tooltip);
    updateGeometry();
}

const std::vector<Tooltip>& TooltipTextBlock::tooltips() const
{
    return wordTooltips;
}

qreal TooltipTextBlock::layOut(QTextLayout& target, qreal width) const
{
    target.setText(content);
    target.setFont(style.font());
    target.setFormats(formats);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    target.setTextOption(option);
    const qreal lineHeight = style.lineHeightPixels();
    qreal y = 0;
    target.beginLayout();
    for (QTextLine line = target.createLine(); line.isValid(); line = target.createLine())
    {
        line.setLineWidth(std::max<qreal>(1, width));
        line.setPosition(QPointF(0, y + (lineHeight - line.height()) / 2));
        y += lineHeight;
    }
    target.endLayout();
    return y;
}

int TooltipTextBlock::heightForWidth(int width) const
{
    // A temporary layout, because a layout system may ask for widths other than the current one
    // and the painted lines must not change.
    QTextLayout measure;
    return int(std::ceil(layOut(measure, width)));
}

QSize TooltipTextBlock::sizeHint() const
{
    const int width = this->width() > 0 ? this->width() : 343;
    return QSize(width, heightForWidth(width));
}

void TooltipTextBlock::resizeEvent(QResizeEvent*)
{
    layOut(layout, width());
}

std::vector<QRectF> TooltipTextBlock::tooltipRects() const
{
    layOut(layout, width());
    std::vector<QRectF> rects;
    for (const Word& word : words)
    {
        const QTextLine line = layout.lineForTextPosition(word.start);
        if (!line.isValid())
        {
            // An empty rectangle keeps the result index for index in step with the tooltip words.
            rects.emplace_back();
            continue;
        }
        const qreal from = line.cursorToX(word.start);
        // A word that wraps is covered as far as the end of its first line.
        const int end = std::min(word.start + word.length, line.textStart() + line.textLength());
        const qreal to = line.cursorToX(end);
        rects.emplace_back(QPointF(from, line.y()), QPointF(to, line.y() + line.height()));
    }
    return rects;
}

std::optional<size_t> TooltipTextBlock::wordAt(QPointF position) const
{
    for (int i = 0; i < layout.lineCount(); ++i)
    {
        const QTextLine line = layout.lineAt(i);
        // The check against the text's width is needed because xToCursor() answers with the
        // nearest character even for a point in the blank space after the line.
        if (position.y() < line.y() || position.y() > line.y() + line.height() || position.x() > line.naturalTextWidth())
            continue;
        const int cursor = line.xToCursor(position.x(), QTextLine::CursorOnCharacter);
        for (size_t w = 0; w < words.size(); ++w)
            if (cursor >= words[w].start && cursor < words[w].start + words[w].length)
                return w;
    }
    return std::nullopt;
}

// The event stays accepted because the base class is not called, so it does not travel on to the
// parent. TooltipWidget therefore learns of a tap from one of these signals and does not toggle
// twice.
void TooltipTextBlock::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (const auto word = wordAt(event->position()))
        emit tooltipTapped(words[*word].tooltip);
    else
        emit plainTapped();
}

void TooltipTextBlock::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(wordAt(event->position()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TooltipTextBlock::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(style.color);
    layout.draw(&painter, QPointF(0, 0));
}
