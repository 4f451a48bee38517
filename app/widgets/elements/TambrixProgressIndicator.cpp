/*
 * Draws a ring of ticks from a phase that an endless animation moves from 0 to 1. The animation
 * does no drawing: each new value asks for a repaint, and paintEvent() reads the current value.
 * Showing the widget starts it and hiding stops it, so a hidden indicator causes no repaints.
 */
#include "TambrixProgressIndicator.h"

#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

namespace {
constexpr int tickCount = 8;
}

TambrixProgressIndicator::TambrixProgressIndicator(qreal size, Brightness brightness, std::optional<QColor> color,
                                                   QWidget* parent)
    : QWidget(parent), size(size), shade(brightness), color(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    spin = new QVariantAnimation(this);
    spin->setStartValue(0.0);
    spin->setEndValue(1.0);
    spin->setDuration(1000);
    spin->setLoopCount(-1);
    connect(spin, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

QColor TambrixProgressIndicator::tickColor() const
{
    if (color.has_value())
        return *color;
    // The inactive grey, darker on a dark theme.
    return shade == Brightness::dark ? QColor(0xFF757575) : QColor(0xFF999999);
}

QSize TambrixProgressIndicator::sizeHint() const { return { qRound(size), qRound(size) }; }

// The box gives just the centre; the scale comes from the diameter set at construction.
void TambrixProgressIndicator::paintAt(QPainter& painter, const QRectF& box, qreal phase) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = size / 2;
    painter.translate(box.center());
    const QColor base = tickColor();
    // A phase of 0.4 gives floor(3.2) = 3. The modulo matters at exactly 1.0, where 8 wraps back
    // to tick 0.
    const int head = static_cast<int>(std::floor(phase * tickCount)) % tickCount;
    for (int i = 0; i < tickCount; ++i)
    {
        // The tick at the head is opaque; the ones behind it fade out.
        const int behind = (head - i + tickCount) % tickCount;
        QColor tick = base;
        // The opacity falls evenly from 1.0 at the head to 0.15 for the tick seven behind it.
        tick.setAlphaF(base.alphaF() * (1.0 - 0.85 * behind / (tickCount - 1)));
        painter.save();
        // An unrotated tick points right, so the quarter turn back puts tick 0 at the top.
        painter.rotate(360.0 * i / tickCount - 90);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tick);
        const qreal width = radius / 4;
        painter.drawRoundedRect(QRectF(radius * 0.45, -width / 2, radius * 0.55, width), width / 2, width / 2);
        painter.restore();
    }
    painter.restore();
}

void TambrixProgressIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintAt(painter, rect(), spin->currentValue().toDouble());
}

void TambrixProgressIndicator::showEvent(QShowEvent*) { spin->start(); }

void TambrixProgressIndicator::hideEvent(QHideEvent*) { spin->stop(); }
