/*
 * Draws fourteen small pictures as vector shapes and hands them to an IconPainter to be written as
 * PNG files under assets/images. The draw functions share one signature, painter and size, so
 * writeAll can pass them as callbacks along with a folder, a file name and a size. Each one
 * divides the width into 24 units and places its shapes on that grid, which lets the same drawing
 * work at any square size. Each also sets its own pen and brush before drawing, so none relies on
 * what another left in the painter.
 */
#include "ProfileIconPainter.h"

#include <QPainterPath>

#include <cmath>

namespace {

const QColor blue(0xFF007FD5);
const QColor orange(0xFFFF7F00);
const QColor gold(0xFFC8A900);

// Round caps reach half the pen width past each end point, so strokes near the edge of the 24-unit
// grid need that much room.
QPen roundPen(const QColor& colour, qreal width) { return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A head and shoulders in white on a grey disc.
void placeholder(QPainter& p, QSizeF s)
{
    // One grid unit: a width of 120 gives u = 5, which puts the head at (60, 47.5) with radius 23.
    // Heights use the same unit, so the shapes fit only when s is square.
    const qreal u = s.width() / 24.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFFC9C9C9));
    p.drawEllipse(QRectF(QPointF(0, 0), s));
    QPainterPath circle;
    circle.addEllipse(QRectF(QPointF(0, 0), s));
    // The shoulder ellipse runs from 16u to 32u, past the bottom of the picture. The clip trims it
    // to the disc, so it must be set before the white shapes are drawn.
    p.setClipPath(circle);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12 * u, 9.5 * u), 4.6 * u, 4.6 * u);
    p.drawEllipse(QPointF(12 * u, 24 * u), 9 * u, 8 * u);
}

// Two crossed sticks over a drum: hits.
void drumHits(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 24.0;
    p.setPen(roundPen(blue, 1.6 * u));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(4 * u, 12 * u, 16 * u, 6 * u));
    p.drawLine(QPointF(4 * u, 15 * u), QPointF(4 * u, 19 * u));
    p.drawLine(QPointF(20 * u, 15 * u), QPointF(20 * u, 19 * u));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 180 and sweeping 180 therefore draws the lower half, whose ends lie at 19u, where the two
    // side lines stop.
    p.drawArc(QRectF(4 * u, 16 * u, 16 * u, 6 * u), 180 * 16, 180 * 16);
    p.drawLine(QPointF(6 * u, 3 * u), QPointF(13 * u, 13 * u));
    p.drawLine(QPointF(18 * u, 3 * u), QPointF(11 * u, 13 * u));
}

// A clock face: playing time.
void drumTime(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 24.0;
    p.setPen(roundPen(blue, 1.6 * u));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12 * u, 12 * u), 9 * u, 9 * u);
    p.drawLine(QPointF(12 * u, 12 * u), QPointF(12 * u, 6.5 * u));
    p.drawLine(QPointF(12 * u, 12 * u), QPointF(16 * u, 14.5 * u));
}

// A rising pulse line: activity.
void activity(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 24.0;
    p.setPen(roundPen(blue, 1.6 * u));
    p.setBrush(Qt::NoBrush);
    // The brush is off, and a polyline stays open, so only the stroke from left to right shows.
    p.drawPolyline(QPolygonF({ QPointF(2 * u, 13 * u), QPointF(7 * u, 13 * u), QPointF(10 * u, 5 * u),
        QPointF(14 * u, 19 * u), QPointF(17 * u, 11 * u), QPointF(22 * u, 11 * u) }));
}

// Two people: students.
void students(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 24.0;
    p.setPen(roundPen(blue, 1.5 * u));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(9 * u, 8 * u), 3.2 * u, 3.2 * u);
    p.drawArc(QRectF(3 * u, 13 * u, 12 * u, 10 * u), 0, 180 * 16);
    p.drawEllipse(QPointF(16.5 * u, 9 * u), 2.6 * u, 2.6 * u);
    // The sweep stops 20 degrees short of a half circle, leaving out the end beside the first
    // person's shoulders.
    p.drawArc(QRectF(13 * u, 14 * u, 9 * u, 8 * u), 0, 160 * 16);
}

// An envelope: invitations.
void invite(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 24.0;
    p.setPen(roundPen(blue, 1.5 * u));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3 * u, 6 * u, 18 * u, 13 * u), 2 * u, 2 * u);
    // The flap's ends sit half a unit inside the envelope's sides, and its tip reaches 13.5u, just
    // below the middle of the body.
    p.drawPolyline(QPolygonF({ QPointF(3.5 * u, 7 * u), QPointF(12 * u, 13.5 * u), QPointF(20.5 * u, 7 * u) }));
}

// An upright tension rod.
void tensionRod(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 24.0;
    p.setPen(Qt::NoPen);
    p.setBrush(orange);
    // The three rectangles overlap, and with one opaque colour and no outline they merge into a
    // single silhouette.
    p.drawRoundedRect(QRectF(10 * u, 2 * u, 4 * u, 20 * u), 1.5 * u, 1.5 * u);
    p.drawRoundedRect(QRectF(7 * u, 2 * u, 10 * u, 4 * u), 1.5 * u, 1.5 * u);
    p.drawRoundedRect(QRectF(8 * u, 13 * u, 8 * u, 3 * u), 1 * u, 1 * u);
}

// A drum head seen from above.
void drumHead(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 24.0;
    p.setPen(Qt::NoPen);
    p.setBrush(orange);
    p.drawEllipse(QPointF(12 * u, 12 * u), 10 * u, 10 * u);
    p.setBrush(QColor(0xFFF4F1EA));
    // Painted over the orange disc, this leaves a rim 3u wide (10u less 7u). Swapping the two
    // ellipses would hide the head.
    p.drawEllipse(QPointF(12 * u, 12 * u), 7 * u, 7 * u);
}

// A key.
void drumKey(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 24.0;
    p.setPen(roundPen(gold, 2.2 * u));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12 * u, 7 * u), 4.5 * u, 4.5 * u);
    // The shaft starts at 11.5u, the lowest point of the bow (7u + 4.5u), so the two join without
    // a gap.
    p.drawLine(QPointF(12 * u, 11.5 * u), QPointF(12 * u, 21.5 * u));
    p.drawLine(QPointF(12 * u, 17 * u), QPointF(15.5 * u, 17 * u));
    p.drawLine(QPointF(12 * u, 20.5 * u), QPointF(15 * u, 20.5 * u));
}

// A grey disc with a white cross: clears a chosen value.
void clearButton(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 24.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFFACACAC));
    p.drawEllipse(QRectF(QPointF(0, 0), s));
    // The pen is switched on only after the disc is filled, which keeps the disc free of a white
    // outline.
    p.setPen(roundPen(Qt::white, 2.2 * u));
    p.drawLine(QPointF(8 * u, 8 * u), QPointF(16 * u, 16 * u));
    p.drawLine(QPointF(16 * u, 8 * u), QPointF(8 * u, 16 * u));
}

// A bell: notifications.
void bell(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 24.0;
    p.setPen(roundPen(QColor(0xFF464646), 1.7 * u));
    p.setBrush(Qt::NoBrush);
    QPainterPath body;
    body.moveTo(5 * u, 17 * u);
    body.lineTo(6.5 * u, 15 * u);
    body.lineTo(6.5 * u, 10.5 * u);
    // The two curves mirror each other about x = 12u: control points at 6.5u and 9u on the left
    // match 17.5u and 15u on the right. Change both together to keep the bell even.
    body.cubicTo(6.5 * u, 7 * u, 9 * u, 4.5 * u, 12 * u, 4.5 * u);
    body.cubicTo(15 * u, 4.5 * u, 17.5 * u, 7 * u, 17.5 * u, 10.5 * u);
    body.lineTo(17.5 * u, 15 * u);
    body.lineTo(19 * u, 17 * u);
    // Closing the path draws the bottom edge from 19u back to 5u.
    body.closeSubpath();
    p.drawPath(body);
    p.drawArc(QRectF(9.5 * u, 17 * u, 5 * u, 4 * u), 180 * 16, 180 * 16);
}

// A gear wheel: settings.
void gear(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 24.0;
    p.setPen(roundPen(QColor(0xFF464646), 1.7 * u));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 8; ++k)
    {
        // Eight teeth, 45 degrees apart. As y grows downwards, k = 2 points down, from (12u,
        // 18.5u) to (12u, 21u). The inner ends lie on the wheel's outer circle, so its radius of
        // 6.5u must change in both places.
        const double angle = k * M_PI / 4;
        p.drawLine(QPointF(12 * u + std::cos(angle) * 6.5 * u, 12 * u + std::sin(angle) * 6.5 * u),
                   QPointF(12 * u + std::cos(angle) * 9 * u, 12 * u + std::sin(angle) * 9 * u));
    }
    p.drawEllipse(QPointF(12 * u, 12 * u), 6.5 * u, 6.5 * u);
    p.drawEllipse(QPointF(12 * u, 12 * u), 2.6 * u, 2.6 * u);
}

// A person with a plus: find friends, white on the primary button.
void addFriend(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 24.0;
    p.setPen(roundPen(Qt::white, 1.8 * u));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(9 * u, 8 * u), 3.5 * u, 3.5 * u);
    p.drawArc(QRectF(2.5 * u, 14 * u, 13 * u, 10 * u), 0, 180 * 16);
    // The strokes of the plus cross at (19u, 9.5u), each reaching 3.5u from there.
    p.drawLine(QPointF(19 * u, 6 * u), QPointF(19 * u, 13 * u));
    p.drawLine(QPointF(15.5 * u, 9.5 * u), QPointF(22.5 * u, 9.5 * u));
}

// A magnifying glass: search.
void magnifier(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 24.0;
    p.setPen(roundPen(QColor(0xFF464646), 2 * u));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(10 * u, 10 * u), 6.5 * u, 6.5 * u);
    // The lens edge crosses the diagonal at about 14.6u (10u + 6.5u × 0.707), so a handle starting
    // at 15u overlaps the ring's stroke.
    p.drawLine(QPointF(15 * u, 15 * u), QPointF(21 * u, 21 * u));
}

} // namespace

// The writer is kept as a reference, so the IconPainter given to the constructor must still exist
// when this runs.
void ProfileIconPainter::writeAll() const
{
    const QSizeF row(22, 22);
    const QString courses = QStringLiteral("assets/images/courses");
    const QString learn = QStringLiteral("assets/images/learn");
    writer.write("assets/images/account", "profile-picture-placeholder.png", QSizeF(120, 120), placeholder);
    writer.write(courses, "drum-hits.png", row, drumHits);
    writer.write(courses, "drum-time.png", row, drumTime);
    writer.write(courses, "activity.png", row, activity);
    writer.write(courses, "tension-rod-profile.png", row, tensionRod);
    writer.write(courses, "drum-head-profile.png", row, drumHead);
    writer.write(courses, "drum-key-profile.png", row, drumKey);
    writer.write(learn, "classroom-students.png", row, students);
    writer.write(learn, "classroom-invite.png", row, invite);
    writer.write("assets/images/general", "clear-text-button.png", QSizeF(18, 18), clearButton);
    writer.write("assets/images/general", "notification-icon.png", QSizeF(26, 26), bell);
    writer.write("assets/images/general", "settings-icon.png", QSizeF(26, 26), gear);
    writer.write("assets/images/general", "search-icon.png", QSizeF(26, 26), magnifier);
    writer.write("assets/images/profile", "add-friend.png", row, addFriend);
}
