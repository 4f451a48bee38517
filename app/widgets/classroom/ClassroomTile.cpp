/*
 * Paints a rounded panel and turns a left click on it into a call of the stored action. tap() runs
 * the same action from code.
 */
#include "ClassroomTile.h"

#include <QMouseEvent>
#include <QPainter>

ClassroomTile::ClassroomTile(QWidget* parent, QColor fill) : QWidget(parent), fill(fill)
{
    setAttribute(Qt::WA_StyledBackground, false);
}

void ClassroomTile::setOnTap(std::function<void()> action)
{
    // An empty function removes the action and restores the arrow cursor.
    onTap = std::move(action);
    setCursor(onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ClassroomTile::tap()
{
    if (onTap)
        onTap();
}

void ClassroomTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
}

void ClassroomTile::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the panel does not count, so dragging off it cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
    QWidget::mouseReleaseEvent(event);
}
