#pragma once

#include "Midi.h"
#include "models/enums/SheetMusicType.h"

#include <QString>

#include <optional>

// One note or rest of the drum notation. Positions and durations are in whole notes (a quarter is 0.25);
// the position counts from the bar line of `bar`.
struct SheetMusicItem
{
    SheetMusicType type = SheetMusicType::rest;
    double duration = 0;
    double position = 0;
    int bar = 0;
    // For notes the beat the item starts in: the quarter beat from 0, or in 6/8 and 12/8 the dotted-quarter
    // beat from 1. Rests carry the beat of the rule that placed them.
    int beat = 0;
    std::optional<Midi> midi; // the song note a note item shows; none for a rest
    bool flam = false;

    bool isNote() const { return midi.has_value(); }

    QString debugText() const;
};
