/*
 * Stores a pass's entries in order, with counts of the notes they took and two lookups that hold
 * positions in the list. append feeds all of these, removeIf takes entries out again, and
 * settleNextPass re-times entries held over for the following pass. The lookups are valid only
 * until entries move or change their time, so a step that does either has to end in reindex.
 */
#include "PassHits.h"

#include "DrumLanes.h"

namespace {

int countIn(const std::unordered_map<int, int>& counts, int key)
{
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

} // namespace

void PassHits::append(NoteHit hit, bool nextPass)
{
    // Only the first entry for an engine index raises the note and lane counts, so two entries on
    // one note still count as one; a hit without a match takes nothing.
    if (hit.midi && ++taken[hit.midi->index] == 1)
    {
        ++takenNotes[hit.midi->note];
        ++takenLanes[DrumLanes::lane(hit.midi->note)];
    }
    hits.push_back(std::move(hit));
    nextPassMarks.push_back(nextPass);
    index(hits.size() - 1);
}

void PassHits::index(size_t position)
{
    const NoteHit& hit = hits[position];
    atTime.emplace(hit.timestamp, position);
    if (hit.animation && !hit.animation->finished())
        animated.push_back(position);
}

void PassHits::reindex()
{
    atTime.clear();
    animated.clear();
    // Ascending order keeps animated in pass order, which firstRinging relies on.
    for (size_t i = 0; i < hits.size(); ++i)
        index(i);
}

void PassHits::clear()
{
    hits.clear();
    nextPassMarks.clear();
    taken.clear();
    takenNotes.clear();
    takenLanes.clear();
    atTime.clear();
    animated.clear();
}

int PassHits::takenOfNote(int note) const
{
    return countIn(takenNotes, note);
}

int PassHits::takenOfLane(int lane) const
{
    return countIn(takenLanes, lane);
}

void PassHits::forget(const NoteHit& hit)
{
    if (!hit.midi)
        return;
    const auto found = taken.find(hit.midi->index);
    // While other entries still match the note, it stays taken. At zero the key is erased, because
    // isTaken tests for its presence and not for its count.
    if (found == taken.end() || --found->second > 0)
        return;
    taken.erase(found);
    --takenNotes[hit.midi->note];
    --takenLanes[DrumLanes::lane(hit.midi->note)];
}

size_t PassHits::removeIf(const std::function<bool(const NoteHit&, bool)>& predicate)
{
    size_t kept = 0;
    for (size_t i = 0; i < hits.size(); ++i)
    {
        if (predicate(hits[i], nextPassMarks[i]))
        {
            forget(hits[i]);
            continue;
        }
        if (kept != i)
        {
            hits[kept] = std::move(hits[i]);
            nextPassMarks[kept] = nextPassMarks[i];
        }
        ++kept;
    }
    const size_t removed = hits.size() - kept;
    hits.resize(kept);
    nextPassMarks.resize(kept);
    if (removed > 0)
        reindex();
    return removed;
}

std::vector<NoteHit> PassHits::settleNextPass()
{
    std::vector<NoteHit> settled;
    for (size_t i = 0; i < hits.size(); ++i)
    {
        if (nextPassMarks[i] && hits[i].midi)
        {
            hits[i].timestamp = hits[i].midi->timestamp;
            settled.push_back(hits[i]);
        }
        nextPassMarks[i] = false;
    }
    if (!settled.empty())
        reindex();
    return settled;
}

const NoteHit* PassHits::firstAt(double timestamp, const std::function<bool(const NoteHit&)>& predicate) const
{
    const NoteHit* first = nullptr;
    size_t firstPosition = 0;
    const auto [from, to] = atTime.equal_range(timestamp);
    // Equal keys come in no guaranteed order, so the lowest position is tracked to find the first
    // in pass order.
    for (auto it = from; it != to; ++it)
        if ((!first || it->second < firstPosition) && predicate(hits[it->second]))
        {
            first = &hits[it->second];
            firstPosition = it->second;
        }
    return first;
}

NoteHit* PassHits::firstRinging(const std::function<bool(const NoteHit&)>& predicate)
{
    // Animations that have ended never run again: they leave the index as they are met.
    std::erase_if(animated, [this](size_t position) { return hits[position].animation->finished(); });
    for (size_t position : animated)
    {
        NoteHit& hit = hits[position];
        // An animation that is neither running nor finished is passed over but stays listed for a
        // later call.
        if (hit.animation->running() && predicate(hit))
            return &hit;
    }
    return nullptr;
}
