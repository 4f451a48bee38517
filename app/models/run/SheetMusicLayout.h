#pragma once

#include "Midi.h"
#include "SheetMusicItem.h"
#include "TimeSignature.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Turns a song's expected drum notes into drum notation, bar by bar: every note gets a note value from the
// distance to the next note (straight, dotted and triplet values, or the exact distance where no rule
// applies), what a note does not cover becomes rests, and two notes closer than a thirty-second become one
// note with a flam. It writes no ties. The arithmetic follows the notation rules exactly (remainders,
// roundings and the ±0.01 tolerance), so the painter can recognise the values it produces.
class SheetMusicLayout
{
public:
    struct Song
    {
        const std::vector<Midi>& notes;
        const std::vector<TimeSignature>& timeSignatures;
        // Bar start times in seconds, ascending, beginning with 0.
        const std::vector<double>& barTimestamps;
        // The song's tempo at a time.
        std::function<double(double seconds)> bpmAt;
    };

    struct Result
    {
        std::vector<SheetMusicItem> items;
        // Set when a bar with notes has no time signature before its end; the items are then incomplete.
        std::optional<QString> error;
    };

    // The items of every bar, sorted by position (items of different bars interleave; select a bar's items
    // by `bar`). Simultaneous notes are ordered by their song index.
    static Result layout(const Song& song);

    // The remainder of a ÷ b, never negative.
    static double positiveMod(double a, double b);
    // x − 0.01 < value < x + 0.01.
    static bool near(double value, double x);
};
