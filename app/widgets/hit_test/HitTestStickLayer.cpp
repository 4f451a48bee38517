/*
 * Draws two stick pictures, dotted guides and confetti stars from state handed over beforehand.
 * setState stores the target and the sticks and schedules a repaint, and paintEvent lets
 * paintContent do the drawing. The pose of a stick comes from stickTransform alone: the picture
 * uses it directly and the guide's end through stickCorner, so the two stay together. The confetti
 * pointer is not owned, and setting it requests no repaint.
 */
#include "HitTestStickLayer.h"

#include "utils/animation/ConfettiController.h"
#include "utils/images/AssetPath.h"
#include "utils/painters/ConfettiStar.h"
#include "utils/painters/DottedLinePainter.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

// A NaN or an infinity would spoil the whole matrix, so either counts as an angle of 0.
double finiteOrRest(double angle) { return std::isfinite(angle) ? angle : 0; }

} // namespace

HitTestStickLayer::HitTestStickLayer(QWidget* parent)
    : QWidget(parent), stickPicture(AssetPath::resource(QStringLiteral("assets/images/onboarding/korvanta-stick.png")))
{
    setObjectName(QStringLiteral("hitTestStickLayer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QTransform HitTestStickLayer::stickTransform(int stick, double yaw, double pitch)
{
    // Points go through the calls below in reverse order: pivot to the origin, pitch shift, turn,
    // and back. The shift therefore runs along the turned stick. Stick 0 has its pivot at (502,
    // 535); with yaw 0 and pitch 0.1 it moves up by 20, so its corner (490, 275) lands on (490,
    // 255).
    const QPointF pivot(stickLeft[size_t(stick)] + stickWidth / 2, stickTop + stickHeight);
    QTransform transform;
    transform.translate(pivot.x(), pivot.y());
    transform.rotateRadians(finiteOrRest(yaw));
    // Towards the tip, which points up in the picture.
    transform.translate(0, -pitchTravel * finiteOrRest(pitch));
    transform.translate(-pivot.x(), -pivot.y());
    return transform;
}

QPointF HitTestStickLayer::stickCorner(int stick, double yaw, double pitch)
{
    return stickTransform(stick, yaw, pitch).map(QPointF(stickLeft[size_t(stick)], stickTop));
}

void HitTestStickLayer::setState(QPointF targetCentre, double size, const std::array<Stick, 2>& state)
{
    target = targetCentre;
    targetSize = size;
    sticks = state;
    update();
}

void HitTestStickLayer::paintContent(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int index = 0; index < 2; ++index)
    {
        const Stick& stick = sticks[size_t(index)];
        painter.save();
        // Combined with the painter's own transform, not put in its place, so a caller's scaling
        // or offset still counts.
        painter.setTransform(stickTransform(index, stick.yaw, stick.pitch), true);
        const QRectF box(stickLeft[size_t(index)], stickTop, stickWidth, stickHeight);
        if (!stickPicture.isNull())
            painter.drawPixmap(box, stickPicture, stickPicture.rect());
        painter.restore();
    }
    // A second pass, so that the guides lie above both stick pictures.
    for (int index = 0; index < 2; ++index)
    {
        const Stick& stick = sticks[size_t(index)];
        if (!stick.onTarget)
            DottedLinePainter(target, stickCorner(index, stick.yaw, stick.pitch), targetSize).paint(painter, size());
    }
    if (confetti == nullptr)
        return;
    painter.setPen(Qt::NoPen);
    for (const ConfettiController::Particle& particle : confetti->particles())
    {
        painter.save();
        painter.translate(particle.position);
        painter.rotate(particle.angle);
        painter.translate(-particle.size.width() / 2, -particle.size.height() / 2);
        painter.setBrush(particle.colour);
        painter.drawPath(drawStar(particle.size));
        painter.restore();
    }
}

void HitTestStickLayer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintContent(painter);
}
