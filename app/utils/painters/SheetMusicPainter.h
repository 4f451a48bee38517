#pragma once

#include "SheetMusicIndex.h"
#include "SheetMusicInputs.h"
#include "SheetMusicShading.h"

#include <QPainter>
#include <QSizeF>

#include <vector>

// Draws the drum notation of a running song, rows of five-line percussion staves with their bars: bar lines
// and numbers, time signatures, tempo marks, section labels, hairpins, the notes and rests of every bar
// coloured by their judgement, and the play cursor moving through the current bar. In guided practice only
// the loop is shown, followed by a copy of its first bar that fades out. Made for one frame; keeps nothing.
class SheetMusicPainter
{
public:
    static constexpr double rowHeight = 150;
    static constexpr double staffTop = 84;
    static constexpr double barWidth = 536;
    static constexpr double musicWidth = 480;
    static constexpr double firstBarX = 20;
    static constexpr QRgb waitCursorColor = 0xFF2F8400;
    static constexpr QRgb cursorColor = 0xFF1779FF;

    explicit SheetMusicPainter(const SheetMusicInputs& inputs);

    // The whole frame: the cursor and the notation over it.
    void paint(QPainter& painter, QSizeF size);
    // The two layers apart: the cursor moves in every frame, the notation only with the rows and the hits.
    void paintCursor(QPainter& painter) const;
    void paintNotation(QPainter& painter, QSizeF size);
    // The area the cursor covers, its round caps included.
    QRectF cursorBounds() const;

    // The cursor's x, its opacity factor (before the 0.68 of its colour) and its line from top to bottom.
    struct Cursor
    {
        double x = 0;
        double opacity = 1;
        QPointF from;
        QPointF to;
        QColor color;
    };
    Cursor calculateCursor(double y0, double scroll) const;

    QBrush calculateGradientShader(const Midi& midi, bool judged, double headY, double now) const;
    // The section label of a marker: "rit." for the ritardando, else the section's (jazz) name.
    QString getPainter(const Midi& marker) const;

    static void drawBarLine(QPainter& painter, QPointF p);
    static void drawEndBarLine(QPainter& painter, QPointF p);
    static void drawBarNumber(QPainter& painter, QPointF p, int number);
    static void drawTimeSignature(QPainter& painter, QPointF p, const TimeSignature& signature);
    static void drawTempoChange(QPainter& painter, QPointF p, const QString& text);
    void drawDynamics(QPainter& painter, QPointF d, int numerator, std::span<const SheetMusicItem> items, bool crescendo, int bars) const;
    int drawSection(QPainter& painter, int lastLabelled, int bar, QPointF origin, double start, double end, bool guided) const;

private:
    struct BarPlace
    {
        int bar = 0;
        double barX = 0;
        double rowY = 0;
        bool faded = false;
        int first = 0; // the first bar drawn in guided practice
    };

    double start(int bar) const { return bar == 0 ? 0 : ends[bar - 1]; }
    // How far the rows are scrolled: the shown row, the page turn's progress and the drag.
    double rowScroll() const;
    void drawCursor(QPainter& painter, double y0, double scroll) const;
    void drawStaves(QPainter& painter, double y0, QSizeF size) const;
    void drawBars(QPainter& painter, double y0, double scroll, QSizeF size);
    void drawBar(QPainter& painter, const BarPlace& place);
    void drawFadedBar(QPainter& painter, const BarPlace& place);
    void drawTempoMarks(QPainter& painter, const BarPlace& place) const;
    const TimeSignature* signatureBefore(double time) const;
    QFont labelFont(const Midi& marker) const;
    const AppLocalizations& texts() const;

    const SheetMusicInputs& in;
    const SheetMusicIndex* index = nullptr;
    SheetMusicShading shading;
    std::vector<double> ends;
    int barsPerRow = 1;

    // Per paint.
    bool openHiHatShown = false;
    int hairpinBarsLeft = 0;
    int lastLabelled = -1;
};
