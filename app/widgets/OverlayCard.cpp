/*
 * Runs a floating card's life: start builds the fade, shadow and tween, each tween step updates
 * opacity and position, and dismissal plays the tween backwards before deleting the card. The
 * tween's value is the single source for both the fade and the slide. Position is also recomputed
 * when the overlay resizes or the navigator's stack changes, so a card can be moved in the middle
 * of its animation.
 */
#include "OverlayCard.h"

#include "OverlayCardShadow.h"
#include "animation/Curves.h"
#include "animation/Tween.h"
#include "elements/StyledText.h"
#include "utils/Scheduler.h"
#include "utils/navigation/NavigationControls.h"
#include "utils/navigation/Navigator.h"
#include "utils/styles/Theme.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLayout>
#include <QPainter>
#include <QPointer>

OverlayCard::OverlayCard(QWidget* overlay, QColor background) : QWidget(overlay), background(std::move(background)) {}

StyledText* OverlayCard::textLabel(const QString& text, const TextStyle& style, QWidget* parent)
{
    auto* label = new StyledText(text, style, parent);
    label->setWordWrap(true);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

void OverlayCard::start()
{
    fade = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(fade);
    shadow = new OverlayCardShadow(this, { QColor(0, 0, 0, 40), { 0, 15 }, 15 }, [this](const QRectF& card) { return shape(card); });
    parentWidget()->installEventFilter(this);
    // A page opened or closed beneath may bring a top bar of another height.
    if (auto* navigator = qobject_cast<Navigator*>(parentWidget()))
        connect(navigator, &Navigator::stackChanged, this, &OverlayCard::place);
    entrance = new Tween(animationMs, this);
    connect(entrance, &Tween::valueChanged, this, &OverlayCard::applyAnimation);
    // The fade, shadow and tween must all exist by now, as this uses the three of them. Applying
    // the first step before show keeps the card from appearing at a stale place or opacity.
    applyAnimation();
    show();
    entrance->forward();

    // The timer is not cancelled by an earlier dismissal; once the card is gone it finds nothing to do.
    QPointer<OverlayCard> self(this);
    Scheduler::shared().schedule(std::chrono::milliseconds(lifetimeMs), nullptr, [self] {
        if (!self.isNull())
            self->dismiss();
    });
}

double OverlayCard::shown() const { return entrance->value(); }

void OverlayCard::dismiss()
{
    // A click and the lifetime timer may both ask for dismissal; the second request must not
    // connect or reverse again.
    if (dismissing)
        return;
    dismissing = true;
    // Connected only here, so the end of the entrance does not delete the card.
    connect(entrance, &Tween::finished, this, &QObject::deleteLater);
    entrance->reverse();
}

void OverlayCard::place()
{
    const QWidget* overlay = parentWidget();
    if (overlay == nullptr)
        return;
    const int width = contentWidth(overlay->width());
    // Wrapped text grows taller as the card narrows, so the layout is asked for its height at this
    // width when it can tell.
    const int height = layout() != nullptr && layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                                            : sizeHint().height();
    const double t = Curves::easeOut().valueForProgress(entrance->value());
    // Below the pages' top bars and back buttons: a message never hides the way off its page.
    const int below = NavigationControls::bottomIn(overlay);
    // A card 100 high is 30 above its place at t = 0, 15 above at t = 0.5 and in place at t = 1.
    setGeometry(restingGeometry(overlay->width(), height).translated(0, below + qRound(-0.3 * height * (1.0 - t))));
}

void OverlayCard::applyAnimation()
{
    const double t = Curves::easeOut().valueForProgress(entrance->value());
    fade->setOpacity(t);
    shadow->setOpacity(t);
    place();
}

bool OverlayCard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    // The overlay is only observed, so its events must go on to it.
    return false;
}

void OverlayCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawPath(shape(rect()));
}
