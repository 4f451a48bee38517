#pragma once

#include "models/enums/PlayAlongMode.h"
#include "models/run/Midi.h"

#include <QBrush>
#include <QColor>

#include <span>

class SheetMusicIndex;

// The judgement colour of a note as a brush: black fading into green (perfect), red (any other judgement)
// or grey (a note of the stretch that is replayed after a pause), repeating down the glyph's own y axis so
// that a head shows almost the pure colour and its stem fades to black towards the beam.
struct SheetMusicShading
{
    static constexpr QRgb perfectColor = 0xFF2F8400;
    static constexpr QRgb wrongColor = 0xFFD50000;
    static constexpr QRgb replayedColor = 0xFFC9C9C9;

    const SheetMusicIndex* index = nullptr;
    PlayAlongMode mode = PlayAlongMode::practice;
    std::span<const double> replayStretch;
    double now = 0; // song time in seconds

    // The colour the note's gradient fades into; black when the note is not judged (or judged is false).
    QColor judgementColor(const Midi& midi, bool judged) const;
    QBrush shader(const Midi& midi, bool judged, double headY) const;
};
