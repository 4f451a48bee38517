/*
 * Shows a device's latest hit by uncovering a lit picture over the base picture with a single
 * tween. A note from the device sends the tween up to a value taken from the velocity, the end of
 * that run schedules the hold, and the hold sends the tween back to 0. The opening flag tells the
 * upward run from the closing one, since both end in the same signal. Painting reads nothing but
 * the tween's value.
 */
#include "NoteAnimationWidget.h"

#include "models/provider/NotesTarget.h"
#include "models/provider/SharedModels.h"
#include "utils/Scheduler.h"
#include "utils/images/AssetPath.h"
#include "widgets/animation/Tween.h"

#include <algorithm>
#include <QEasingCurve>
#include <QPainter>

#include <cmath>

using namespace std::chrono_literals;

NoteAnimationWidget::NoteAnimationWidget(QString id, NotesTarget* notesModel, QWidget* parent)
    : QWidget(parent), deviceId(std::move(id)), notes(notesModel != nullptr ? notesModel : SharedModels::find<NotesTarget>()),
      animation(new Tween(forwardMs, this))
{
    setObjectName(QStringLiteral("noteAnimation"));
    setFixedSize(sizeHint());
    base = AssetPath::pixmap(QStringLiteral("assets/images/connection/note-component.png"), devicePixelRatioF());
    hit = AssetPath::pixmap(QStringLiteral("assets/images/connection/note-component-hit.png"), devicePixelRatioF());
    connect(animation, &Tween::valueChanged, this, qOverload<>(&QWidget::update));
    connect(animation, &Tween::finished, this, &NoteAnimationWidget::openFinished);
    if (notes)
        connect(notes, &NotesTarget::changed, this, &NoteAnimationWidget::noteChanged);
}

NoteAnimationWidget::~NoteAnimationWidget() { disposed = true; }

double NoteAnimationWidget::value() const { return animation->value(); }

void NoteAnimationWidget::noteChanged()
{
    if (!notes)
        return;
    const std::optional<Note> note = notes->latestNote();
    // The model reports notes of other devices too, so those whose source differs are dropped
    // here.
    if (!note || note->source != deviceId)
        return;
    // A note without velocity counts as 90: it opens to 90 / 128 = 0.703 and closes in 500 * 90 /
    // 128 = 351 ms.
    const int velocity = note->velocity ? static_cast<int>(*note->velocity) : noVelocity;
    openedTo = velocity / 128.0;
    reverseMs = 500 * velocity / 128;
    opening = true;
    const double distance = std::abs(openedTo - animation->value());
    // The time shrinks with the distance left: from 0 to 0.703 it takes 35 ms of the full 50. The
    // lower bound of 1 keeps the run from having no length when the value is already there.
    animation->animateTo(openedTo, std::max(1, static_cast<int>(std::lround(forwardMs * distance))));
}

void NoteAnimationWidget::openFinished()
{
    // The closing run ends here as well, with opening false, and must not schedule another hold.
    if (!opening)
        return;
    opening = false;
    QPointer<NoteAnimationWidget> self(this);
    Scheduler::shared().schedule(std::chrono::milliseconds(holdMs), this, [self] {
        // Another hit may have moved it meanwhile; only the open end it reached closes.
        if (!self || self->disposed || self->opening || self->animation->value() != self->openedTo)
            return;
        self->animation->animateTo(0, self->reverseMs);
    });
}

void NoteAnimationWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area = rect();
    if (!base.isNull())
        painter.drawPixmap(area, base);
    // The uncovered width grows with the cube of the value: at 0.703 it is 0.35 of 40, about 14
    // points, while the opacity is already 0.97.
    const double reveal = QEasingCurve(QEasingCurve::InCubic).valueForProgress(animation->value());
    if (hit.isNull() || reveal <= 0)
        return;
    painter.setOpacity(QEasingCurve(QEasingCurve::OutCubic).valueForProgress(animation->value()));
    painter.setClipRect(QRectF(0, 0, area.width() * reveal, area.height()));
    painter.drawPixmap(area, hit);
}
