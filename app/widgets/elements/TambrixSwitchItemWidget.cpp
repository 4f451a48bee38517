/*
 * Moves a thumb along a track of equal slots, either by tween or by dragging. Both ways write
 * leftEdge, measured from the inner margin, and place() turns it into the widget's geometry. The
 * caller's selection is kept in lastSelected, which only setSelected() changes; a drop slides the
 * thumb and reports the entry through onSnap. setTrack() has to supply the width before the slots
 * have any size.
 */
#include "TambrixSwitchItemWidget.h"

#include "utils/painters/BoxShadow.h"
#include "widgets/animation/Tween.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

TambrixSwitchItemWidget::TambrixSwitchItemWidget(int count, std::function<void(int)> onSnap, QWidget* parent)
    : QWidget(parent), count(std::max(count, 1)), onSnap(std::move(onSnap))
{
    slide = new Tween(slideMs, this);
    connect(slide, &Tween::valueChanged, this, [this](double value) {
        leftEdge = value;
        place();
    });
    setCursor(Qt::OpenHandCursor);
}

// A control 208 wide with two entries has (208 - 8) / 2 = 100 per slot, and maxLeft() is then 100.
// Before a width is known the result is held at 0 instead of going negative.
double TambrixSwitchItemWidget::slot() const { return std::max(0.0, (trackWidth - 2.0 * margin) / count); }

double TambrixSwitchItemWidget::maxLeft() const { return std::max(0.0, (trackWidth - 2.0 * margin) - slot()); }

// With slots of 100, a left edge of 49 gives 0 and 51 gives 1, while exactly 50 fails both strict
// comparisons and gives -1.
int TambrixSwitchItemWidget::snapPosition(double left, double slot, int count)
{
    for (int p = 0; p < count; ++p)
        if (p * slot - slot / 2 < left && left < p * slot + slot / 2)
            return p;
    return -1;
}

void TambrixSwitchItemWidget::setTrack(int width, int newCount)
{
    trackWidth = width;
    count = std::max(newCount, 1);
    if (slide->isRunning())
        slideTo(lastSelected); // aim at the slot as it is now laid out
    else if (!dragging)
        leftEdge = slot() * lastSelected;
    place();
}

void TambrixSwitchItemWidget::setSelected(int position)
{
    if (position == lastSelected)
        return;
    lastSelected = position;
    slideTo(position);
}

void TambrixSwitchItemWidget::slideTo(int position)
{
    // Dragging changes leftEdge without the tween, so the tween must be brought up to date or the
    // slide would start from an old place.
    slide->setValue(leftEdge);
    slide->animateTo(slot() * position, slideMs, QEasingCurve::OutCubic);
}

void TambrixSwitchItemWidget::place()
{
    setGeometry(qRound(margin + leftEdge), margin, qRound(slot()), thumbHeight);
}

void TambrixSwitchItemWidget::beginDrag(double pointerX)
{
    // A slide still running would keep overwriting leftEdge against the pointer.
    slide->stop();
    dragging = true;
    dragStartPointer = pointerX;
    dragStartLeft = leftEdge;
}

void TambrixSwitchItemWidget::dragTo(double pointerX)
{
    if (!dragging)
        return;
    // Moving by the pointer's distance from the press keeps the grabbed spot of the thumb under
    // the pointer.
    leftEdge = std::clamp(dragStartLeft + pointerX - dragStartPointer, 0.0, maxLeft());
    place();
}

void TambrixSwitchItemWidget::endDrag()
{
    if (!dragging)
        return;
    dragging = false;
    const int p = snapPosition(leftEdge, slot(), count);
    if (p < 0)
    {
        // Exactly on a boundary between two slots: back to the selection the caller holds.
        slideTo(lastSelected);
        return;
    }
    slideTo(p);
    // Also called when the thumb lands on the entry already selected, as after a plain click on
    // it.
    if (onSnap)
        onSnap(p);
}

void TambrixSwitchItemWidget::mousePressEvent(QMouseEvent* event)
{
    // Parent coordinates are needed because the thumb moves with the pointer, which would shift
    // positions measured inside it.
    beginDrag(mapToParent(event->position()).x());
    setCursor(Qt::ClosedHandCursor);
}

void TambrixSwitchItemWidget::mouseMoveEvent(QMouseEvent* event) { dragTo(mapToParent(event->position()).x()); }

void TambrixSwitchItemWidget::mouseReleaseEvent(QMouseEvent*)
{
    setCursor(Qt::OpenHandCursor);
    endDrag();
}

void TambrixSwitchItemWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The room left at the edges, larger at the bottom, lets the shadow show inside the widget.
    const QRectF face = QRectF(rect()).adjusted(1, 1, -1, -2);
    const qreal radius = face.height() / 2 - 2;
    QPainterPath shape;
    shape.addRoundedRect(face, radius, radius);
    BoxShadow { QColor(0, 0, 0, 30), { 0, 1 }, 2 }.paint(painter, shape);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFFF6F6F6));
    painter.drawPath(shape);
    // The white gloss over the upper half.
    QLinearGradient gloss(face.topLeft(), face.bottomLeft());
    gloss.setColorAt(0, QColor(255, 255, 255, 200));
    gloss.setColorAt(0.5, QColor(255, 255, 255, 0));
    painter.setBrush(gloss);
    painter.drawPath(shape);
}
