#pragma once

#include "NoteHighwayCache.h"
#include "NoteHighwayGeometry.h"
#include "NoteHighwayInputs.h"

#include <QBrush>
#include <QPainterPath>
#include <QSizeF>

#include <optional>
#include <vector>

class QPainter;

// Draws one frame of the note highway in flat highway coordinates (x across the band, y along it, away from
// the player), from inputs built for that frame. The view shows it through the perspective projection; the
// painter draws beyond its own box, from y = −H up to the far end.
class NoteHighwayPainter
{
public:
    explicit NoteHighwayPainter(NoteHighwayInputs inputs);

    void paint(QPainter& painter, QSizeF size) const;
    // The band's shadow and the floor alone, as `paint` draws them through the view transform `view` into a
    // device of `viewSize` at the pixel ratio, painted in the painter's own coordinates taken as the device's:
    // for a still picture kept beneath the view. Returns the picture's cache key.
    qint64 paintBackdrop(QPainter& painter, const QTransform& view, QSizeF viewSize, qreal ratio, QSizeF size) const;
    // A new frame is needed when the display time moved, the hit list changed, or a hit still animates. Reads
    // nothing of the old painter's lists, which may no longer exist.
    bool shouldRepaint(const NoteHighwayPainter& old) const;

    const NoteHighwayInputs& inputs() const { return in; }

    // The drum-head outline: four clockwise end-point arcs whose upper arcs flatten and side points rise with
    // depth e (y / H), and whose lower point and arcs shift with the lane parameter d (−1 left to 0.75 right).
    static QPainterPath createNotePath(double w, double h, double depth, double laneParameter);
    // The head's fill: a radial gradient from an inner to an outer colour; only the outer one carries alpha.
    static QBrush createNotePaint(const std::optional<Midi>& note, std::optional<QColor> colour, int alpha,
        QSizeF size, bool completedHit, std::optional<QColor> fallback);
    // The two colours createNotePaint uses, for the cases of its table.
    static std::pair<QColor, QColor> notePaintColours(const std::optional<Midi>& note, std::optional<QColor> colour,
        int alpha, bool completedHit, std::optional<QColor> fallback);

private:
    struct Frame;

    Frame stillFrame(const QTransform& view, QSizeF viewSize, qreal ratio, QSizeF size) const;
    const NoteHighwayCache::Sprite& backdrop(const Frame& frame) const;
    void paintBackdrop(QPainter& painter, const Frame& frame) const;
    void paintLayer(QPainter& painter, const Frame& frame) const;
    void paintLanes(QPainter& painter, const Frame& frame) const;
    void paintStreak(QPainter& painter, const Frame& frame) const;
    void paintTempo(QPainter& painter, const Frame& frame) const;
    void paintCountIn(QPainter& painter, const Frame& frame) const;
    void paintOpenHiHatLines(QPainter& painter, const Frame& frame) const;
    void paintPads(QPainter& painter, const Frame& frame) const;
    void paintNotesAndChords(QPainter& painter, const Frame& frame) const;
    void drawNote(QPainter& painter, const Frame& frame, const Midi& note, int lane, double clampedY, int alpha,
        double y, bool completed) const;

    double beatsOf(double seconds) const;
    double bpmAt(double seconds) const;

    NoteHighwayInputs in;
};
