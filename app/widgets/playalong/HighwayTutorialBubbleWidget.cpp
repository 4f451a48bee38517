/*
 * Wraps a content widget in a painted bubble and fades the two together. A visibility change only
 * gives the tween a new target; the values it reports go through applyOpacity, which sets the
 * effect if there is one, repaints and emits opacityChanged. Without the effect this widget paints
 * at full strength, and a holder reads opacity() instead.
 */
#include "HighwayTutorialBubbleWidget.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int tailRoom = int(HighwayBubblePainter::tailDepth);

} // namespace

HighwayTutorialBubbleWidget::HighwayTutorialBubbleWidget(Options options, QWidget* parent)
    : QWidget(parent), options(options), shown(options.visible)
{
    setObjectName(QStringLiteral("tutorialBubble"));
    setAttribute(Qt::WA_NoSystemBackground);
    auto* layout = new QVBoxLayout(this);
    const bool down = options.direction == Direction::down;
    // The strip left for the tail is the one bodyRect cuts off, so the content stays centred on
    // the body: pointing down, the margins are 8 above and 8 + tailRoom below.
    layout->setContentsMargins(sidePadding, endPadding + (down ? 0 : tailRoom), sidePadding, endPadding + (down ? tailRoom : 0));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (options.content != nullptr)
        layout->addWidget(options.content);
    fade.setValue(shown ? 1 : 0);
    connect(&fade, &Tween::valueChanged, this, &HighwayTutorialBubbleWidget::applyOpacity);
    if (options.fadesItself)
    {
        effect = new QGraphicsOpacityEffect(this);
        setGraphicsEffect(effect);
    }
    applyOpacity();
}

void HighwayTutorialBubbleWidget::setBubbleVisible(bool visible)
{
    if (visible == shown)
        return;
    shown = visible;
    fade.animateTo(visible ? 1 : 0, fadeMs);
}

void HighwayTutorialBubbleWidget::setFlipped(bool flipped)
{
    if (flipped == options.flipped)
        return;
    options.flipped = flipped;
    update();
    // A flip leaves the opacity as it was, but a holder that paints the bubble itself needs the
    // signal to draw it again.
    emit opacityChanged();
}

QRect HighwayTutorialBubbleWidget::bodyRect() const
{
    return options.direction == Direction::down ? rect().adjusted(0, 0, 0, -tailRoom) : rect().adjusted(0, tailRoom, 0, 0);
}

void HighwayTutorialBubbleWidget::applyOpacity()
{
    // Fully shown, no effect is in the way (an effect can keep children from painting into a grab).
    if (effect != nullptr)
    {
        effect->setOpacity(fade.value());
        effect->setEnabled(fade.value() < 1);
    }
    update();
    emit opacityChanged();
}

void HighwayTutorialBubbleWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect body = bodyRect();
    painter.translate(body.topLeft());
    HighwayBubblePainter(options.direction, options.flipped).paint(painter, QSizeF(body.size()));
}
