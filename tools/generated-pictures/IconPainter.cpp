/*
 * Draws the tab, connection, menu and drum icons and holds the writing routine that the other icon
 * painters share. For each of three scales, write() makes a transparent image, lets the given
 * function draw on it at the enlarged size, and saves it in the folder for that scale. The drawing
 * functions work in grid units taken from the width they receive, so they never need to know the
 * scale. A picture that cannot be saved throws and ends the run, leaving the files already written
 * in place.
 */
#include "IconPainter.h"

#include <QDir>
#include <QImage>
#include <QPainterPath>

#include <cmath>
#include <stdexcept>

namespace {

const QColor grey(0xFF696969);
const QColor blue(0xFF007FD5);
const QColor drumInk(0xFF303030);

void writeImage(const QImage& image, const QString& path)
{
    // QImage::save does not create folders, so the path is made first. The result of mkpath is not
    // checked here, since a missing folder makes the save fail and throw.
    QDir().mkpath(QFileInfo(path).path());
    if (!image.save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
}

QPen roundPen(const QColor& colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Tabs: outlined in grey, filled in blue when selected.
void home(QPainter& p, QSizeF s, bool active)
{
    const qreal u = s.width() / 23.0;
    QPainterPath house;
    house.moveTo(3 * u, 10.5 * u);
    house.lineTo(11.5 * u, 3 * u);
    house.lineTo(20 * u, 10.5 * u);
    house.lineTo(20 * u, 20 * u);
    house.lineTo(14 * u, 20 * u);
    // The door is a notch in the outline, not a shape on top, so it stays open when the house is
    // filled. The pen takes 0.85 units from each side, leaving about 3.3 of its 5 units.
    house.lineTo(14 * u, 14 * u);
    house.lineTo(9 * u, 14 * u);
    house.lineTo(9 * u, 20 * u);
    house.lineTo(3 * u, 20 * u);
    house.closeSubpath();
    const QColor colour = active ? blue : grey;
    p.setPen(roundPen(colour, 1.7 * u));
    p.setBrush(active ? QBrush(colour) : Qt::NoBrush);
    p.drawPath(house);
}

void courses(QPainter& p, QSizeF s, bool active)
{
    const qreal u = s.width() / 23.0;
    const QColor colour = active ? blue : grey;
    p.setPen(roundPen(colour, 1.7 * u));
    // An open book.
    QPainterPath left;
    left.moveTo(11.5 * u, 6 * u);
    left.cubicTo(8 * u, 4 * u, 5 * u, 4 * u, 2.5 * u, 5 * u);
    left.lineTo(2.5 * u, 18.5 * u);
    left.cubicTo(5 * u, 17.5 * u, 8 * u, 17.5 * u, 11.5 * u, 19.5 * u);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(11.5 * u, 6 * u);
    right.cubicTo(15 * u, 4 * u, 18 * u, 4 * u, 20.5 * u, 5 * u);
    right.lineTo(20.5 * u, 18.5 * u);
    right.cubicTo(18 * u, 17.5 * u, 15 * u, 17.5 * u, 11.5 * u, 19.5 * u);
    right.closeSubpath();
    p.setBrush(active ? QBrush(colour) : Qt::NoBrush);
    p.drawPath(left);
    p.drawPath(right);
    // Filled in one colour, the two pages would merge along the middle; the white line keeps the
    // spine visible. The plain version has its outlines for that.
    if (active)
    {
        p.setPen(roundPen(Qt::white, 1.2 * u));
        p.drawLine(QPointF(11.5 * u, 7 * u), QPointF(11.5 * u, 18.5 * u));
    }
}

void activity(QPainter& p, QSizeF s, bool active)
{
    const qreal u = s.width() / 23.0;
    const QColor colour = active ? blue : grey;
    p.setPen(roundPen(colour, 1.7 * u));
    p.setBrush(active ? QBrush(colour) : Qt::NoBrush);
    // The three bars have different tops but all end at 20 units (12 + 8, 4 + 16, 8.5 + 11.5).
    // Keep top and height adding up to 20 when changing one.
    p.drawRoundedRect(QRectF(3 * u, 12 * u, 4 * u, 8 * u), 1 * u, 1 * u);
    p.drawRoundedRect(QRectF(9.5 * u, 4 * u, 4 * u, 16 * u), 1 * u, 1 * u);
    p.drawRoundedRect(QRectF(16 * u, 8.5 * u, 4 * u, 11.5 * u), 1 * u, 1 * u);
}

// A motion sensor: a rounded puck with a status light; connected shows waves, disconnected a stroke.
void device(QPainter& p, QSizeF s, bool connected)
{
    const qreal u = s.width() / 30.0;
    const QColor body(0xFF464646);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawRoundedRect(QRectF(7 * u, 11 * u, 16 * u, 12 * u), 4 * u, 4 * u);
    p.setBrush(connected ? QColor(0xFF2F8400) : QColor(0xFFACACAC));
    p.drawEllipse(QPointF(15 * u, 17 * u), 2.2 * u, 2.2 * u);
    p.setBrush(Qt::NoBrush);
    if (connected)
    {
        p.setPen(roundPen(blue, 1.8 * u));
        // Angles are in sixteenths of a degree, counter-clockwise from three o'clock. A start of
        // 50 and a span of 80 reach 130, so the arc is even on both sides of the top at 90.
        p.drawArc(QRectF(9 * u, 3 * u, 12 * u, 12 * u), 50 * 16, 80 * 16);
        p.drawArc(QRectF(5 * u, -1 * u, 20 * u, 20 * u), 55 * 16, 70 * 16);
    }
    else
    {
        p.setPen(roundPen(QColor(0xFFD50000), 2.2 * u));
        p.drawLine(QPointF(6 * u, 6 * u), QPointF(24 * u, 26 * u));
    }
}

void overflowHorizontal(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 24.0;
    p.setPen(Qt::NoPen);
    p.setBrush(grey);
    for (const qreal x : { 5.0, 12.0, 19.0 })
        p.drawEllipse(QPointF(x * u, 12 * u), 2.2 * u, 2.2 * u);
}

// Drum pictograms for the finger pads and the highway: dark shapes with alpha, tinted where shown.
void cymbal(QPainter& p, qreal u, qreal y, qreal tilt)
{
    // Moving the origin to the cymbal's centre makes it tilt around itself. Without the restore at
    // the end, the stand drawn next would be moved and tilted too. The y given here is already in
    // pixels, unlike the other numbers, which are multiplied by u.
    p.save();
    p.translate(20 * u, y);
    p.rotate(tilt);
    p.setPen(Qt::NoPen);
    p.setBrush(drumInk);
    p.drawEllipse(QPointF(0, 0), 16 * u, 4.5 * u);
    p.drawEllipse(QPointF(0, -2.5 * u), 3.5 * u, 2.2 * u);
    p.restore();
}

void drum(QPainter& p, qreal u, QRectF shell)
{
    p.setPen(Qt::NoPen);
    p.setBrush(drumInk);
    // The height of the ellipse that shows the drum's round top and bottom, tied to the width so
    // that all drums are seen from the same angle. The snare, 28 units wide, gets 8.96.
    const qreal head = shell.width() * 0.32;
    QPainterPath body;
    body.addRect(QRectF(shell.left(), shell.top() + head / 2, shell.width(), shell.height() - head));
    body.addEllipse(QRectF(shell.left(), shell.bottom() - head, shell.width(), head));
    // The rectangle and the bottom ellipse overlap, and with QPainterPath's default odd-even fill
    // the overlap would stay empty. simplified() merges them into one outline.
    p.drawPath(body.simplified());
    p.setBrush(QColor(0, 0, 0, 0));
    // Clear mode erases to full transparency, so the ground shows through the drum head whatever
    // its colour. This needs an image with an alpha channel.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.drawEllipse(QRectF(shell.left() + 1.6 * u, shell.top() + 1.6 * u, shell.width() - 3.2 * u, head - 1.0 * u));
    // Back to normal painting, or the rim below would erase instead of draw. The rim is inset by
    // 0.8 units, half its pen, so its outer edge lines up with the sides of the shell.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(roundPen(drumInk, 1.6 * u));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(shell.left() + 0.8 * u, shell.top() + 0.8 * u, shell.width() - 1.6 * u, head));
}

void pedal(QPainter& p, qreal u)
{
    p.setPen(Qt::NoPen);
    p.setBrush(drumInk);
    QPainterPath plate;
    plate.moveTo(13 * u, 34 * u);
    plate.lineTo(27 * u, 34 * u);
    plate.lineTo(25 * u, 14 * u);
    plate.lineTo(15 * u, 14 * u);
    plate.closeSubpath();
    p.drawPath(plate);
    p.drawRoundedRect(QRectF(12 * u, 34 * u, 16 * u, 3 * u), 1 * u, 1 * u);
}

// The names are compared as text and also serve as file names in writeAll(). A name that matches
// no branch draws nothing and gives an empty, transparent picture, so a new drum needs an entry in
// both places.
void drumIcon(QPainter& p, QSizeF s, const QString& name)
{
    const qreal u = s.width() / 40.0;
    if (name == "crash-1" || name == "crash-2" || name == "ride" || name == "china")
    {
        // Positive angles turn clockwise, so the two crashes lean in opposite directions as mirror
        // images.
        cymbal(p, u, 20 * u, name == "crash-1" ? -12 : name == "crash-2" ? 12 : 0);
        if (name == "china")
        {
            p.setPen(roundPen(drumInk, 2 * u));
            p.drawLine(QPointF(4 * u, 18 * u), QPointF(2 * u, 14 * u));
            p.drawLine(QPointF(36 * u, 18 * u), QPointF(38 * u, 14 * u));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(drumInk);
        p.drawRect(QRectF(19 * u, 22 * u, 2 * u, 14 * u));
        // Painted over the cymbal's own dome around the same centre (20 - 2.5 = 17.5), this gives
        // the ride a larger bell.
        if (name == "ride")
            p.drawEllipse(QPointF(20 * u, 17.5 * u), 5 * u, 2.6 * u);
    }
    else if (name.startsWith("hi-hat"))
    {
        const bool open = name == "hi-hat-open";
        cymbal(p, u, 14 * u, 0);
        // The cymbals are 8 units apart when open and 4 otherwise, so the pedal picture shows them
        // closed.
        cymbal(p, u, open ? 22 * u : 18 * u, 0);
        p.setPen(Qt::NoPen);
        p.setBrush(drumInk);
        p.drawRect(QRectF(19 * u, 20 * u, 2 * u, 16 * u));
        if (name == "hi-hat-pedal")
            pedal(p, u * 0.9);
    }
    else if (name == "kick")
    {
        p.setPen(Qt::NoPen);
        p.setBrush(drumInk);
        p.drawEllipse(QPointF(20 * u, 19 * u), 15 * u, 15 * u);
        // Erasing the inner circle leaves a ring 3.5 units thick (15 - 11.5). The mode must be set
        // back before the centre patch and the feet are drawn.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.drawEllipse(QPointF(20 * u, 19 * u), 11.5 * u, 11.5 * u);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.drawEllipse(QPointF(20 * u, 19 * u), 5 * u, 5 * u);
        p.drawRect(QRectF(6 * u, 32 * u, 3 * u, 6 * u));
        p.drawRect(QRectF(31 * u, 32 * u, 3 * u, 6 * u));
    }
    else if (name == "snare")
        drum(p, u, QRectF(6 * u, 12 * u, 28 * u, 18 * u));
    else if (name == "high-tom")
        drum(p, u, QRectF(9 * u, 9 * u, 22 * u, 20 * u));
    else if (name == "low-tom")
        drum(p, u, QRectF(7 * u, 8 * u, 26 * u, 24 * u));
    else if (name == "high-floor-tom")
        drum(p, u, QRectF(7 * u, 5 * u, 26 * u, 30 * u));
    else if (name == "low-floor-tom")
        drum(p, u, QRectF(5 * u, 4 * u, 30 * u, 33 * u));
}

// The congratulation's mark: a green disc with a white tick and a soft light ring.
void checkmark(QPainter& p, QSizeF s)
{
    const double u = s.width() / 80;
    p.setPen(Qt::NoPen);
    // A faint white at alpha 60 fills the whole picture; the green disc on top leaves a ring of it
    // 6 units wide.
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(QRectF(0, 0, 80 * u, 80 * u));
    p.setBrush(QColor(0xFF2F8400));
    p.drawEllipse(QRectF(6 * u, 6 * u, 68 * u, 68 * u));
    QPainterPath tick;
    tick.moveTo(24 * u, 41 * u);
    tick.lineTo(35 * u, 52 * u);
    tick.lineTo(57 * u, 29 * u);
    p.setPen(QPen(Qt::white, 7 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

} // namespace

IconPainter::IconPainter(QString outputRoot) : root(std::move(outputRoot)) {}

void IconPainter::write(const QString& folder, const QString& name, QSizeF size, const Draw& draw) const
{
    for (const int scale : { 1, 2, 3 })
    {
        // The painter is new for each scale, so pens, brushes and modes set by one drawing never
        // reach the next. The image starts fully transparent, as fresh QImage memory is not
        // cleared.
        QImage image((size * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter, size * scale);
        // The painter has to be finished before the image is saved.
        painter.end();
        // Single scale goes straight into the folder and the others into "2.0x" and "3.0x" below
        // it. A 23-point tab icon becomes 23, 46 and 69 pixels wide.
        const QString variant = scale == 1 ? QString() : QString::number(scale) + ".0x/";
        writeImage(image, root + "/" + folder + "/" + variant + name);
    }
}

void IconPainter::writeAll() const
{
    const QSizeF tab(23, 23);
    write("assets/images/tabs", "home-tab.png", tab, [](QPainter& p, QSizeF s) { home(p, s, false); });
    write("assets/images/tabs", "home-tab-active.png", tab, [](QPainter& p, QSizeF s) { home(p, s, true); });
    write("assets/images/tabs", "courses-tab.png", tab, [](QPainter& p, QSizeF s) { courses(p, s, false); });
    write("assets/images/tabs", "courses-tab-active.png", tab, [](QPainter& p, QSizeF s) { courses(p, s, true); });
    write("assets/images/tabs", "activity-tab.png", tab, [](QPainter& p, QSizeF s) { activity(p, s, false); });
    write("assets/images/tabs", "activity-tab-active.png", tab, [](QPainter& p, QSizeF s) { activity(p, s, true); });

    const QSizeF icon(30, 30);
    write("assets/images/connection", "connected-device.png", icon, [](QPainter& p, QSizeF s) { device(p, s, true); });
    write("assets/images/connection", "disconnected-device.png", icon,
        [](QPainter& p, QSizeF s) { device(p, s, false); });
    write("assets/images/config", "overflow-icon-horizontal.png", QSizeF(24, 24), overflowHorizontal);

    for (const char* name : { "crash-1", "hi-hat-closed", "hi-hat-open", "hi-hat-pedal", "snare", "kick", "high-tom",
             "low-tom", "low-floor-tom", "high-floor-tom", "ride", "china", "crash-2" })
        write("assets/images/highway", QString(name) + ".png", QSizeF(40, 40),
            [name](QPainter& p, QSizeF s) { drumIcon(p, s, name); });
    write("assets/images/highway", "checkmark.png", QSizeF(80, 80), checkmark);
}
