/*
 * Draws drum notation marks on a painter supplied by the caller, and sorts durations and drum
 * numbers into the groups those marks depend on. Nothing is kept between calls except the result
 * of the font registration. Functions that move, turn or scale the painter restore it afterwards;
 * the others leave their last pen, brush or font set, so each one sets what it needs before
 * drawing. Duration tests use exact remainders for binary values and rounding for triplet values,
 * which a double cannot hold exactly.
 */
#include "SheetMusicGlyphs.h"

#include "models/run/SheetMusicItem.h"
#include "models/run/TimeSignature.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// Without a pen the ellipse fills exactly the rectangle, with no outline widening it. The painter
// keeps Qt::NoPen afterwards, so a line drawn next needs its own pen.
void fillOval(QPainter& painter, const QRectF& rect, const QBrush& brush)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawEllipse(rect);
}

QRectF box(double left, double top, double right, double bottom) { return QRectF(QPointF(left, top), QPointF(right, bottom)); }

} // namespace

const QString SheetMusicGlyphs::timeSignatureFontFamily = QStringLiteral("Emmentaler-20");

bool SheetMusicGlyphs::registerTimeSignatureFont()
{
    // The static runs the registration on the first call only and keeps its result, so a failure
    // is not retried. Qt's font database needs the application object to exist by then.
    static const bool registered = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/notation/emmentaler-20.otf")) >= 0;
    return registered;
}

// All results are multiples of a half, which doubles hold exactly, so drawDottedNote can compare
// them with ==. Whole numbers are lines and halves are spaces: 38 gives 1.5, and headY turns that
// into 84 + 15 = 99.
double SheetMusicGlyphs::staffPosition(int note)
{
    switch (note)
    {
    case 57:
        return -2.5;
    case 52:
        return -2;
    case 49:
        return -1;
    case 42:
    case 46:
        return -0.5;
    case 50:
        return 0.5;
    case 45:
        return 1;
    case 37:
    case 38:
        return 1.5;
    case 43:
        return 2;
    case 41:
        return 2.5;
    case 36:
        return 3.5;
    case 44:
        return 4.5;
    default:
        return 0; // ride, ride bell and every drum without a line of its own
    }
}

// 51 and 53 have no case in staffPosition, so their crosses sit at position 0, on the top line.
bool SheetMusicGlyphs::isCross(int note)
{
    switch (note)
    {
    case 42:
    case 44:
    case 46:
    case 49:
    case 51:
    case 52:
    case 53:
    case 57:
        return true;
    default:
        return false;
    }
}

double SheetMusicGlyphs::doublePrecision(int decimals, double x)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(x * scale) / scale;
}

double SheetMusicGlyphs::mod(double a, double b)
{
    // fmod takes the sign of a, so a negative remainder is lifted by b. For a head at 59,
    // drawLedgerLine asks for mod(-25, 10): fmod gives -5 and the result is 5. b has to be
    // positive.
    const double r = std::fmod(a, b);
    return r < 0 ? r + b : r;
}

bool SheetMusicGlyphs::isFlagged(double d)
{
    // The duration is the divisor, so shorter binary values pass too: 0.125 % 0.03125 is 0, while
    // a quarter leaves 0.125 and fails. A duration of 0 gives NaN, which equals nothing, and so
    // counts as unflagged.
    return mod(0.125, d) == 0 || mod(0.1875, d) == 0 || SheetMusicGlyphs::isOne(12 * d) || SheetMusicGlyphs::isOne(24 * d);
}

bool SheetMusicGlyphs::isSixteenthLevel(double d) { return mod(0.0625, d) == 0 || mod(0.09375, d) == 0 || SheetMusicGlyphs::isOne(24 * d); }

bool SheetMusicGlyphs::isThirtySecondLevel(double d) { return mod(0.03125, d) == 0 || SheetMusicGlyphs::isOne(48 * d); }

bool SheetMusicGlyphs::isTripletValue(double d)
{
    for (double times : { 6.0, 12.0, 24.0, 48.0 })
        if (doublePrecision(2, times * d) == 1)
            return true;
    return false;
}

// Exact comparison works because 3/8, 3/16 and 3/32 have exact binary forms.
bool SheetMusicGlyphs::isDotted(double d) { return d == 0.375 || d == 0.1875 || d == 0.09375; }

QPen SheetMusicGlyphs::line(const QBrush& brush, double width)
{
    QPen pen(brush, width);
    // Qt's default square cap would lengthen the line by half its width at both ends.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void SheetMusicGlyphs::drawOvalNote(QPainter& painter, QPointF p, bool small, const QBrush& shader)
{
    painter.save();
    // The boxes below are centred at y = -1, so the extra 1 brings the head back to about p. The
    // brush is turned along with the head.
    painter.translate(p.x(), p.y() + 1);
    painter.rotate(-180.0 / 10);
    fillOval(painter, small ? box(-3.8, -4, 6.2, 2) : box(-6, -5, 6.2, 3), shader);
    painter.restore();
}

void SheetMusicGlyphs::drawCrossNote(QPainter& painter, QPointF p, const QBrush& shader)
{
    painter.save();
    painter.translate(p.x(), p.y() + 1);
    painter.setPen(line(shader, 2.0));
    painter.drawLine(QPointF(-5, -6), QPointF(5, 4));
    painter.drawLine(QPointF(5, -6), QPointF(-5, 4));
    painter.restore();
}

void SheetMusicGlyphs::drawLedgerLine(QPainter& painter, QPointF origin, double headY)
{
    if (!(headY < 79))
        return;
    // A head on a line gets the line through it, a head in a space the line below it: one line at most.
    const double y = mod(headY - 84, 10) == 0 ? headY : headY + 5;
    painter.setPen(line(Qt::black, 1.0));
    painter.drawLine(origin + QPointF(-6, y), origin + QPointF(6, y));
}

void SheetMusicGlyphs::drawHiHatOval(QPainter& painter, QPointF p)
{
    painter.setPen(line(Qt::black, 1.0));
    // Clears any brush left by an earlier fillOval, which would otherwise fill the ring.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(p, 4.0, 4.0);
}

void SheetMusicGlyphs::drawHiHatPlus(QPainter& painter, QPointF p)
{
    painter.setPen(line(Qt::black, 1.0));
    painter.drawLine(p + QPointF(0, 5), p + QPointF(0, -5));
    painter.drawLine(p + QPointF(-5, 0), p + QPointF(5, 0));
}

void SheetMusicGlyphs::drawAccentedNote(QPainter& painter, QPointF p)
{
    painter.setPen(line(Qt::black, 1.5));
    painter.drawLine(p, p + QPointF(10, 2.5));
    painter.drawLine(p + QPointF(10, 2.5), p + QPointF(0, 5));
}

QPainterPath SheetMusicGlyphs::arc(const QRectF& rect, double startRadians, double sweepRadians)
{
    // Qt counts angles counter-clockwise in degrees.
    QPainterPath path;
    path.arcMoveTo(rect, -startRadians * 180 / pi);
    path.arcTo(rect, -startRadians * 180 / pi, -sweepRadians * 180 / pi);
    return path;
}

void SheetMusicGlyphs::drawGhostNote(QPainter& painter, QPointF p, const QBrush& shader)
{
    painter.setBrush(Qt::NoBrush);
    // The first pass draws the left parenthesis, the second the right one, half a turn further and
    // 11 to the right. A thin long arc under a thicker, shorter one makes the ends taper.
    for (int i = 0; i < 2; ++i)
    {
        const QRectF rect(p.x() + 11 * i, p.y(), 12, 14);
        QPen thin(shader, 0.5);
        thin.setCapStyle(Qt::RoundCap);
        painter.setPen(thin);
        painter.drawPath(arc(rect, (i + 0.63) * pi, 0.75 * pi));
        QPen thick(shader, 1.0);
        thick.setCapStyle(Qt::RoundCap);
        painter.setPen(thick);
        painter.drawPath(arc(rect, (i + 0.75) * pi, 0.5 * pi));
    }
}

QPainterPath SheetMusicGlyphs::flagPath(QPointF p)
{
    QPainterPath path(p);
    auto relativeQuad = [&path](QPointF control, QPointF end) {
        // Each curve starts where the last one ended, so the position must be read before quadTo
        // moves it. The ends fall at (5, 8), (6, 21) and (0, 6) from p, and closing the path runs
        // back up to p.
        const QPointF from = path.currentPosition();
        path.quadTo(from + control, from + end);
    };
    relativeQuad({ 1.5, 4 }, { 5, 8 });
    relativeQuad({ 5, 4 }, { 1, 13 });
    relativeQuad({ 5, -4 }, { -6, -15 });
    path.closeSubpath();
    return path;
}

void SheetMusicGlyphs::drawNoteFlag(QPainter& painter, QPointF p, double offset, const QBrush& shader)
{
    const QPainterPath path = flagPath(QPointF(p.x(), p.y() + offset));
    painter.fillPath(path, shader);
    painter.strokePath(path, line(shader, 1.0));
}

void SheetMusicGlyphs::drawFlam(QPainter& painter, QPointF p, const QBrush& shader)
{
    painter.save();
    painter.translate(p.x() - 12, p.y() + 1);
    painter.rotate(-180.0 / 10);
    painter.scale(0.7, 0.7);
    fillOval(painter, box(-6, -5, 6, 3), shader);
    painter.restore();

    painter.save();
    painter.translate(p.x() - 12, p.y() + 1);
    painter.scale(0.8, 0.8);
    // Scaled by 0.8 and shifted, the flag starts at (-8.4, -23) from p, beside the top of the
    // small stem drawn below at x = -8.5.
    const QPainterPath flag = flagPath(QPointF(4.5, -30));
    painter.fillPath(flag, shader);
    painter.strokePath(flag, line(shader, 1.0));
    painter.restore();

    painter.setPen(line(shader, 0.8));
    painter.drawLine(p + QPointF(-8.5, -24), p + QPointF(-8.5, 0));
    painter.drawLine(p + QPointF(-12.5, -9), p + QPointF(-6.5, -17));

    QPen slur(Qt::black, 0.8);
    slur.setCapStyle(Qt::RoundCap);
    painter.setPen(slur);
    painter.setBrush(Qt::NoBrush);
    // The negative sweep runs through the bottom half. All four arcs share their end points at p.y
    // + 7, while their lowest points rise from 11 to 10 below p, so the slur is thick only in the
    // middle.
    for (int i = 0; i < 4; ++i)
        painter.drawPath(arc(QRectF(p.x() - 11.5, p.y() + 3 + i / 3.0, 11, 8 - 2 * i / 3.0), pi, -pi));
}

void SheetMusicGlyphs::drawDottedNote(QPainter& painter, QPointF p, int note, const QBrush& shader)
{
    const double position = staffPosition(note);
    // On a staff line the dot moves up by 4 to clear the line; in a space it keeps the given y.
    const bool onLine = position == 0 || position == 1 || position == 2 || position == 3;
    const double y = onLine ? p.y() - 4 : p.y();
    fillOval(painter, QRectF(p.x(), y, 4, 4), shader);
}

void SheetMusicGlyphs::drawShortRest(QPainter& painter, const SheetMusicItem& item, QPointF p)
{
    const double d = item.duration;
    const bool sixteenthOrShorter = d == 0.0625 || d == 0.03125 || SheetMusicGlyphs::isOne(24 * d) || SheetMusicGlyphs::isOne(48 * d);
    // The hang grows by 10 from 13 to 23 because the second blob sits 10 higher. The top blob of a
    // sixteenth thus starts where an eighth's does: 23 - 11 = 13 - 1 = 12.
    double hang = 6;
    if (d == 0.125 || SheetMusicGlyphs::isOne(12 * d))
        hang = 13;
    else if (sixteenthOrShorter)
        hang = 23;

    painter.save();
    painter.translate(p.x(), p.y() + hang);
    QPen pen(Qt::black, 1.0);
    pen.setCapStyle(Qt::RoundCap);
    // Multiples of a quarter or a dotted quarter take the other branch. The second test is needed
    // for 0.375, which leaves 0.125 when divided by 0.25.
    if (mod(d, 0.25) != 0 && mod(d, 0.375) != 0)
    {
        // A flagged rest: one blob and hook per level.
        QPainterPath path(QPointF(1, 2.5));
        path.quadTo(QPointF(2.5, 6), QPointF(10, 0));
        path.lineTo(5, 18);
        fillOval(painter, box(0, -1, 5, 4), Qt::black);
        if (sixteenthOrShorter)
        {
            fillOval(painter, box(2.5, -11, 7.5, -6), Qt::black);
            path.moveTo(10, 0);
            path.lineTo(12.5, -10);
            path.moveTo(3.5, -8.5);
            path.quadTo(QPointF(5, -2), QPointF(12.5, -10));
        }
        if (d == 0.03125 || SheetMusicGlyphs::isOne(48 * d))
        {
            fillOval(painter, box(5, -21, 10, -16), Qt::black);
            path.moveTo(12.5, -10);
            path.lineTo(15, -20);
            path.moveTo(6, -18.5);
            path.quadTo(QPointF(7.5, -12), QPointF(15, -20));
        }
        painter.strokePath(path, pen);
    }
    else
    {
        QPainterPath path(QPointF(0, 0));
        path.lineTo(8, 9);
        path.lineTo(3.5, 16);
        path.lineTo(8, 22.5);
        path.quadTo(QPointF(1, 17), QPointF(2, 24));
        path.lineTo(3.5, 26);
        path.lineTo(0, 22);
        path.quadTo(QPointF(-1, 16), QPointF(5.5, 19));
        path.lineTo(0.5, 12.5);
        path.lineTo(5, 5.5);
        painter.strokePath(path, pen);
        painter.fillPath(path, Qt::black);
        if (d == 0.375)
            fillOval(painter, box(12, 7, 16, 11), Qt::black);
    }
    painter.restore();
}

void SheetMusicGlyphs::drawLongRest(QPainter& painter, const TimeSignature& signature, const SheetMusicItem& item, QPointF p)
{
    // In 4/4 this is 56 + 480 = 536, which puts a whole rest at 268 and a half rest at 134. The
    // floating 56.0 keeps fractions, as in 5/16.
    const double middle = 56.0 * signature.numerator / signature.denominator + 480;
    // A whole rest hangs from the second line in the middle of the bar, a half rest sits on the third.
    const QRectF rect = item.duration == 1 ? QRectF(p.x() + middle * 0.5, p.y() + 10, 10, 5) : QRectF(p.x() + middle * 0.25, p.y() + 16, 10, 5);
    painter.fillRect(rect, Qt::black);
}

void SheetMusicGlyphs::drawText(QPainter& painter, QPointF p, const QString& text, const QFont& font)
{
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font);
    // Qt places text by its baseline, so the ascent is added to make p the top edge.
    painter.drawText(QPointF(p.x(), p.y() + metrics.ascent()), text);
}

void SheetMusicGlyphs::drawTupletText(QPainter& painter, QPointF p, int number, int size)
{
    QFont font;
    font.setPixelSize(size);
    font.setBold(true);
    font.setItalic(true);
    const QString text = QString::number(number);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // p is the bottom centre of the number: half the text width goes to the left and the descent
    // lifts the baseline.
    painter.drawText(QPointF(p.x() - metrics.horizontalAdvance(text) / 2, p.y() - metrics.descent()), text);
}

// The number gets a 20 wide opening around gap. With from 0, gap 30 and to 60, the bars run from
// -0.5 to 20 and from 40 to 60.5; the extra 0.5 fills the corners, as the caps are flat. gap must
// be more than 10 away from both ends, or a bar runs backwards.
void SheetMusicGlyphs::drawTupletBrackets(QPainter& painter, QPointF p, double from, double gap, double to)
{
    painter.setPen(line(Qt::black, 1.0));
    painter.drawLine(p + QPointF(from, -4), p + QPointF(from, -8));
    painter.drawLine(p + QPointF(from - 0.5, -8), p + QPointF(gap - 10, -8));
    painter.drawLine(p + QPointF(gap + 10, -8), p + QPointF(to + 0.5, -8));
    painter.drawLine(p + QPointF(to, -4), p + QPointF(to, -8));
}
