#pragma once

#include "Midi.h"
#include "models/enums/TimingAccuracy.h"

#include <optional>

// One judged entry of a run, a hit or a miss: the data that scoring and the practice upload read. (The
// highway's animation, colour and lane of an entry belong to the run's screen.)
struct NoteHit
{
    TimingAccuracy timingAccuracy = TimingAccuracy::missed;
    std::optional<double> dynamicConsistency; // 0 to 1; none when not measured
    double timestamp = 0;                     // judged song time in seconds
    std::optional<int> velocity;
    std::optional<Midi> midi; // the expected note it matched; none for a misplayed hit
    int note = 0;
    std::optional<double> time;
    std::optional<int> streak;
    bool replayed = false;
    bool judgedWhilePaused = false;

    bool isValid() const { return !replayed; }
    // Kick (36) or pedal hi-hat (44), by the matched note when there is one.
    bool isFootNote() const
    {
        const int number = midi ? midi->note : note;
        return number == 36 || number == 44;
    }
};
