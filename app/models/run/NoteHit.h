#pragma once

#include "HitAnimation.h"
#include "Midi.h"
#include "models/enums/TimingAccuracy.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

// One judged entry of a run, a hit or a miss: what scoring, the practice upload and the highway read.
struct NoteHit
{
    // The hit animation the run driver made for the entry; none when it made none (tests, uploads).
    std::shared_ptr<HitAnimation> animation;
    TimingAccuracy timingAccuracy = TimingAccuracy::missed;
    std::optional<double> dynamicConsistency; // 0 to 1; none when not measured
    QColor color;                             // the hit colour of `note`
    int position = 0;                         // the drum lane of `note`
    double timestamp = 0;                     // judged song time in seconds
    std::optional<int> velocity;
    std::optional<Midi> midi; // the expected note it matched; none for a misplayed hit
    int note = 0;
    std::optional<double> time;
    std::optional<int> streak;
    bool replayed = false;
    bool judgedWhilePaused = false;
    // The run's number for the entry: the run keeps it in several lists (all entries, the pass, the loop's
    // pass), and a change to the entry is made to every copy with this number. 0 outside a run's lists.
    std::uint64_t serial = 0;

    // Only entries outside the replayed stretch after a pause are scored.
    bool isValid() const { return !replayed; }
    // Kick (36) or pedal hi-hat (44), by the matched note when there is one.
    bool isFootNote() const
    {
        const int number = midi ? midi->note : note;
        return number == 36 || number == 44;
    }
    // Sets `note` with its lane and hit colour.
    void setNote(int number);

    QString debugText() const;
};
