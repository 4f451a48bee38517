/*
 * Paints five variants of one scene, a laptop at the left and a drum module at the right, and
 * saves each as a numbered PNG. A small table says for each variant which link joins the two
 * devices and which one has the headphones above it. The drawing helpers take positions in canvas
 * pixels and set their own pen and brush, so they do not depend on what was drawn before. A
 * picture that cannot be saved stops the run with an exception.
 */
#include "AudioSetupPicturePainter.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <stdexcept>

namespace {

const QColor ink(0xFF464646);
const QColor steel(0xFF8A8F96);
const QColor blue(0xFF007FD5);
const QColor orange(0xFFFF7F00);
const QColor screenBlue(0xFFD6ECFA);
const QColor moduleBlack(0xFF2A2C30);

enum class Link
{
    usb,
    bluetooth,
    usbAndCable,
};

// One row of the table in writeAll: the number goes into the file name, the other two fields steer
// draw.
struct Setup
{
    int number;
    Link link;
    bool headphonesOnModule;
};

QPen roundPen(const QColor& colour, qreal width) { return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Everything is placed relative to the screen rectangle, but the base reaches 24 pixels past it on
// both sides and 28 below, which the caller has to leave free.
void laptop(QPainter& p, const QRectF& screen)
{
    p.setPen(roundPen(ink, 6));
    p.setBrush(screenBlue);
    p.drawRoundedRect(screen, 10, 10);
    QPainterPath base;
    base.moveTo(screen.left() - 24, screen.bottom() + 10);
    base.lineTo(screen.right() + 24, screen.bottom() + 10);
    base.lineTo(screen.right() + 8, screen.bottom() + 28);
    base.lineTo(screen.left() - 8, screen.bottom() + 28);
    base.closeSubpath();
    p.setBrush(steel);
    p.drawPath(base);
    // A little highway on the screen.
    p.setPen(roundPen(blue, 4));
    // Both lane lines start at this point near the top edge and spread towards the lower corners,
    // which gives the perspective.
    const QPointF top(screen.center().x(), screen.top() + 14);
    p.drawLine(top, QPointF(screen.left() + 24, screen.bottom() - 12));
    p.drawLine(top, QPointF(screen.right() - 24, screen.bottom() - 12));
    p.setPen(Qt::NoPen);
    p.setBrush(orange);
    p.drawEllipse(QPointF(screen.center().x() - 10, screen.center().y() + 14), 7, 7);
    p.setBrush(blue);
    p.drawEllipse(QPointF(screen.center().x() + 14, screen.center().y() - 4), 6, 6);
}

void drumModule(QPainter& p, const QRectF& box)
{
    p.setPen(roundPen(ink, 6));
    p.setBrush(moduleBlack);
    p.drawRoundedRect(box, 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF7FD0FF));
    p.drawRoundedRect(QRectF(box.left() + 18, box.top() + 18, box.width() * 0.45, 30), 5, 5);
    // Knob centres lie 34, 74 and 114 pixels from the left edge; the middle one is orange.
    for (int knob = 0; knob < 3; ++knob)
    {
        p.setBrush(knob == 1 ? orange : QColor(0xFFBFC4CA));
        p.drawEllipse(QPointF(box.left() + 34 + knob * 40, box.bottom() - 34), 13, 13);
    }
    p.setBrush(QColor(0xFFBFC4CA));
    p.drawEllipse(QPointF(box.right() - 34, box.top() + 34), 18, 18);
}

// The centre is that of the headband's circle; the ear pads hang down to 32 pixels below it.
void headphones(QPainter& p, QPointF centre)
{
    p.setPen(roundPen(ink, 8));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this is
    // the upper half of the circle.
    p.drawArc(QRectF(centre.x() - 40, centre.y() - 44, 80, 80), 0, 180 * 16);
    p.setPen(roundPen(ink, 4));
    p.setBrush(blue);
    p.drawRoundedRect(QRectF(centre.x() - 52, centre.y() - 8, 24, 40), 8, 8);
    p.drawRoundedRect(QRectF(centre.x() + 28, centre.y() - 8, 24, 40), 8, 8);
}

// A positive sag bends the cable down and a negative one up, since y grows downwards. The plugs
// are drawn last and cover the cable's ends.
void cable(QPainter& p, QPointF from, QPointF to, const QColor& colour, qreal sag)
{
    QPainterPath path(from);
    path.cubicTo(from + QPointF(60, sag), to + QPointF(-60, sag), to);
    p.setPen(roundPen(colour, 6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(from.x() - 6, from.y() - 9, 16, 18), 3, 3);
    p.drawRoundedRect(QRectF(to.x() - 10, to.y() - 9, 16, 18), 3, 3);
}

void bluetoothLink(QPainter& p, QPointF from, QPointF to)
{
    QPen dashed = roundPen(blue, 5);
    // Dash lengths count in pen widths: at width 5 this means dashes of 7.5 pixels and gaps of 15,
    // before the round caps lengthen each dash.
    dashed.setDashPattern({ 1.5, 3 });
    p.setPen(dashed);
    p.drawLine(from, to);
    // The rune in a disc halfway.
    const QPointF mid = (from + to) / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawEllipse(mid, 24, 24);
    p.setPen(roundPen(Qt::white, 4));
    // One unbroken stroke: from the upper left across to the lower right, down to the foot, up the
    // stem, then over the upper right to the lower left.
    QPainterPath rune;
    rune.moveTo(mid + QPointF(-9, -8));
    rune.lineTo(mid + QPointF(9, 8));
    rune.lineTo(mid + QPointF(0, 16));
    rune.lineTo(mid + QPointF(0, -16));
    rune.lineTo(mid + QPointF(9, -8));
    rune.lineTo(mid + QPointF(-9, 8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rune);
}

void draw(QPainter& p, const Setup& setup)
{
    // Over the laptop the headband's arc starts at y = -6, and its pen reaches to -10; the shift
    // brings that to 14, inside the canvas.
    p.translate(0, 24); // room above for the headphones
    const QRectF screen(40, 70, 180, 120);
    const QRectF module(420, 90, 180, 130);
    laptop(p, screen);
    drumModule(p, module);
    // This point lies on the right end of the laptop's base, at (242, 208), so the cable seems to
    // leave the computer's side.
    const QPointF laptopPort(screen.right() + 22, screen.bottom() + 18);
    const QPointF modulePort(module.left() - 4, module.center().y() + 20);
    switch (setup.link)
    {
    case Link::usb:
        cable(p, laptopPort, modulePort, ink, 40);
        break;
    case Link::bluetooth:
        bluetoothLink(p, QPointF(screen.right() + 30, screen.center().y()), QPointF(module.left() - 16, module.center().y()));
        break;
    case Link::usbAndCable:
        cable(p, laptopPort, modulePort, ink, 40);
        // The second cable starts higher and bends upwards, which keeps it apart from the USB
        // cable below.
        cable(p, QPointF(screen.right() + 22, screen.bottom() - 10), QPointF(module.left() - 4, module.top() + 30), orange, -30);
        break;
    }
    // The two heights differ because the screen starts at y = 70 and the module at 90. With the 8
    // added below, the ear pads end at 70 and 86, so they do not cover the device.
    const QPointF phones = setup.headphonesOnModule ? QPointF(module.center().x(), 46) : QPointF(screen.center().x(), 30);
    headphones(p, phones + QPointF(0, 8));
}

} // namespace

AudioSetupPicturePainter::AudioSetupPicturePainter(QString outputRoot) : root(std::move(outputRoot)) {}

void AudioSetupPicturePainter::writeAll() const
{
    const Setup setups[] = {
        { 1, Link::usb, false },
        { 2, Link::bluetooth, false },
        { 3, Link::usb, true },
        { 4, Link::bluetooth, true },
        { 5, Link::usbAndCable, true },
    };
    const QString folder = root + QStringLiteral("/assets/images/info");
    QDir().mkpath(folder);
    for (const Setup& setup : setups)
    {
        QImage image(QSize(640, 300), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is changed and saved.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            draw(painter, setup);
        }
        // Set only after painting: a ratio of 2 set earlier would make the painter scale the
        // coordinates, which are already in pixels.
        image.setDevicePixelRatio(2);
        const QString path = folder + QStringLiteral("/audio-setup-%1-desktop.png").arg(setup.number);
        if (!image.save(path))
            throw std::runtime_error("cannot write " + path.toStdString());
    }
}
