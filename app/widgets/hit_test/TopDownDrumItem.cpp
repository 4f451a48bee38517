/*
 * Draws one drum from a cached pixmap and animates a short swell by scaling that pixmap. hit sets
 * the peak and starts a timer; tick moves currentScale by one step and schedules itself again
 * until the drum is back at 1. restingLook redraws the cache through paintAtRest only after
 * setHighlighted has cleared it or the display's scale has changed. timer holds the id of the
 * pending tick, or 0 when there is none, which keeps two chains of ticks from running at once.
 */
#include "TopDownDrumItem.h"

#include "models/classes/AssignmentStepPlacement.h"
#include "utils/images/AssetPath.h"
#include "utils/painters/OnboardingTargetCircles.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace {

QString pictureOf(AssignmentStepType step)
{
    switch (step)
    {
    case AssignmentStepType::hiHat:
        return QStringLiteral("assets/images/onboarding/onboarding-hihat.png");
    case AssignmentStepType::ride:
        return QStringLiteral("assets/images/onboarding/onboarding-ride.png");
    case AssignmentStepType::crash:
        return QStringLiteral("assets/images/onboarding/onboarding-crash.png");
    default:
        return QStringLiteral("assets/images/onboarding/onboarding-snare.png");
    }
}

} // namespace

TopDownDrumItem::TopDownDrumItem(AssignmentStepType step, std::function<int()> targetNote, QWidget* parent)
    : QWidget(parent), drum(step), targetNote(std::move(targetNote)), picture(AssetPath::resource(pictureOf(step)))
{
    setObjectName(QStringLiteral("topDownDrumItem"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const AssignmentStepPlacement& place = AssignmentStepPlacement::of(step);
    // Must come before the scaling below, which reads size().
    setGeometry(QRectF(place.position, QSizeF(place.size, place.size)).toRect());
    // Scaled once: the scene repaints with every stick motion.
    if (!picture.isNull())
        picture = picture.scaled(size() * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

TopDownDrumItem::~TopDownDrumItem()
{
    // The pending tick's callback holds this pointer.
    if (timer != 0)
        Scheduler::shared().cancel(timer);
}

void TopDownDrumItem::setHighlighted(bool on)
{
    // The scene calls this for its drums on every update, so an unchanged value must not throw the
    // cached look away.
    if (on == highlighted)
        return;
    highlighted = on;
    resting = QPixmap();
    update();
}

void TopDownDrumItem::hit(int note, std::optional<double> velocity)
{
    const int own = AssignmentStepPlacement::of(drum).note;
    // The target is read at the moment of the hit. A drum that is not the target stays still even
    // on its own note.
    if (note != own || !targetNote || targetNote() != own)
        return;
    // Velocity 64 gives a peak of 1 + 0.05 * 64 / 128 = 1.025; a hit without a velocity gives the
    // full 1.05.
    peak = 1 + 0.05 * (velocity ? std::clamp(*velocity, 0.0, 127.0) / 128 : 1.0);
    rising = true;
    // A hit during a swell keeps the running timer and goes on from the current scale. If the new
    // peak lies below that scale, the next tick drops straight to it.
    if (timer == 0)
        timer = Scheduler::shared().schedule(std::chrono::milliseconds(tickMs), this, [this] { tick(); });
}

void TopDownDrumItem::tick()
{
    timer = 0;
    // A constant pace: the time of each way shrinks with the distance still to go.
    const double span = std::max(peak - 1, 1e-6);
    // With a peak of 1.05, a tick up adds 0.05 * 5 / 25 = 0.01, about five ticks in all, and a
    // tick down takes off 0.0025, about twenty. With a peak of 1 the first tick ends the swell.
    if (rising)
    {
        currentScale = std::min(peak, currentScale + span * tickMs / upMs);
        rising = currentScale < peak;
    }
    else
        currentScale = std::max(1.0, currentScale - span * tickMs / downMs);
    update();
    if (rising || currentScale > 1)
        timer = Scheduler::shared().schedule(std::chrono::milliseconds(tickMs), this, [this] { tick(); });
}

const QPixmap& TopDownDrumItem::restingLook()
{
    const qreal ratio = devicePixelRatioF();
    if (resting.isNull() || resting.devicePixelRatio() != ratio)
    {
        // Sized in device pixels, while the ratio set next lets paintAtRest work in widget points.
        // The fill is needed because a new pixmap's content is undefined.
        resting = QPixmap(size() * ratio);
        resting.setDevicePixelRatio(ratio);
        resting.fill(Qt::transparent);
        QPainter painter(&resting);
        paintAtRest(painter);
    }
    return resting;
}

void TopDownDrumItem::paintAtRest(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF middle = QRectF(rect()).center();
    const QRectF box = QRectF(rect()).adjusted(4, 4, -4, -4);
    // The soft shadow under the circle.
    QRadialGradient shade(middle + QPointF(0, 4), box.width() / 2 + 4);
    // The shade is even up to 85% of the radius and fades out from there to the edge.
    shade.setColorAt(0.85, QColor(0, 0, 0, 60));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(middle + QPointF(0, 4), box.width() / 2 + 4, box.height() / 2 + 4);
    QPainterPath circle;
    circle.addEllipse(box);
    painter.save();
    painter.setClipPath(circle);
    if (!picture.isNull())
        painter.drawPixmap(box, picture, picture.rect());
    // Lifts the circular clip, so that the target circles are not cut by it.
    painter.restore();
    if (highlighted)
        OnboardingTargetCircles(drum).paint(painter, size());
}

void TopDownDrumItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPixmap& look = restingLook();
    // The exact comparison works because tick clamps the way down with max(1.0, ...), which ends
    // on exactly 1.
    if (currentScale == 1)
    {
        painter.drawPixmap(0, 0, look);
        return;
    }
    // Swelling: the resting look grows about the middle.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF middle = QRectF(rect()).center();
    painter.translate(middle);
    painter.scale(currentScale, currentScale);
    painter.translate(-middle);
    painter.drawPixmap(QPointF(0, 0), look);
}
