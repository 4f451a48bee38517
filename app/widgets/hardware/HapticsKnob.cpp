/*
 * Paints a knob at the current value of a Tween that the caller supplies, with a centred label on
 * top, and reports left presses as taps without moving the knob itself.
 */
#include "HapticsKnob.h"

#include "utils/painters/HapticsKnobPainter.h"
#include "utils/styles/Theme.h"
#include "widgets/animation/Tween.h"

#include <QMouseEvent>
#include <QPainter>

HapticsKnob::HapticsKnob(Tween& knobPosition, QWidget* parent) : QWidget(parent), position(knobPosition)
{
    setFixedSize(105, 105);
    setCursor(Qt::PointingHandCursor);
    // Only a reference to the Tween is kept, so it must outlive the widget's painting. The
    // overload is named because update has several.
    connect(&position, &Tween::valueChanged, this, qOverload<>(&QWidget::update));
}

void HapticsKnob::setLabel(const QString& label)
{
    text = label;
    update();
}

void HapticsKnob::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    HapticsKnobPainter(position.value()).paint(painter, size());
    const TextStyle& style = Theme::text(Theme::TextRole::bodySmall);
    painter.setFont(style.font());
    painter.setPen(style.color);
    painter.drawText(rect(), Qt::AlignCenter, text);
}

void HapticsKnob::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit tapped();
}
