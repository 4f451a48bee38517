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
    if (hit.midi && ++taken[hit.midi->index] == 1)
    {
        ++takenNotes[hit.midi->note];
        ++takenLanes[DrumLanes::lane(hit.midi->note)];
    }
    hits.push_back(std::move(hit));
    nextPassMarks.push_back(nextPass);
}

void PassHits::clear()
{
    hits.clear();
    nextPassMarks.clear();
    taken.clear();
    takenNotes.clear();
    takenLanes.clear();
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
    return settled;
}

NoteHit* PassHits::firstWhere(const std::function<bool(const NoteHit&)>& predicate)
{
    for (NoteHit& hit : hits)
        if (predicate(hit))
            return &hit;
    return nullptr;
}
