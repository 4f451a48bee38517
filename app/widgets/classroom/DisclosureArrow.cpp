/*
 * Draws an arrow whose angle is animated between the open and closed positions. setOpen() starts
 * the animation, each of its steps stores the current angle in turns and requests a repaint, and
 * paintEvent() draws whatever turns holds.
 */
#include "DisclosureArrow.h"

#include "utils/images/AssetPath.h"

#include <QPainter>
#include <QVariantAnimation>

namespace {
// Counted in quarter turns: open is 90 degrees, closed is 270.
qreal turnsFor(bool open) { return open ? 1.0 : 3.0; }
} // namespace

DisclosureArrow::DisclosureArrow(bool open, QWidget* parent)
    : QWidget(parent), opened(open), turns(turnsFor(open)), turn(new QVariantAnimation(this))
{
    setFixedSize(sizeHint());
    turn->setDuration(turnMs);
    turn->setEasingCurve(QEasingCurve::InOutCubic);
    connect(turn, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        turns = value.toReal();
        update();
    });
}

void DisclosureArrow::setOpen(bool open)
{
    if (open == opened)
        return;
    opened = open;
    turn->stop();
    // Starting from the angle shown now avoids a jump when the state flips midway: closing at 2.2
    // runs from 2.2 back to 3.
    turn->setStartValue(turns);
    turn->setEndValue(turnsFor(open));
    turn->start();
}

void DisclosureArrow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPixmap image = AssetPath::pixmap(asset, painter.device()->devicePixelRatioF());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // With the origin at the centre, the rotation turns the arrow in place.
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(turns * 90);
    painter.drawPixmap(QRectF(-3.5, -6, 7, 12).toRect(), image);
}
