/*
 * Sorts a song's drum notes by start time and finds the nearest free note, or whether a free one
 * is left in a range. A rebuild fills the lists; callers pick one and hand it to the queries,
 * which binary-search to a start and walk from there. The queries read notes through the pointer
 * the rebuild stored, so it must run first and that note list must stay alive and unchanged.
 */
#include "SongNoteIndex.h"

#include "DrumLanes.h"

#include <algorithm>
#include <cmath>

namespace {

// Returned by reference for an unknown note or lane, so it has to outlive the call.
const SongNoteIndex::Refs noRefs;

bool earlier(const SongNoteIndex::Ref& a, const SongNoteIndex::Ref& b)
{
    // The position breaks ties, as std::sort alone would not keep equal starts in song order.
    return a.start < b.start || (a.start == b.start && a.position < b.position);
}

} // namespace

void SongNoteIndex::rebuild(const std::vector<Midi>& notes)
{
    song = &notes;
    byStart.clear();
    byNote.clear();
    byLane.clear();
    for (size_t i = 0; i < notes.size(); ++i)
        if (notes[i].isDrumNote())
            byStart.push_back({ notes[i].timestamp, i });
    std::sort(byStart.begin(), byStart.end(), earlier);
    // Appending in sorted order leaves each note and lane list sorted too, which the binary search
    // in firstFrom relies on.
    for (const Ref& ref : byStart)
    {
        const int note = notes[ref.position].note;
        byNote[note].push_back(ref);
        byLane[DrumLanes::lane(note)].push_back(ref);
    }
}

const SongNoteIndex::Refs& SongNoteIndex::ofNote(int note) const
{
    const auto found = byNote.find(note);
    return found == byNote.end() ? noRefs : found->second;
}

const SongNoteIndex::Refs& SongNoteIndex::ofLane(int lane) const
{
    const auto found = byLane.find(lane);
    return found == byLane.end() ? noRefs : found->second;
}

SongNoteIndex::Refs::const_iterator SongNoteIndex::firstFrom(const Refs& refs, double from)
{
    return std::lower_bound(refs.begin(), refs.end(), from, [](const Ref& ref, double time) { return ref.start < time; });
}

std::optional<SongNoteIndex::Ref> SongNoteIndex::nearest(const Refs& refs, double target, double within,
    double from, double to, const IsTaken& taken) const
{
    std::optional<Ref> best;
    double bestDistance = 0;
    const auto consider = [&](const Ref& ref) {
        const double distance = std::abs(ref.start - target);
        if (distance > within)
            return;
        // With target 2.0, free notes at 1.5 and 2.5 are equally far, so the lower song position
        // wins.
        if (!best || distance < bestDistance || (distance == bestDistance && ref.position < best->position))
        {
            best = ref;
            bestDistance = distance;
        }
    };
    const auto split = firstFrom(refs, target);
    // Later notes: the first one free is the nearest of them (equal starts are in song order).
    for (auto it = split; it != refs.end() && it->start < to && it->start - target <= within; ++it)
        if (it->start >= from && !taken((*song)[it->position]))
        {
            consider(*it);
            break;
        }
    // Earlier notes: walk back while they can still be as near; every note of the nearest start is looked
    // at, so the earliest in the song wins a tie.
    for (auto it = split; it != refs.begin();)
    {
        --it;
        // The distance test is strict: a note exactly as far as the best must still reach the
        // tie-break.
        if (it->start < from || target - it->start > within || (best && target - it->start > bestDistance))
            break;
        if (it->start < to && !taken((*song)[it->position]))
            consider(*it);
    }
    return best;
}

bool SongNoteIndex::anyUntaken(const Refs& refs, double from, double to, const IsTaken& taken) const
{
    for (auto it = firstFrom(refs, from); it != refs.end() && it->start < to; ++it)
        if (!taken((*song)[it->position]))
            return true;
    return false;
}
