/*
 * Shows a grade bar inside fixed padding and repaints it when its inputs call for it. The painter
 * class both draws the bar and decides whether two values differ enough to redraw.
 */
#include "TopScrubberWidget.h"

#include "utils/painters/TopScrubberPainter.h"

#include <QPainter>

TopScrubberWidget::TopScrubberWidget(double value, ChapterLevel level, AppearanceType appearance, QWidget* parent)
    : QWidget(parent), shown(value), chapterLevel(level), appearance(appearance)
{
    setObjectName(QStringLiteral("topScrubber"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(topPadding + int(TopScrubberPainter::barHeight) + bottomPadding);
}

void TopScrubberWidget::setValue(double value)
{
    const TopScrubberPainter next(value, chapterLevel, appearance);
    // When no repaint is needed the old value stays, so the next one is compared with the value
    // last taken over, and value() returns that one too.
    if (!next.shouldRepaint(TopScrubberPainter(shown, chapterLevel, appearance)))
        return;
    shown = value;
    update();
}

void TopScrubberWidget::setInputs(double value, ChapterLevel level, AppearanceType look)
{
    const bool changed = level != chapterLevel || look != appearance;
    chapterLevel = level;
    appearance = look;
    // setValue() builds both painters with the new level and appearance, so it could not notice a
    // change in those; the repaint is forced here.
    if (changed)
    {
        shown = value;
        update();
        return;
    }
    setValue(value);
}

QSize TopScrubberWidget::sizeHint() const
{
    return { 300 + 2 * sidePadding, topPadding + int(TopScrubberPainter::barHeight) + bottomPadding };
}

void TopScrubberWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The padding is applied by moving the origin, so the bar is drawn from 0, 0.
    painter.translate(sidePadding, topPadding);
    TopScrubberPainter(shown, chapterLevel, appearance)
        .paint(painter, QSizeF(width() - 2 * sidePadding, TopScrubberPainter::barHeight));
}
