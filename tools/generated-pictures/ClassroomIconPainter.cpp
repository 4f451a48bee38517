/*
 * Draws the classroom buttons as vector shapes and hands each drawing function, with its folder,
 * file name and size, to the shared icon writer. The functions lay out their shapes on a grid 24
 * units wide, so one function can serve several sizes. The writer is held by reference and must
 * outlive this painter.
 */
#include "ClassroomIconPainter.h"

#include <QPainterPath>

namespace {

const QColor blue(0xFF007FD5);
const QColor red(0xFFD50000);

QPen roundPen(const QColor& colour, qreal width) { return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A white plus on a filled blue disc.
void plusDisc(QPainter& p, QSizeF s)
{
    // One grid unit: an 80-wide icon gives 3.33, so the plus is drawn about 7.3 thick, and a
    // 24-wide one gives 1. Only the width counts, so the size has to be square to keep the plus
    // centred.
    const qreal u = s.width() / 24.0;
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawEllipse(QRectF(QPointF(0, 0), s));
    p.setPen(roundPen(Qt::white, 2.2 * u));
    p.drawLine(QPointF(12 * u, 6.5 * u), QPointF(12 * u, 17.5 * u));
    p.drawLine(QPointF(6.5 * u, 12 * u), QPointF(17.5 * u, 12 * u));
}

// A paper plane in white on a blue disc.
void send(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 24.0;
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawEllipse(QRectF(QPointF(0, 0), s));
    QPainterPath plane;
    plane.moveTo(6 * u, 7 * u);
    plane.lineTo(18.5 * u, 12 * u);
    // This point lies 2 units inside the left edge and cuts the notch into the plane's tail.
    plane.lineTo(6 * u, 17 * u);
    plane.lineTo(8 * u, 12 * u);
    plane.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(plane);
}

// A blue ring with a minus: take a part out again.
void removeRing(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 24.0;
    p.setPen(roundPen(red, 2 * u));
    p.setBrush(Qt::NoBrush);
    // The inset of 2 units leaves room for the pen, whose outer half reaches to 1 unit from the
    // border.
    p.drawEllipse(QRectF(2 * u, 2 * u, 20 * u, 20 * u));
    p.drawLine(QPointF(7.5 * u, 12 * u), QPointF(16.5 * u, 12 * u));
}

// A white triangle on a blue disc.
void play(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 24.0;
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawEllipse(QRectF(QPointF(0, 0), s));
    QPainterPath triangle;
    // The corners average to x = 12.2, so the triangle looks centred although its box sits to the
    // right of the middle.
    triangle.moveTo(9.5 * u, 7 * u);
    triangle.lineTo(17.5 * u, 12 * u);
    triangle.lineTo(9.5 * u, 17 * u);
    triangle.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(triangle);
}

// A funnel: the tag filter.
void funnel(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 24.0;
    QPainterPath shape;
    shape.moveTo(3 * u, 4 * u);
    shape.lineTo(21 * u, 4 * u);
    shape.lineTo(14 * u, 12.5 * u);
    shape.lineTo(14 * u, 19 * u);
    // The spout's end is slanted, from 19 units at the right to 21 at the left.
    shape.lineTo(10 * u, 21 * u);
    shape.lineTo(10 * u, 12.5 * u);
    shape.closeSubpath();
    p.setPen(roundPen(blue, 1.8 * u));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

} // namespace

void ClassroomIconPainter::writeAll() const
{
    const QString learn = QStringLiteral("assets/images/learn");
    // The same drawing serves both sizes, since its strokes grow with the grid unit.
    writer.write(learn, "add-homework.png", QSizeF(80, 80), plusDisc);
    writer.write(learn, "add-button.png", QSizeF(24, 24), plusDisc);
    writer.write(learn, "send-button.png", QSizeF(32, 32), send);
    writer.write(learn, "remove-button.png", QSizeF(24, 24), removeRing);
    writer.write(learn, "play-homework-button.png", QSizeF(24, 24), play);
    writer.write(learn, "filter.png", QSizeF(24, 24), funnel);
}
