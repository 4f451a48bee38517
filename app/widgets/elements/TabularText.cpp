/*
 * Measures and paints the text through TabularFigures built from the label's current font, so the
 * size hint follows the width drawn; QLabel supplies the text, font and alignment, but its own
 * painting is replaced.
 */
#include "TabularText.h"

#include "utils/painters/TabularFigures.h"

#include <QPainter>

#include <cmath>

TabularText::TabularText(Theme::TextRole role, QWidget* parent) : QLabel(parent), style(Theme::text(role))
{
    setFont(style.font());
    setTextFormat(Qt::PlainText);
}

int TabularText::drawnWidth() const { return int(std::ceil(TabularFigures(font()).width(text()))); }

QSize TabularText::sizeHint() const { return { drawnWidth() + 1, fontMetrics().height() }; }

void TabularText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(style.color);
    TabularFigures(font()).draw(painter, QRectF(rect()), text(), alignment());
}
