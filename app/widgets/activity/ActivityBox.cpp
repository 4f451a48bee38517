/*
 * Paints a filled rounded rectangle behind its children, outlined once `setFrame` has given it a
 * width above 0.
 */
#include "ActivityBox.h"

#include <QPainter>

ActivityBox::ActivityBox(QColor colour, qreal cornerRadius, QWidget* parent) : QWidget(parent), fill(colour), radius(cornerRadius) {}

void ActivityBox::setFrame(QColor colour, qreal width)
{
    frame = colour;
    frameWidth = width;
    update();
}

void ActivityBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(frameWidth > 0 ? QPen(frame, frameWidth) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    // A pen is centred on its path, so half its width would fall outside; a frame of 2 moves the
    // path in by 1.
    const qreal inset = frameWidth / 2;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), radius, radius);
}
