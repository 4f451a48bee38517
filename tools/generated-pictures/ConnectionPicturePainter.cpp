/*
 * Paints the pictures for connecting a kit, along with two radio buttons, and saves them below the
 * output folder. Each drawing function receives a painter and a size and derives its measures from
 * that size. writeAll pairs the functions with file names; writeScaled runs a function again for
 * each of three densities, and write creates the image, its folder and the file. The USB picture
 * goes straight to write, as it exists in one size only. A failed save throws.
 */
#include "ConnectionPicturePainter.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainterPath>

#include <cmath>
#include <stdexcept>

namespace {

const QColor ink(0xFF1D1D1F);
const QColor blue(0xFF007FD5);
const QColor grey(0xFFB8B8BD);

// A USB Type-B cable on a light table: the square plug with its bevelled top, its cable curving away.
void usbCable(QPainter& painter, QSizeF size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), size), QColor(0xFFF3F4F6));
    // The layout is in hundredths of the width, so the picture is meant to be square; at 750
    // pixels one unit is 7.5.
    const double unit = size.width() / 100.0;
    QPainterPath cable;
    cable.moveTo(50 * unit, 62 * unit);
    // The curve ends on the lower border, so the cable seems to run on out of the picture. It is
    // painted first so that the parts drawn next cover its upper end.
    cable.cubicTo(50 * unit, 85 * unit, 20 * unit, 80 * unit, 12 * unit, 100 * unit);
    painter.setPen(QPen(QColor(0xFF2B2D33), 5 * unit, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(cable);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF3A3D45));
    painter.drawRoundedRect(QRectF(43 * unit, 52 * unit, 14 * unit, 12 * unit), 2 * unit, 2 * unit); // strain relief
    painter.setBrush(QColor(0xFF4A4E58));
    painter.drawRoundedRect(QRectF(34 * unit, 26 * unit, 32 * unit, 28 * unit), 3 * unit, 3 * unit); // housing
    // The Type-B face: a square with its two top corners cut.
    QPainterPath face;
    face.moveTo(39 * unit, 26 * unit);
    face.lineTo(39 * unit, 12 * unit);
    face.lineTo(43 * unit, 8 * unit);
    face.lineTo(57 * unit, 8 * unit);
    face.lineTo(61 * unit, 12 * unit);
    face.lineTo(61 * unit, 26 * unit);
    face.closeSubpath();
    painter.setBrush(QColor(0xFFC9CCD3));
    painter.drawPath(face);
    painter.setBrush(QColor(0xFF8E939E));
    // The dark recess spans 45 to 55 units; the two contacts drawn on it cover 46 to 48 and 52 to
    // 54, which leaves an even margin.
    painter.drawRect(QRectF(45 * unit, 13 * unit, 10 * unit, 9 * unit));
    painter.setBrush(QColor(0xFFE9C46A));
    for (int pin = 0; pin < 2; ++pin)
        painter.drawRect(QRectF((46 + pin * 6) * unit, 14 * unit, 2 * unit, 7 * unit));
    // The USB trident on the housing.
    painter.setPen(QPen(QColor(0xFFD9DCE2), 1.2 * unit, Qt::SolidLine, Qt::RoundCap));
    // The stem comes first, then two branches that leave it at different heights, 43 and 41 units.
    painter.drawLine(QPointF(50 * unit, 47 * unit), QPointF(50 * unit, 33 * unit));
    painter.drawLine(QPointF(50 * unit, 43 * unit), QPointF(45 * unit, 39 * unit));
    painter.drawLine(QPointF(50 * unit, 41 * unit), QPointF(55 * unit, 37 * unit));
}

// Laid out on a grid of 20 by 12 units, with the unit taken from the height. The outline ends at
// 17.2 and the terminal runs from 17.8 to 19.4, so the width must be at least 20 twelfths of the
// height.
void battery(QPainter& painter, QSizeF size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size.height() / 12.0;
    painter.setPen(QPen(ink, 1.2 * s));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(0.8 * s, 2.6 * s, 16.4 * s, 6.8 * s), 1.8 * s, 1.8 * s);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawRoundedRect(QRectF(17.8 * s, 4.6 * s, 1.6 * s, 2.8 * s), 0.6 * s, 0.6 * s);
    // The charge level is fixed: the green bar is 10 units long inside an outline of 16.4.
    painter.setBrush(QColor(0xFF34C759));
    painter.drawRoundedRect(QRectF(2.4 * s, 4.2 * s, 10 * s, 3.6 * s), 0.8 * s, 0.8 * s);
}

// A drum note with a flag; the hit layer fills it in the accent colour.
void note(QPainter& painter, QSizeF size, const QColor& colour, bool filled)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // One unit is a twentieth of the height. The capsule's width follows the picture, but the
    // notes stand at fixed places and need about 30 units.
    const double s = size.height() / 20.0;
    painter.setBrush(filled ? QBrush(colour) : QBrush(Qt::NoBrush));
    painter.setPen(QPen(colour, 1.4 * s));
    painter.drawRoundedRect(QRectF(0.8 * s, 0.8 * s, size.width() - 1.6 * s, 18.4 * s), 9 * s, 9 * s);
    // On a filled capsule the notes turn white, as they would vanish in its own colour.
    const QColor glyph = filled ? QColor(Qt::white) : colour;
    painter.setPen(QPen(glyph, 1.6 * s, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i)
    {
        // The notes start at 9, 17 and 25 units, which puts their stems at 12.2, 20.2 and 28.2.
        const double x = 9 * s + i * 8 * s;
        painter.drawLine(QPointF(x + 3.2 * s, 13.5 * s), QPointF(x + 3.2 * s, 4.5 * s));
        painter.setBrush(glyph);
        painter.drawEllipse(QPointF(x + 1.4 * s, 13.8 * s), 2.2 * s, 1.7 * s);
    }
    // The beam runs from the first stem to the last, so its ends have to change together with the
    // spacing in the loop.
    painter.drawLine(QPointF(12.2 * s, 4.5 * s), QPointF(28.2 * s, 4.5 * s));
}

// One of three pulses round the sensor: ring i of 1 to 3 is the widest one lit.
void searchFrame(QPainter& painter, QSizeF size, int frame)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size.width() / 2, size.height() / 2);
    for (int ring = 1; ring <= 3; ++ring)
    {
        QColor colour = blue;
        // The current ring is strongest, those inside it stay faintly lit and those outside are
        // almost gone: frame 2 gives 0.25, 0.55 and 0.08.
        colour.setAlphaF(ring == frame ? 0.55 : (ring < frame ? 0.25 : 0.08));
        painter.setPen(QPen(colour, size.width() * 0.018));
        painter.setBrush(Qt::NoBrush);
        // The radii are 0.31, 0.40 and 0.49 of the width. With half the pen added, the widest
        // reaches 0.499, just inside the border, so a thicker pen or a larger step would be cut
        // off.
        const double radius = size.width() * (0.22 + 0.09 * ring);
        painter.drawEllipse(centre, radius, radius);
    }
}

// Painted from the back to the front: shadow, body, inner disc, light and arc. The body's radius
// of 0.19 of the width stays well within the smallest search ring at 0.31, so the two pictures can
// lie on top of each other.
void searchSensor(QPainter& painter, QSizeF size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x33000000));
    painter.drawEllipse(QPointF(w / 2, w * 0.56), w * 0.2, w * 0.2);
    painter.setBrush(QColor(0xFF2C2F36));
    painter.drawEllipse(QPointF(w / 2, w / 2), w * 0.19, w * 0.19);
    painter.setBrush(QColor(0xFF474B55));
    painter.drawEllipse(QPointF(w / 2, w / 2), w * 0.14, w * 0.14);
    painter.setBrush(blue);
    painter.drawEllipse(QPointF(w / 2, w * 0.44), w * 0.025, w * 0.025);
    painter.setPen(QPen(QColor(0xFFE5E7EB), w * 0.012, Qt::SolidLine, Qt::RoundCap));
    // Angles are in sixteenths of a degree, anticlockwise from three o'clock: from 200 degrees
    // over 140 to 340, the lower part of the ellipse.
    painter.drawArc(QRectF(w * 0.43, w * 0.5, w * 0.14, w * 0.1), 200 * 16, 140 * 16);
}

void radio(QPainter& painter, QSizeF size, bool on)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size.width() / 20.0;
    painter.setPen(QPen(on ? blue : grey, 1.6 * s));
    painter.setBrush(Qt::white);
    // With half the pen the circle reaches 9.4 of the 10 units to the border, so its edge is not
    // cut.
    painter.drawEllipse(QPointF(10 * s, 10 * s), 8.6 * s, 8.6 * s);
    if (on)
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(blue);
        painter.drawEllipse(QPointF(10 * s, 10 * s), 5 * s, 5 * s);
    }
}

} // namespace

ConnectionPicturePainter::ConnectionPicturePainter(QString outputRoot) : root(std::move(outputRoot)) {}

// The file ending picks the format: ".jpg" gives a JPEG and anything else a PNG. JPEG has no
// transparency, so its canvas starts white instead of clear.
void ConnectionPicturePainter::write(const QString& path, QSize pixels, const Draw& draw) const
{
    const bool jpeg = path.endsWith(".jpg");
    QImage image(pixels, jpeg ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(jpeg ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    draw(painter, QSizeF(pixels));
    // The painter has to be finished before the image is saved.
    painter.end();
    const QString file = root + "/" + path;
    QDir().mkpath(QFileInfo(file).path());
    // The quality of 88 applies to JPEG; -1 leaves the choice to Qt's default.
    if (!image.save(file, jpeg ? "JPEG" : "PNG", jpeg ? 88 : -1))
        throw std::runtime_error("cannot write " + file.toStdString());
}

// Calls the drawing function anew at each size instead of enlarging one image, so edges stay
// sharp: 20 by 12 points become 20 × 12, 40 × 24 and 60 × 36 pixels. The folder must end with a
// slash, because the name is simply appended.
void ConnectionPicturePainter::writeScaled(const QString& folder, const QString& name, QSize points, const Draw& draw) const
{
    write(folder + name, points, draw);
    write(folder + "2.0x/" + name, points * 2, draw);
    write(folder + "3.0x/" + name, points * 3, draw);
}

void ConnectionPicturePainter::writeAll() const
{
    write("assets/images/onboarding/onboarding-usb.jpg", QSize(750, 750), usbCable);
    const QString connection = "assets/images/connection/";
    writeScaled(connection, "device-battery.png", QSize(20, 12), battery);
    writeScaled(connection, "note-component.png", QSize(40, 20),
        [](QPainter& painter, QSizeF size) { note(painter, size, grey, false); });
    writeScaled(connection, "note-component-hit.png", QSize(40, 20),
        [](QPainter& painter, QSizeF size) { note(painter, size, blue, true); });
    // The frame number picks both the file name and the strongest ring, so it has to stay within 1
    // to 3.
    for (int frame = 1; frame <= 3; ++frame)
        writeScaled(connection, QStringLiteral("sensor-search-frame-%1.png").arg(frame), QSize(224, 224),
            [frame](QPainter& painter, QSizeF size) { searchFrame(painter, size, frame); });
    writeScaled(connection, "sensor-search-image.png", QSize(224, 224), searchSensor);
    const QString account = "assets/images/account/";
    writeScaled(account, "radio-button-on.png", QSize(20, 20), [](QPainter& painter, QSizeF size) { radio(painter, size, true); });
    writeScaled(account, "radio-button-off.png", QSize(20, 20), [](QPainter& painter, QSizeF size) { radio(painter, size, false); });
}
