#pragma once

#include <QBrush>
#include <QPainter>
#include <QPointF>
#include <QString>

class QPainterPath;
struct SheetMusicItem;
struct TimeSignature;

// The single marks of drum notation, drawn as geometry in logical pixels (y downward): note heads, hi-hat and
// accent marks, ghost-note parentheses, flams, dots, ledger lines, flags, rests and tuplet numbers. Glyphs
// that show a note's judgement take its brush (the shader), which works in the glyph's own coordinates.
class SheetMusicGlyphs
{
public:
    // The family of the engraved time-signature digits, embedded as ":/fonts/notation/emmentaler-20.otf".
    static const QString timeSignatureFontFamily;
    // Registers the embedded notation font once; false when the resource is missing.
    static bool registerTimeSignatureFont();

    // Staff position in line spaces below the top staff line (negative above it), by note number.
    static double staffPosition(int note);
    // The y of a head within its row: the top staff line is at 84, lines 10 apart.
    static double headY(int note) { return 84 + 10 * staffPosition(note); }
    static bool isCross(int note);

    // Note values as the glyphs tell them apart (durations in whole notes).
    static bool isFlagged(double duration);
    static bool isSixteenthLevel(double duration);
    static bool isThirtySecondLevel(double duration);
    static bool isTripletValue(double duration);
    static bool isDotted(double duration);
    // x × 10^decimals rounded half away from zero, ÷ 10^decimals.
    static double doublePrecision(int decimals, double x);
    // x rounded to 4 decimals is 1.
    static bool isOne(double x) { return doublePrecision(4, x) == 1; }
    // a % b, never negative.
    static double mod(double a, double b);

    // A line of the width with butt caps.
    static QPen line(const QBrush& brush, double width);

    static void drawOvalNote(QPainter& painter, QPointF p, bool small, const QBrush& shader);
    static void drawCrossNote(QPainter& painter, QPointF p, const QBrush& shader);
    static void drawLedgerLine(QPainter& painter, QPointF origin, double headY);
    static void drawHiHatOval(QPainter& painter, QPointF p);
    static void drawHiHatPlus(QPainter& painter, QPointF p);
    static void drawAccentedNote(QPainter& painter, QPointF p);
    static void drawGhostNote(QPainter& painter, QPointF p, const QBrush& shader);
    static void drawFlam(QPainter& painter, QPointF p, const QBrush& shader);
    static void drawDottedNote(QPainter& painter, QPointF p, int note, const QBrush& shader);
    static void drawNoteFlag(QPainter& painter, QPointF p, double offset, const QBrush& shader);
    static void drawShortRest(QPainter& painter, const SheetMusicItem& item, QPointF p);
    static void drawLongRest(QPainter& painter, const TimeSignature& signature, const SheetMusicItem& item, QPointF p);
    static void drawTupletText(QPainter& painter, QPointF p, int number, int size);
    static void drawTupletBrackets(QPainter& painter, QPointF p, double from, double gap, double to);

    // The flag outline hanging from p.
    static QPainterPath flagPath(QPointF p);
    // An arc of the ellipse in the rectangle, from an angle sweeping clockwise (radians, y downward).
    static QPainterPath arc(const QRectF& rect, double startRadians, double sweepRadians);
    // Text of the pixel size with its top-left corner at p.
    static void drawText(QPainter& painter, QPointF p, const QString& text, const QFont& font);
};
