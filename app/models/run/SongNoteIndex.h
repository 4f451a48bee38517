#pragma once

#include "Midi.h"

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

// The song's drum notes (above 29) ordered by start time, as a whole and per note number and per lane, so
// judging a hit and finding the notes due each frame look only at the notes near the song time instead of
// walking the whole song. Notes with equal starts keep their song order.
class SongNoteIndex
{
public:
    struct Ref
    {
        double start = 0;
        size_t position = 0; // in the song's note list
    };
    using Refs = std::vector<Ref>;
    using IsTaken = std::function<bool(const Midi&)>;

    void rebuild(const std::vector<Midi>& notes);

    const Refs& all() const { return byStart; }
    const Refs& ofNote(int note) const;
    const Refs& ofLane(int lane) const;

    // The note of `refs` nearest to `target` among those not taken, with start in [from, to) and at most
    // `within` away; on equal distances the one earlier in the song. None when there is no such note.
    std::optional<Ref> nearest(const Refs& refs, double target, double within, double from, double to,
        const IsTaken& taken) const;
    // Some note of `refs` with start in [from, to) is not taken.
    bool anyUntaken(const Refs& refs, double from, double to, const IsTaken& taken) const;
    // The first entry of `refs` starting at `from` or later.
    static Refs::const_iterator firstFrom(const Refs& refs, double from);

private:
    const std::vector<Midi>* song = nullptr;
    Refs byStart;
    std::unordered_map<int, Refs> byNote;
    std::unordered_map<int, Refs> byLane;
};
