/*
 * Paints the card's shadow in a sibling widget stacked under it, because a widget cannot paint
 * outside its own rectangle. An event filter on the card keeps the shadow's geometry, visibility,
 * parent and stacking in step, while the card passes in the opacity.
 */
#include "OverlayCardShadow.h"

#include "utils/painters/GaussianBlur.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

OverlayCardShadow::OverlayCardShadow(QWidget* card, BoxShadow shadow, ShapeOf shape)
    : QWidget(card->parentWidget()), card(card), shadow(std::move(shadow)), shape(std::move(shape))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    card->installEventFilter(this);
    // The overlay is the shadow's parent, so without this the shadow would outlive its card.
    connect(card, &QObject::destroyed, this, &QObject::deleteLater);
    follow();
}

void OverlayCardShadow::setOpacity(double value)
{
    opacity = value;
    update();
}

int OverlayCardShadow::spread() const
{
    // The margin covers three sigmas of blur plus the offset: a sigma of 8 with an offset of 15
    // gives 39 + 2 = 41.
    return static_cast<int>(std::ceil(3 * GaussianBlur::sigmaForRadius(shadow.blurRadius) + std::abs(shadow.offset.y())
                                      + std::abs(shadow.offset.x()))) + 2;
}

void OverlayCardShadow::follow()
{
    if (card.isNull())
        return;
    // Reparenting hides a widget, so visibility and stacking are set afterwards.
    if (parentWidget() != card->parentWidget())
        setParent(card->parentWidget());
    const int s = spread();
    setGeometry(card->geometry().adjusted(-s, -s, s, s));
    setVisible(card->isVisible());
    stackUnder(card);
    update();
}

bool OverlayCardShadow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == card && (event->type() == QEvent::Move || event->type() == QEvent::Resize
                            || event->type() == QEvent::Show || event->type() == QEvent::Hide
                            || event->type() == QEvent::ZOrderChange || event->type() == QEvent::ParentChange))
        follow();
    return false;
}

void OverlayCardShadow::paintEvent(QPaintEvent*)
{
    if (card.isNull() || opacity <= 0)
        return;
    QPainter painter(this);
    painter.setOpacity(opacity);
    const int s = spread();
    // The margin shifts the card's top-left corner to (s, s) in this widget.
    shadow.paint(painter, shape(QRectF(s, s, card->width(), card->height())));
}
