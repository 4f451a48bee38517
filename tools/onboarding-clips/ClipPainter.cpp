/*
 * Describes the clips and draws their frames one at a time. frame() paints the clip's ground and a
 * floor shade, turns the frame number into a phase and a sine swing, and lets the motion's branch
 * place sticks, pads or a pressing finger from those two values. Nothing is carried over between
 * calls, so frames may be drawn in any order.
 */
#include "ClipPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

const QColor wood(0xFFE8C896);
const QColor tipColour(0xFFF7E7C6);

// Drawn along the x axis from the grip and then turned. Height grows downwards, so positive angles
// turn clockwise: 0 points right, 90 down and -90 straight up. The restore also brings back the
// caller's pen and brush.
void drawStick(QPainter& p, QPointF grip, qreal angleDegrees, qreal length)
{
    p.save();
    p.translate(grip);
    p.rotate(angleDegrees);
    QPainterPath body;
    body.moveTo(0, -6);
    body.lineTo(length, -3);
    body.lineTo(length, 3);
    body.lineTo(0, 6);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.fillPath(body, wood);
    p.setBrush(tipColour);
    p.drawEllipse(QPointF(length, 0), 6, 6);
    p.restore();
}

// A soft pad seen from above, lit by a hit while `glow` is above zero.
void drawPad(QPainter& p, QPointF centre, qreal radius, qreal glow)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF2A2C30));
    p.drawEllipse(centre, radius, radius * 0.45);
    if (glow > 0)
    {
        // Glow is expected between 0 and 1. At 0.5 the light has alpha 60 and 0.8 of the pad's
        // radius; at 1 it fills the pad, and above that it would spill over.
        QColor light(255, 255, 255, static_cast<int>(120 * glow));
        p.setBrush(light);
        p.drawEllipse(centre, radius * (0.6 + 0.4 * glow), radius * 0.45 * (0.6 + 0.4 * glow));
    }
}

void drawButtonPress(QPainter& p, qreal phase)
{
    // A stick lying still with its button facing up; a fingertip presses it once per loop.
    drawStick(p, QPointF(90, 190), -8, 300);
    // Clamping the sine makes the finger move in the first half of the loop and rest in the
    // second. It goes deepest at phase 0.25, and the button is lit in frames 5 to 10 of 30.
    const qreal press = std::max(0.0, std::sin(phase * 2 * std::numbers::pi));
    p.setPen(Qt::NoPen);
    p.setBrush(press > 0.8 ? QColor(0xFF7FD0FF) : QColor(0xFF3B3F45));
    p.drawEllipse(QPointF(160, 180), 10, 10);
    p.setBrush(QColor(0xFFF1C7A8));
    p.drawRoundedRect(QRectF(146, 110 + 50 * press, 28, 60), 14, 14);
}

} // namespace

// The path also decides what happens to a clip: the tool's main() lists those starting with
// "assets/" for embedding and merely encodes the rest.
std::vector<ClipPainter::Clip> ClipPainter::clips()
{
    const QString folder = "assets/images/onboarding/";
    return {
        { folder + "onboarding-intro-desktop.mp4", QColor(0xFF1F3A5F), Motion::intro },
        { folder + "onboarding-calibrate-desktop-1.mp4", QColor(0xFF2E7D32), Motion::calibrateButtons },
        { folder + "onboarding-calibrate-desktop-2.mp4", QColor(0xFF00695C), Motion::calibrateSticks },
        { folder + "onboarding-bashing-desktop.mp4", QColor(0xFF8E2430), Motion::sticksApart },
        { folder + "onboarding-angle-desktop.mp4", QColor(0xFF5E3A8C), Motion::smallSwing },
        // Streamed by the account server's double under the portal's downloads.
        { "downloads/onboarding-how-to-play.mp4", QColor(0xFFB35C00), Motion::playing },
    };
}

QImage ClipPainter::frame(const Clip& clip, int index)
{
    // The encoder is fed these bytes as they lie in memory. On a little-endian machine RGB32 is
    // blue, green, red and a filler byte, matching the "bgra" given to ffmpeg, so the two must
    // change together.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(clip.ground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The last index gives 29/30, not 1. Phase 1 would repeat frame 0 and make the loop stall for
    // a frame.
    const qreal phase = static_cast<qreal>(index) / frameCount;
    const qreal swing = std::sin(phase * 2 * std::numbers::pi);
    // A faint floor so the motion has somewhere to be.
    QLinearGradient floor(0, height * 0.6, 0, height);
    floor.setColorAt(0, QColor(0, 0, 0, 0));
    floor.setColorAt(1, QColor(0, 0, 0, 70));
    p.fillRect(QRectF(0, height * 0.6, width, height * 0.4), floor);

    switch (clip.motion)
    {
    case Motion::intro:
        // The two sides share one sine: the right pad and stick take its positive half, the left
        // ones its negative half, so the hits alternate. The right stick's angle is the left's
        // mirrored, 180 - 20 = 160, and therefore subtracts where the left adds.
        drawPad(p, QPointF(170, 200), 70, std::max(0.0, -swing));
        drawPad(p, QPointF(310, 200), 70, std::max(0.0, swing));
        drawStick(p, QPointF(40, 120), 20 + 18 * std::max(0.0, -swing), 150);
        drawStick(p, QPointF(440, 120), 160 - 18 * std::max(0.0, swing), 150);
        break;
    case Motion::calibrateButtons:
        drawButtonPress(p, phase);
        break;
    case Motion::calibrateSticks:
        // Both sticks point straight ahead, then the button flashes.
        drawStick(p, QPointF(160, 260), -90 + 4 * swing, 200);
        drawStick(p, QPointF(320, 260), -90 - 4 * swing, 200);
        // Lit for frames 14 to 17, about a quarter of a second; frame 18 gives exactly 0.6 and is
        // already dark.
        if (phase > 0.45 && phase < 0.6)
        {
            p.setBrush(QColor(0xFF7FD0FF));
            p.drawEllipse(QPointF(160, 230), 9, 9);
            p.drawEllipse(QPointF(320, 230), 9, 9);
        }
        break;
    case Motion::playing:
        drawPad(p, QPointF(240, 210), 90, std::max(0.0, swing));
        drawStick(p, QPointF(80, 100), 25 + 20 * std::max(0.0, swing), 170);
        drawStick(p, QPointF(400, 100), 155 - 20 * std::max(0.0, -swing), 170);
        break;
    case Motion::sticksApart:
        // The tips come close, never touch, and part again.
        drawStick(p, QPointF(60, 150), -5 + 10 * (1 + swing) / 2, 160 + 10 * (1 - swing));
        drawStick(p, QPointF(420, 150), 185 - 10 * (1 + swing) / 2, 160 + 10 * (1 - swing));
        break;
    case Motion::smallSwing:
        // The glow stops at 0.6 and the stick turns only between 22 and 38 degrees, which keeps
        // the hit visibly gentle.
        drawPad(p, QPointF(240, 220), 80, std::max(0.0, swing) * 0.6);
        drawStick(p, QPointF(120, 110), 30 + 8 * swing, 170);
        break;
    }
    return image;
}
