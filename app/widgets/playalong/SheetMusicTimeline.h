#pragma once

#include "models/run/Midi.h"
#include "models/run/TimeSignature.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

// Where the notation view stands at one moment of the song: how many bar columns fit and at which scale, the
// metre in force, the beat position that makes every bar four beats long, the current bar with the phase of
// its beat, and the shift that starts a guided-practice loop at the left of a row. Pure: the view feeds it
// the run's lists and conversions.
class SheetMusicTimeline
{
public:
    struct Columns
    {
        int count = 1;
        double scale = 1;
    };
    static Columns columnsFor(int width);

    // Of several signatures at the song's start only the last; none at all is one 4/4 bar.
    static std::vector<TimeSignature> cleanSignatures(std::span<const TimeSignature> signatures);

    struct Song
    {
        std::span<const double> barTimestamps; // bar starts, beginning with 0
        std::span<const TimeSignature> signatures; // cleaned
        double songDuration = 0;
        std::function<double(double)> secondsToBeats;
        std::function<double(double)> beatsToSeconds;
        // The guided-practice loop's marker; none without guided practice or loop.
        std::optional<Midi> section;
        int columns = 1;
    };

    struct Position
    {
        double time = 0; // h: the song time the view shows
        TimeSignature signature;
        TimeSignature sectionSignature;
        double beatPosition = 0;                 // P
        std::optional<double> shiftedPosition;   // P moved by the loop's column shift
        int currentBar = -1;                     // as the bar starts place h (−2 past the last start)
        int paintedBar = -1;                     // shifted by the loop's column
        double beatPulse = 1;
        int selectedBar = 0;
        int loopColumn = 0;
        bool holding = false;                    // past the loop's end: the loop's start is shown
        double scaledSectionTime = 0;
        double scaledColumnOffset = 0;
    };

    // The position at the song time `time` (already the view's h).
    static Position at(const Song& song, double time);
    // h from a clock or song time: a thousandth of a beat ahead, along the tempo map.
    static double viewTime(const Song& song, double time);
    // Bars per beat phase: the numerator, a third of it in eighth-note metres, at least 1.
    static int beatsPerBar(const TimeSignature& signature);
    // The time a signature list scales to four-beat bars up to `until`.
    static double scaledTime(std::span<const TimeSignature> signatures, double until);
    static const TimeSignature& signatureAt(std::span<const TimeSignature> signatures, double time);
    static double round(double x, int decimals);
};
