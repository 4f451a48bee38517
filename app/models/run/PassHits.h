#pragma once

#include "NoteHit.h"

#include <functional>
#include <unordered_map>
#include <vector>

// The entries of the current pass of a run: an expected note is taken once per pass. Beside the list it
// keeps which notes are taken (so the per-frame miss check needs no walk over the list) and which entries
// already belong to the next pass of a loop (judged against the pass after the engine's jump back). Each hit
// looks for entries at its own judged time and for animations still ringing; both are indexed, so a hit costs
// the same at the end of a long song as at its start.
class PassHits
{
public:
    const std::vector<NoteHit>& entries() const { return hits; }
    bool empty() const { return hits.empty(); }

    void append(NoteHit hit, bool nextPass = false);
    void clear();
    // Removes every entry the predicate picks; returns how many went.
    size_t removeIf(const std::function<bool(const NoteHit& hit, bool nextPass)>& predicate);
    // The entries kept for the next pass count from their note's start there, as if played on it; returns
    // them as they are now.
    std::vector<NoteHit> settleNextPass();

    // Some entry of the pass matched the note of this engine index.
    bool isTaken(int midiIndex) const { return taken.count(midiIndex) != 0; }
    // How many distinct notes of this number, or of this lane, the pass has taken.
    int takenOfNote(int note) const;
    int takenOfLane(int lane) const;
    // The first entry in pass order at exactly this judged time that the predicate picks.
    const NoteHit* firstAt(double timestamp, const std::function<bool(const NoteHit&)>& predicate) const;
    // The first entry in pass order whose animation is running and that the predicate picks.
    NoteHit* firstRinging(const std::function<bool(const NoteHit&)>& predicate);

private:
    void forget(const NoteHit& hit);
    void index(size_t position);
    void reindex();

    std::vector<NoteHit> hits;
    std::vector<bool> nextPassMarks;
    std::unordered_map<int, int> taken; // engine index → entries that matched it
    std::unordered_map<int, int> takenNotes; // note number → distinct notes taken
    std::unordered_map<int, int> takenLanes; // lane → distinct notes taken
    std::unordered_multimap<double, size_t> atTime; // judged time → positions in `hits`
    std::vector<size_t> animated; // positions whose animation may still run, in pass order
};
