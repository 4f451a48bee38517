#include "RoundedTopPanel.h"

#include <QPainter>
#include <QPainterPath>

RoundedTopPanel::RoundedTopPanel(QColor fillColour, qreal cornerRadius, QWidget* parent)
    : QWidget(parent), fill(fillColour), radius(cornerRadius)
{
}

void RoundedTopPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The bottom corners lie below the panel, so only the top ones show rounded.
    shape.addRoundedRect(QRectF(rect()).adjusted(0, 0, 0, radius), radius, radius);
    painter.fillPath(shape, fill);
}
