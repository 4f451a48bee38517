/*
 * Every measurement and the painting go through layOut, which breaks the text into lines and puts
 * each baseline at a multiple of the style's line height. The size hints and heightForWidth
 * measure the full content, while painting and baselines use shownText, which may be elided.
 * Setters that can change the size go through updateGeometryAndRepaint, so the parent layout asks
 * again.
 */
#include "StyledText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace
{

// QTextLayout breaks lines at the Unicode line separator, not at a newline.
QString withLineSeparators(QString text)
{
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

constexpr qreal unlimitedWidth = 1e6;

} // namespace

StyledText::StyledText(const QString& text, const TextStyle& style, QWidget* parent)
    : QWidget(parent), content(text), textStyle(style)
{
    setFont(textStyle.font());
    // Called for its side effect: it sets the size policy to match the initial unwrapped state.
    setWordWrap(false);
}

void StyledText::setText(const QString& text)
{
    if (text == content)
        return;
    content = text;
    updateGeometryAndRepaint();
}

void StyledText::setStyle(const TextStyle& style)
{
    textStyle = style;
    setFont(textStyle.font());
    updateGeometryAndRepaint();
}

void StyledText::setWordWrap(bool on)
{
    wrapping = on;
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The policy's flag is kept in step with hasHeightForWidth, which returns the same wrapping
    // state.
    policy.setHeightForWidth(on);
    setSizePolicy(policy);
    updateGeometryAndRepaint();
}

void StyledText::setElideMode(Qt::TextElideMode mode)
{
    elision = mode;
    updateGeometryAndRepaint();
}

void StyledText::setAlignment(Qt::Alignment alignment)
{
    // Alignment moves the lines inside the widget but not its size hints, so a repaint is enough.
    align = alignment;
    update();
}

// Words longer than the width break inside rather than run out of the widget.
QTextOption::WrapMode StyledText::wrapMode() const
{
    return wrapping ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap;
}

qreal StyledText::lineHeight() const
{
    return textStyle.lineHeightPixels();
}

qreal StyledText::layOut(QTextLayout& layout, const QString& text, qreal width, QTextOption::WrapMode wrap) const
{
    const QFont font = textStyle.font();
    const QFontMetricsF metrics(font);
    // The line box's extra height is shared above and below the glyphs in the proportion of the font's ascent
    // to its descent. The primary font's metrics place every line, so a fallback face cannot shift a baseline.
    const qreal box = lineHeight();
    // The lower bound of 1 keeps the division below from dividing by zero when a font reports no
    // height.
    const qreal glyphs = std::max(metrics.ascent() + metrics.descent(), 1.0);
    // With an ascent of 12, a descent of 4 and a box of 24, the baseline sits 12 * 24 / 16 = 18
    // below the top of the box.
    const qreal baselineInBox = metrics.ascent() * box / glyphs;

    // Only the horizontal part goes to the text layout; paintEvent handles the vertical part by
    // shifting the whole block.
    QTextOption option(align & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wrap);
    layout.setText(withLineSeparators(text));
    layout.setFont(font);
    layout.setTextOption(option);
    layout.beginLayout();
    int index = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++index)
    {
        line.setLineWidth(std::max(width, 0.0));
        // A line's position is its top, so its own ascent is subtracted to land the baseline on
        // the computed spot, even when a fallback font made this line's ascent larger.
        line.setPosition(QPointF(0, index * box + baselineInBox - line.ascent()));
    }
    layout.endLayout();
    // At least one box is counted, so an empty text still takes the height of a line.
    return std::max(index, 1) * box;
}

qreal StyledText::naturalWidth() const
{
    QTextLayout layout;
    layOut(layout, content, unlimitedWidth, QTextOption::NoWrap);
    qreal widest = 0;
    for (int i = 0; i < layout.lineCount(); ++i)
        widest = std::max(widest, layout.lineAt(i).naturalTextWidth());
    return widest;
}

std::vector<qreal> StyledText::baselines(int width) const
{
    QTextLayout layout;
    layOut(layout, shownText(), width, wrapMode());
    std::vector<qreal> result;
    for (int i = 0; i < layout.lineCount(); ++i)
        result.push_back(layout.lineAt(i).y() + layout.lineAt(i).ascent());
    return result;
}

QString StyledText::shownText() const
{
    if (wrapping || elision == Qt::ElideNone)
        return content;
    const QFontMetricsF metrics(textStyle.font());
    // Each line is elided on its own, because elidedText works on a single line and one cut over
    // the whole text would lose the later lines.
    QStringList lines = content.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = metrics.elidedText(line, elision, width());
    return lines.join(QLatin1Char('\n'));
}

int StyledText::heightForWidth(int width) const
{
    QTextLayout layout;
    return static_cast<int>(std::ceil(layOut(layout, content, width, wrapMode())));
}

QSize StyledText::sizeHint() const
{
    // Rounded up, since a width cut to a whole number could be a fraction too narrow for the
    // longest line. The hint ignores wrapping; narrower widths get their height from
    // heightForWidth.
    const int width = static_cast<int>(std::ceil(naturalWidth()));
    QTextLayout layout;
    return {width, static_cast<int>(std::ceil(layOut(layout, content, width, QTextOption::NoWrap)))};
}

QSize StyledText::minimumSizeHint() const
{
    const int oneLine = static_cast<int>(std::ceil(lineHeight()));
    if (wrapping)
    {
        // The widest word: laid out at no width, every line holds one word.
        QTextLayout layout;
        layOut(layout, content, 0, QTextOption::WordWrap);
        qreal widest = 0;
        for (int i = 0; i < layout.lineCount(); ++i)
            widest = std::max(widest, layout.lineAt(i).naturalTextWidth());
        return {static_cast<int>(std::ceil(widest)), oneLine};
    }
    // An elided text may shrink until only the ellipsis is left, so that character's width is the
    // minimum.
    if (elision != Qt::ElideNone)
        return {static_cast<int>(std::ceil(QFontMetricsF(textStyle.font()).horizontalAdvance(QChar(0x2026)))), oneLine};
    return sizeHint();
}

void StyledText::paintEvent(QPaintEvent*)
{
    QTextLayout layout;
    const qreal textHeight = layOut(layout, shownText(), width(), wrapMode());
    // Top alignment keeps 0. A text taller than the widget gets a negative top when centred or
    // bottom aligned, and so runs over the upper edge.
    qreal top = 0;
    if (align & Qt::AlignVCenter)
        top = (height() - textHeight) / 2;
    else if (align & Qt::AlignBottom)
        top = height() - textHeight;
    QPainter painter(this);
    painter.setPen(textStyle.color);
    layout.draw(&painter, QPointF(0, top));
}

void StyledText::updateGeometryAndRepaint()
{
    updateGeometry();
    update();
}
