/*
 * Paints a set of small flat icons from vector shapes and hands each one, with its folder, file
 * name and point size, to the shared icon writer. That writer calls the shape function once per
 * scale with the size to fill. Apart from the plain disc and the bubble's arrow, the functions
 * draw on a grid 24 units wide, so the same numbers serve each scale. Later strokes cover earlier
 * ones, so the order of drawing matters.
 */
#include "DialogIconPainter.h"

#include <QPainterPath>

#include <cmath>

namespace {

// The colours are opaque: this QColor constructor ignores the alpha byte, so a translucent colour
// would need QColor::fromRgba.
const QColor ink(0xFF464646);
const QColor blue(0xFF007FD5);
const QColor red(0xFFD50000);
const QColor orange(0xFFFF7F00);

// Round caps reach half the pen width past both ends of a line, so shapes need that much margin to
// the picture's edge. They also turn a single point into a round dot, which sign() uses.
QPen roundPen(const QColor& colour, qreal width) { return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A disc in the colour with a white sign drawn over it in units of a 24-point grid.
void disc(QPainter& p, QSizeF s, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(QPointF(0, 0), s));
}

// A circle with a slash: no entry.
void block(QPainter& p, QSizeF s, const QColor& colour, qreal stroke)
{
    // One grid unit in pixels: a 50-point icon has about 2.08 at single scale and 6.25 at triple
    // scale (150 / 24). Stroke widths are multiplied by it too, so the proportions stay the same.
    const qreal u = s.width() / 24.0;
    p.setPen(roundPen(colour, stroke * u));
    p.setBrush(Qt::NoBrush);
    const QRectF ring(3 * u, 3 * u, 18 * u, 18 * u);
    p.drawEllipse(ring);
    // The slash ends about 8.2 units from the centre (5.8 × √2). With a stroke of 2 the ring
    // covers 8 to 10 units, so the ends run into it without sticking out.
    p.drawLine(QPointF(6.2 * u, 17.8 * u), QPointF(17.8 * u, 6.2 * u));
}

// A speaker with a cross beside it.
void mute(QPainter& p, QSizeF s, const QColor& colour, qreal stroke)
{
    const qreal u = s.width() / 24.0;
    QPainterPath speaker;
    speaker.moveTo(3 * u, 9 * u);
    speaker.lineTo(7 * u, 9 * u);
    speaker.lineTo(12 * u, 4.5 * u);
    speaker.lineTo(12 * u, 19.5 * u);
    speaker.lineTo(7 * u, 15 * u);
    speaker.lineTo(3 * u, 15 * u);
    speaker.closeSubpath();
    p.setPen(roundPen(colour, stroke * u));
    // Filled and outlined in the same colour, so the pen only rounds the corners and makes the
    // speaker half a stroke larger on each side.
    p.setBrush(colour);
    p.drawPath(speaker);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(15.5 * u, 9 * u), QPointF(21 * u, 15 * u));
    p.drawLine(QPointF(21 * u, 9 * u), QPointF(15.5 * u, 15 * u));
}

// A padlock.
void padlock(QPainter& p, QSizeF s, const QColor& colour, qreal stroke)
{
    const qreal u = s.width() / 24.0;
    p.setPen(roundPen(colour, stroke * u));
    p.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    shackle.moveTo(7.5 * u, 11 * u);
    shackle.lineTo(7.5 * u, 8 * u);
    // The arc starts at 180 degrees, the point (7.5, 8) where the path already is, so no joining
    // line appears. The negative sweep goes clockwise over the top and ends at (16.5, 8), above
    // the right leg.
    shackle.arcTo(QRectF(7.5 * u, 3.5 * u, 9 * u, 9 * u), 180, -180);
    shackle.lineTo(16.5 * u, 11 * u);
    p.drawPath(shackle);
    // The body comes after the shackle and covers the ends of its legs at 11 units.
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(5 * u, 11 * u, 14 * u, 10 * u), 2 * u, 2 * u);
    // The keyhole is painted white, not cut out, so it stays white on a coloured ground.
    p.setPen(roundPen(Qt::white, 1.6 * u));
    p.drawLine(QPointF(12 * u, 14.5 * u), QPointF(12 * u, 17.5 * u));
}

// A waste bin.
void bin(QPainter& p, QSizeF s, const QColor& colour, qreal stroke)
{
    const qreal u = s.width() / 24.0;
    p.setPen(roundPen(colour, stroke * u));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(4 * u, 6.5 * u), QPointF(20 * u, 6.5 * u));
    p.drawLine(QPointF(9.5 * u, 6.5 * u), QPointF(10 * u, 3.5 * u));
    p.drawLine(QPointF(10 * u, 3.5 * u), QPointF(14 * u, 3.5 * u));
    p.drawLine(QPointF(14 * u, 3.5 * u), QPointF(14.5 * u, 6.5 * u));
    // The body is left open at the top because the lid's line at 6.5 units already closes it. It
    // narrows from 12 units wide to 9.6, and the two ribs below lean inwards with it.
    QPainterPath body;
    body.moveTo(6 * u, 6.5 * u);
    body.lineTo(7.2 * u, 20.5 * u);
    body.lineTo(16.8 * u, 20.5 * u);
    body.lineTo(18 * u, 6.5 * u);
    p.drawPath(body);
    p.drawLine(QPointF(10 * u, 10 * u), QPointF(10.3 * u, 17 * u));
    p.drawLine(QPointF(14 * u, 10 * u), QPointF(13.7 * u, 17 * u));
}

// An arrow down onto a tray.
void download(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 24.0;
    // No brush is set here: a new QPainter has none, and the writer makes a new one for each
    // scale. With a brush the open tray path would be filled.
    p.setPen(roundPen(ink, 2 * u));
    p.drawLine(QPointF(12 * u, 3 * u), QPointF(12 * u, 15 * u));
    p.drawLine(QPointF(7 * u, 10.5 * u), QPointF(12 * u, 15.5 * u));
    p.drawLine(QPointF(17 * u, 10.5 * u), QPointF(12 * u, 15.5 * u));
    QPainterPath tray;
    tray.moveTo(4 * u, 15 * u);
    tray.lineTo(4 * u, 20.5 * u);
    tray.lineTo(20 * u, 20.5 * u);
    tray.lineTo(20 * u, 15 * u);
    p.drawPath(tray);
}

// A sheet with a pencil over its corner.
void editNote(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 24.0;
    p.setPen(roundPen(ink, 1.6 * u));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4 * u, 3 * u, 13 * u, 18 * u), 1.5 * u, 1.5 * u);
    for (qreal y : { 8.0, 11.5, 15.0 })
        p.drawLine(QPointF(7 * u, y * u), QPointF(13 * u, y * u));
    // The pencil is drawn after the sheet and its lines so that it lies on top. The thinner,
    // shorter stroke that follows is its point.
    p.setPen(roundPen(blue, 2.2 * u));
    p.drawLine(QPointF(12.5 * u, 19.5 * u), QPointF(20.5 * u, 11.5 * u));
    p.setPen(roundPen(blue, 1.2 * u));
    p.drawLine(QPointF(11.8 * u, 20.2 * u), QPointF(11.3 * u, 21 * u));
}

// A stack of three cards with a bar at its top: the full list.
void limitAssignments(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 24.0;
    p.setPen(roundPen(ink, 1.6 * u));
    p.setBrush(Qt::white);
    // From back to front, as each card's white fill must hide the one behind it. Card 2 is at (6,
    // 11) and 12 units wide, card 1 at (5, 8) and 14, card 0 at (4, 5) and 16. All are centred on
    // 12, and 3 units of each rear card show below the one in front.
    for (int i = 2; i >= 0; --i)
        p.drawRoundedRect(QRectF((4 + i) * u, (5 + 3 * i) * u, 16 * u - 2 * i * u, 10 * u), 1.5 * u, 1.5 * u);
    p.setPen(roundPen(orange, 2.2 * u));
    p.drawLine(QPointF(8 * u, 2.5 * u), QPointF(16 * u, 2.5 * u));
}

// A triangle (warning) or a disc (alert) with an exclamation mark.
void sign(QPainter& p, QSizeF s, bool warning)
{
    const qreal u = s.width() / 24.0;
    p.setPen(Qt::NoPen);
    if (warning)
    {
        QPainterPath triangle;
        triangle.moveTo(12 * u, 2 * u);
        triangle.lineTo(23 * u, 21.5 * u);
        triangle.lineTo(1 * u, 21.5 * u);
        triangle.closeSubpath();
        p.setBrush(orange);
        // The pen in the fill's colour rounds the triangle's corners. It adds 0.75 units around
        // the shape, which still fits the 24 units of width.
        p.setPen(roundPen(orange, 1.5 * u));
        p.drawPath(triangle);
    }
    else
        disc(p, s, red);
    p.setPen(roundPen(Qt::white, 2.4 * u));
    // The mark sits lower in the triangle, which is narrow at its top: at 8.5 units it is about
    // 7.3 wide, at 6.5 only about 5.1, tight for a stroke of 2.4.
    const qreal top = warning ? 8.5 : 6.5, bottom = warning ? 14.5 : 13.5, dot = warning ? 18.2 : 17.5;
    p.drawLine(QPointF(12 * u, top * u), QPointF(12 * u, bottom * u));
    // With the round pen this point becomes a dot 2.4 units across, as wide as the stroke above
    // it.
    p.drawPoint(QPointF(12 * u, dot * u));
}

// A white tick in a white ring, for a dark ground.
void checkboxWhite(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 24.0;
    p.setPen(roundPen(Qt::white, 1.8 * u));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(2 * u, 2 * u, 20 * u, 20 * u));
    p.setPen(roundPen(Qt::white, 2.2 * u));
    QPainterPath tick;
    tick.moveTo(7 * u, 12.5 * u);
    tick.lineTo(10.5 * u, 16 * u);
    tick.lineTo(17 * u, 8.5 * u);
    p.drawPath(tick);
}

// The bubble's arrow: a white triangle pointing up (tinted where the bubble is orange).
void arrowUp(QPainter& p, QSizeF s)
{
    QPainterPath triangle;
    // Width and height are used separately, since this picture is not square. The base runs along
    // the bottom edge without a margin, so the arrow can meet the bubble directly.
    triangle.moveTo(s.width() / 2, 0);
    triangle.lineTo(s.width(), s.height());
    triangle.lineTo(0, s.height());
    triangle.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(triangle);
}

// A flag: report.
void report(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 24.0;
    p.setPen(roundPen(blue, 1.8 * u));
    p.drawLine(QPointF(5 * u, 3 * u), QPointF(5 * u, 21 * u));
    QPainterPath flag;
    flag.moveTo(5 * u, 4 * u);
    flag.lineTo(19 * u, 4 * u);
    flag.lineTo(15.5 * u, 8.5 * u);
    flag.lineTo(19 * u, 13 * u);
    flag.lineTo(5 * u, 13 * u);
    // The fill closes the open path by itself along the pole, where the pole's own line already
    // gives the edge.
    p.setBrush(blue);
    p.drawPath(flag);
}

// A box with an arrow leaving it upwards: share.
void share(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 24.0;
    p.setPen(roundPen(blue, 1.8 * u));
    p.setBrush(Qt::NoBrush);
    QPainterPath box;
    // The outline starts and ends at 9 units of height but leaves 7 units open between 8.5 and
    // 15.5, the gap through which the arrow passes.
    box.moveTo(8.5 * u, 9 * u);
    box.lineTo(5 * u, 9 * u);
    box.lineTo(5 * u, 21 * u);
    box.lineTo(19 * u, 21 * u);
    box.lineTo(19 * u, 9 * u);
    box.lineTo(15.5 * u, 9 * u);
    p.drawPath(box);
    p.drawLine(QPointF(12 * u, 2.5 * u), QPointF(12 * u, 14 * u));
    p.drawLine(QPointF(8.5 * u, 6 * u), QPointF(12 * u, 2.5 * u));
    p.drawLine(QPointF(15.5 * u, 6 * u), QPointF(12 * u, 2.5 * u));
}

// A box with a lid: archive.
void archive(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 24.0;
    p.setPen(roundPen(blue, 1.8 * u));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3 * u, 4 * u, 18 * u, 5 * u));
    p.drawRect(QRectF(4.5 * u, 9 * u, 15 * u, 11 * u));
    p.drawLine(QPointF(9.5 * u, 13 * u), QPointF(14.5 * u, 13 * u));
}

} // namespace

void DialogIconPainter::writeAll() const
{
    // Sizes are in points: the writer turns 50 into 50, 100 and 150 pixels, and 20 into 20, 40 and
    // 60.
    const QSizeF big(50, 50);
    const QSizeF row(20, 20);
    const QString profile = QStringLiteral("assets/images/profile");
    const QString learn = QStringLiteral("assets/images/learn");
    const QString general = QStringLiteral("assets/images/general");
    // Functions that take a colour or a stroke are wrapped in a lambda to fit the writer's
    // signature; those with only painter and size are passed as they are.
    writer.write(profile, "block-big-icon.png", big, [](QPainter& p, QSizeF s) { block(p, s, ink, 2.0); });
    writer.write(profile, "mute-big-icon.png", big, [](QPainter& p, QSizeF s) { mute(p, s, ink, 1.8); });
    writer.write(profile, "private-big-icon.png", big, [](QPainter& p, QSizeF s) { padlock(p, s, ink, 1.8); });
    writer.write(profile, "report-icon.png", row, report);
    writer.write(profile, "block-icon.png", row, [](QPainter& p, QSizeF s) { block(p, s, blue, 2.0); });
    writer.write(profile, "mute-icon.png", row, [](QPainter& p, QSizeF s) { mute(p, s, blue, 1.8); });
    writer.write(profile, "share-icon.png", row, share);
    writer.write("assets/images/account", "delete-icon.png", big, [](QPainter& p, QSizeF s) { bin(p, s, red, 1.7); });
    writer.write("assets/images/record", "download-icon.png", big, download);
    writer.write(learn, "edit-note.png", big, editNote);
    writer.write(learn, "limit-assignments.png", big, limitAssignments);
    writer.write(learn, "archive-icon.png", row, archive);
    writer.write(learn, "remove-icon.png", row, [](QPainter& p, QSizeF s) { bin(p, s, blue, 1.8); });
    writer.write(general, "icon-warning.png", QSizeF(64, 64), [](QPainter& p, QSizeF s) { sign(p, s, true); });
    writer.write(general, "icon-alert.png", QSizeF(64, 64), [](QPainter& p, QSizeF s) { sign(p, s, false); });
    writer.write(general, "checkbox-white.png", QSizeF(48, 48), checkboxWhite);
    writer.write("assets/images/courses", "arrow-up.png", QSizeF(24, 21), arrowUp);
}
