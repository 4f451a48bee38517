/*
 * Fills the whole widget with a rounded shape in one colour and centres the label on it when there
 * is one.
 */
#include "BadgeWidget.h"

#include <QPainter>

#include <algorithm>

BadgeWidget::BadgeWidget(QColor fill, QSize size, QWidget* parent, QString text, QFont textFont)
    : QWidget(parent), colour(std::move(fill)), label(std::move(text)), font(std::move(textFont))
{
    setFixedSize(size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BadgeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Half the shorter side rounds the ends fully: 24 by 24 becomes a circle, 40 by 16 a pill with
    // radius 8.
    const qreal radius = std::min(width(), height()) / 2.0;
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    if (label.isEmpty())
        return;
    painter.setPen(Qt::white);
    painter.setFont(font);
    painter.drawText(rect(), Qt::AlignCenter, label);
}
