/*
 * Draws a switch whose state belongs to the caller. A click only passes the opposite of the
 * current value to onChanged; the knob moves when the caller answers with setValue(), which starts
 * the tween, and each tween step repaints.
 */
#include "TambrixSwitch.h"

#include "utils/painters/BoxShadow.h"
#include "widgets/animation/Tween.h"

#include <QPainter>

namespace {
const QColor offTrack(0xFFE9E9EB); // the pale grey of a switch that is off
}

TambrixSwitch::TambrixSwitch(bool value, std::function<void(bool)> onChanged, QColor activeColor, QWidget* parent)
    : QAbstractButton(parent), on(value), onChanged(std::move(onChanged)), activeColor(std::move(activeColor))
{
    setCursor(Qt::PointingHandCursor);
    setFixedSize(trackWidth, trackHeight);
    knob = new Tween(200, this);
    // The knob starts at its end position, so a switch created on does not animate.
    knob->setValue(on ? 1.0 : 0.0);
    connect(knob, &Tween::valueChanged, this, [this] { update(); });
    connect(this, &QAbstractButton::clicked, this, [this] {
        // The member is named through this because the constructor's parameter of the same name
        // has already been moved from.
        if (this->onChanged)
            this->onChanged(!on);
    });
}

// Does not call onChanged, so a caller can use it inside that callback without a loop.
void TambrixSwitch::setValue(bool value)
{
    if (value == on)
        return;
    on = value;
    if (on)
        knob->forward();
    else
        knob->reverse();
    update();
}

QColor TambrixSwitch::trackColor() const { return on ? activeColor : offTrack; }

double TambrixSwitch::knobPosition() const { return knob->value(); }

void TambrixSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track(0.5, 0.5, trackWidth - 1, trackHeight - 1);
    // Easing is applied while painting, to knob and colour alike, and knobPosition() does not
    // include it: a tween value of 0.5 is drawn at 0.875.
    const double t = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(knob->value());
    // The track's colour blends while the knob moves.
    const QColor from = offTrack;
    const QColor to = activeColor;
    const QColor blended = QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t,
                                            from.greenF() + (to.greenF() - from.greenF()) * t,
                                            from.blueF() + (to.blueF() - from.blueF()) * t);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isEnabled() ? blended : blended.lighter(115));
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    const qreal diameter = trackHeight - 4;
    // The knob is 27 wide and travels 51 - 4 - 27 = 20, so its left edge runs from 2 to 22 and
    // leaves 2 points free at either end.
    const QRectF knobBox(2 + (trackWidth - 4 - diameter) * t, 2, diameter, diameter);
    QPainterPath knobShape;
    knobShape.addEllipse(knobBox);
    BoxShadow { QColor(0, 0, 0, 40), { 0, 3 }, 8 }.paint(painter, knobShape);
    BoxShadow { QColor(0, 0, 0, 25), { 0, 1 }, 1 }.paint(painter, knobShape);
    painter.setBrush(Qt::white);
    painter.drawEllipse(knobBox);
}
