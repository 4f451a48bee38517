/*
 * Draws the activity icons and writes them below the given root. writeAll pairs each file name and
 * logical size with a drawing function and passes them to IconPainter, which calls back with a
 * painter and a size. The functions derive a unit u from the width alone, so their coordinates are
 * those of the listed size and scale with it.
 */
#include "ActivityIconPainter.h"

#include "IconPainter.h"

#include <QPainterPath>

namespace {

QPen roundPen(const QColor& colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void chevron(QPainter& p, QSizeF s, bool right, const QColor& colour)
{
    const qreal u = s.width() / 24.0;
    p.setPen(roundPen(colour, 2.4 * u));
    p.setBrush(Qt::NoBrush);
    // The two directions mirror each other about the middle at 12: tip 15.5 against 8.5, back 9
    // against 15.
    const qreal tip = right ? 15.5 * u : 8.5 * u;
    const qreal back = right ? 9 * u : 15 * u;
    p.drawPolyline(QPolygonF({ QPointF(back, 5 * u), QPointF(tip, 12 * u), QPointF(back, 19 * u) }));
}

// A snare drum resting, with two crossed sticks on its head.
void noData(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 140.0;
    const QColor shell(0xFFC9C9C9);
    const QColor rim(0xFF969696);
    const QRectF head(30 * u, 34 * u, 80 * u, 22 * u);
    p.setPen(Qt::NoPen);
    p.setBrush(shell);
    // The side starts at the middle of the head's ellipse, and a copy of that ellipse 36 units
    // lower rounds off the bottom.
    p.drawRect(QRectF(head.left(), head.center().y(), head.width(), 36 * u));
    p.drawEllipse(head.translated(0, 36 * u));
    p.setPen(roundPen(rim, 2 * u));
    // Five lines, at x = 38, 54, 70, 86 and 102.
    for (qreal x = 38; x <= 102; x += 16)
        p.drawLine(QPointF(x * u, 50 * u), QPointF(x * u, 88 * u));
    p.setBrush(QColor(0xFFF8F8F8));
    // Drawn after the lines to hide their upper ends, which start at y = 50 while the head reaches
    // down to 56. The sticks come later still, to lie on top.
    p.drawEllipse(head);
    p.setPen(roundPen(QColor(0xFFFF7F00), 4 * u));
    p.drawLine(QPointF(44 * u, 14 * u), QPointF(92 * u, 46 * u));
    p.drawLine(QPointF(96 * u, 14 * u), QPointF(48 * u, 46 * u));
}

// An orange disc with a white flame: a day that kept the streak.
void dayStreak(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 32.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFFFF7F00));
    p.drawEllipse(QRectF(1 * u, 1 * u, 30 * u, 30 * u));
    QPainterPath flame;
    // The outline runs clockwise from the tip at (16, 6) to the base at (16, 26), then up the left
    // side through a second, smaller lick. The last curve must end at the tip again to close the
    // shape.
    flame.moveTo(16 * u, 6 * u);
    flame.cubicTo(22 * u, 12 * u, 23 * u, 17 * u, 22 * u, 20 * u);
    flame.cubicTo(21 * u, 25 * u, 18 * u, 26 * u, 16 * u, 26 * u);
    flame.cubicTo(12 * u, 26 * u, 10 * u, 23 * u, 10 * u, 20 * u);
    flame.cubicTo(10 * u, 16 * u, 13 * u, 14 * u, 14 * u, 11 * u);
    flame.cubicTo(15.5 * u, 13 * u, 16 * u, 14 * u, 17 * u, 15 * u);
    flame.cubicTo(17.5 * u, 12 * u, 17 * u, 9 * u, 16 * u, 6 * u);
    p.setBrush(Qt::white);
    p.drawPath(flame);
}

// A grey disc with a white cross: a missed day.
void dayMissed(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 32.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFFACACAC));
    p.drawEllipse(QRectF(1 * u, 1 * u, 30 * u, 30 * u));
    p.setPen(roundPen(Qt::white, 2.6 * u));
    p.drawLine(QPointF(11 * u, 11 * u), QPointF(21 * u, 21 * u));
    p.drawLine(QPointF(21 * u, 11 * u), QPointF(11 * u, 21 * u));
}

// A pale ring: a day without a value yet.
void dayEmpty(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 32.0;
    p.setPen(QPen(QColor(0xFFC9C9C9), 2 * u));
    p.setBrush(QColor(0xFFF8F8F8));
    // Half the 2-unit pen falls outside the box, so the ring spans 1 to 31, as wide as the filled
    // discs of the other days.
    p.drawEllipse(QRectF(2 * u, 2 * u, 28 * u, 28 * u));
}

} // namespace

ActivityIconPainter::ActivityIconPainter(QString outputRoot) : root(std::move(outputRoot)) {}

void ActivityIconPainter::writeAll() const
{
    const IconPainter icons(root);
    const QString folder = QStringLiteral("assets/images/activity");
    // The arrows need lambdas to fix direction and colour, as the callback receives only painter
    // and size. The other drawings already have that signature and are passed directly.
    icons.write(folder, "left-arrow.png", QSizeF(24, 24), [](QPainter& p, QSizeF s) { chevron(p, s, false, QColor(0xFF464646)); });
    icons.write(folder, "right-arrow.png", QSizeF(24, 24), [](QPainter& p, QSizeF s) { chevron(p, s, true, QColor(0xFF464646)); });
    icons.write(folder, "right-arrow-disabled.png", QSizeF(24, 24), [](QPainter& p, QSizeF s) { chevron(p, s, true, QColor(0xFFC9C9C9)); });
    icons.write(folder, "no-data.png", QSizeF(140, 100), noData);
    icons.write(folder, "day-streak.png", QSizeF(32, 32), dayStreak);
    icons.write(folder, "day-missed.png", QSizeF(32, 32), dayMissed);
    icons.write(folder, "day-empty.png", QSizeF(32, 32), dayEmpty);
}
