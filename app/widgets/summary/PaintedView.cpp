/*
 * Calls the stored function with an antialiasing painter and the widget's size; an empty function
 * paints nothing.
 */
#include "PaintedView.h"

#include <QPainter>

void PaintedView::paintEvent(QPaintEvent*)
{
    if (!paint)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, QSizeF(size()));
}
