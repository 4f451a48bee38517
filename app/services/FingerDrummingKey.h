#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class DrumKitTarget;
class NotesTarget;

// The computer keyboard's road to the finger-drumming pads: the typed text's first place in the key row of
// the current keyboard layout is the pad's number; a pad that carries a drum is entered as a manual hit and
// sounded in the engine.
class FingerDrummingKey
{
public:
    enum class Outcome
    {
        played,
        switchedOff,  // finger drumming is off: nothing happens
        notInRow,     // the text (or an empty text) is not in the key row: an error for the caller
        noDrum,       // the pad is empty, or the row is longer than the pads
    };

    // Position of the text in the key row, counted in characters from 0; -1 when absent or empty.
    static int padIndex(const QString& keyRow, const QString& typed);

    // Notes may be none: then only the engine sounds the pad. The moment the key was pressed, when the host
    // tells it, goes with the hit to its judging.
    static Outcome play(const QString& typed, DrumKitTarget& drumKit, NotesTarget* notes,
        const std::function<void(int note)>& playNote,
        std::optional<std::chrono::steady_clock::time_point> pressedAt = std::nullopt);
};
