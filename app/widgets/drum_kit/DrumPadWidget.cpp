/*
 * Drives the pad's glow through one value, look.animation, which the animation runs between 0 and
 * 1 and which asks for a repaint at each change. A mouse press and a label found among the model's
 * pressed keys both start the forward run. The way back begins in the finished handler if the pad
 * is no longer held by then, or else in the release handler. The notes model is listened to only
 * between show and hide, so a hidden pad answers no keys.
 */
#include "DrumPadWidget.h"

#include "KitNotePlayer.h"
#include "models/classes/ColoredDrumKitItemContent.h"
#include "models/provider/NotesTarget.h"
#include "models/provider/SharedModels.h"
#include "utils/images/AssetPath.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

DrumPadWidget::DrumPadWidget(
    std::optional<ColoredDrumKitItemType> drum, std::optional<int> padSize, std::optional<QString> label, QWidget* parent)
    : QWidget(parent), animation(new QVariantAnimation(this))
{
    setObjectName("drumPad");
    setAttribute(Qt::WA_TranslucentBackground);
    look.type = drum;
    look.padSize = padSize;
    look.label = std::move(label);
    if (drum)
    {
        // Decoded once per pad, not per paint.
        look.picture = DrumPadPainter::whitePicture(
            QImage(AssetPath::densityVariant(ColoredDrumKitItemContent::image(*drum), 3.0)));
        setCursor(Qt::PointingHandCursor);
    }
    animation->setDuration(animationMs);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        look.animation = value.toReal();
        update();
    });
    connect(animation, &QVariantAnimation::finished, this, [this] {
        // A completed flash runs back at once unless the pad is held down.
        if (animation->direction() == QAbstractAnimation::Forward && !pressed)
        {
            animation->setDirection(QAbstractAnimation::Backward);
            animation->start();
        }
    });
}

void DrumPadWidget::setFade(const DrumPadPainter::FadeSpan& span)
{
    look.fade = span;
    update();
}

void DrumPadWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    look.paint(painter, size());
}

void DrumPadWidget::runForward()
{
    animation->stop();
    animation->setDirection(QAbstractAnimation::Forward);
    animation->setCurrentTime(static_cast<int>(look.animation * animationMs));
    animation->start();
}

void DrumPadWidget::mousePressEvent(QMouseEvent* event)
{
    // A blank filler must stop here, since the drum is read right below; pressed stays false, so
    // its release does nothing either.
    if (!look.type || event->button() != Qt::LeftButton)
        return;
    const int note = coloredDrumKitItemMidiNote(*look.type);
    if (NotesTarget* model = SharedModels::find<NotesTarget>())
        model->playNoteManually(0, note);
    KitNotePlayer::play(note);
    pressed = true;
    look.pressPosition = event->position();
    runForward();
}

void DrumPadWidget::mouseReleaseEvent(QMouseEvent*)
{
    if (!pressed)
        return;
    pressed = false;
    // A release during the forward run only clears pressed, and the finished handler then starts
    // the way back. Only a pad already resting at 1.0 has to be sent back from here.
    if (animation->state() != QAbstractAnimation::Running && look.animation >= 1.0)
    {
        animation->setDirection(QAbstractAnimation::Backward);
        animation->start();
    }
}

void DrumPadWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The check of notes keeps a repeated show from connecting twice.
    if (!look.type || !look.label || notes)
        return;
    notes = SharedModels::find<NotesTarget>();
    if (notes)
        connect(notes, &NotesTarget::changed, this, &DrumPadWidget::notesChanged);
}

void DrumPadWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (notes)
        disconnect(notes, nullptr, this, nullptr);
    // Cleared so that the next show looks the model up and connects again.
    notes = nullptr;
}

void DrumPadWidget::notesChanged()
{
    if (!notes || !look.label || !notes->pressedKeys().contains(*look.label))
        return;
    // Takes the key out so that a later notification does not flash the pad for the same press.
    notes->removePressedKey(*look.label);
    // A key press has no point on the pad, so the last click's position must not linger.
    look.pressPosition.reset();
    runForward();
}
