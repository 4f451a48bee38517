/*
 * Turns a song's layout into tables that answer questions about one bar or note without a walk
 * through the whole song. A rebuild comes first: it groups the items by bar, sorts a second copy
 * for drawing, and derives the dynamics marks and triplet flags. Hits then come in through
 * updateHits, which reads the new tail of the list and fills the map behind judgement. The queries
 * read these tables, and the spans they return hold until the next rebuild.
 */
#include "SheetMusicIndex.h"

#include "SheetMusicGlyphs.h"

#include <algorithm>

namespace {

double staffPositionOf(const SheetMusicItem& item) { return item.midi ? SheetMusicGlyphs::staffPosition(item.midi->note) : 0; }

} // namespace

// Each positive timestamp closes one bar, so the leading 0 adds none: 0, 2, 4 gives two bars and a
// lastBarStart of 4.
void SheetMusicIndex::rebuild(const Layout& layout)
{
    size_t bars = 0;
    double lastBarStart = 0;
    for (double start : layout.barTimestamps)
        if (start > 0)
        {
            ++bars;
            lastBarStart = start;
        }

    // Bucket the items by bar, keeping the layout's order within each bar.
    barStart.assign(bars + 1, 0);
    // A counting sort. Counts go one slot up so that the running sum turns them into offsets: bars
    // with 2, 0 and 3 items give 0, 2, 2, 5. Both passes must drop out-of-range bars by the same
    // test, or the offsets would not match the items copied.
    for (const SheetMusicItem& item : layout.items)
        if (item.bar >= 0 && size_t(item.bar) < bars)
            ++barStart[item.bar + 1];
    for (size_t k = 0; k < bars; ++k)
        barStart[k + 1] += barStart[k];
    layoutOrder.assign(barStart.back(), SheetMusicItem {});
    std::vector<size_t> next(barStart.begin(), barStart.end() - 1);
    for (const SheetMusicItem& item : layout.items)
        if (item.bar >= 0 && size_t(item.bar) < bars)
            layoutOrder[next[item.bar]++] = item;

    drawingOrder = layoutOrder;
    dynamicsByBar.assign(bars, Dynamics::normal);
    for (size_t k = 0; k < bars; ++k)
    {
        const auto first = drawingOrder.begin() + long(barStart[k]);
        const auto last = drawingOrder.begin() + long(barStart[k + 1]);
        std::stable_sort(first, last, [](const SheetMusicItem& x, const SheetMusicItem& y) {
            if (x.position != y.position)
                return x.position < y.position;
            // Items without a note take part with staff position 0; complete ties keep the
            // layout's order.
            return staffPositionOf(x) > staffPositionOf(y);
        });
        // Reads layoutOrder and barStart through the query, so both must be filled by now.
        dynamicsByBar[k] = calculateDynamics(barItemsInLayoutOrder(int(k)), layout.jazzCourse);
    }

    markerList.assign(layout.sectionMarkers.begin(), layout.sectionMarkers.end());
    sortedMarkers = markerList;
    std::stable_sort(sortedMarkers.begin(), sortedMarkers.end(), [](const Midi& x, const Midi& y) {
        return x.timestamp != y.timestamp ? x.timestamp < y.timestamp : x.note < y.note;
    });
    tuplets = calculateTupletSection(markerList, layout.items, lastBarStart);

    judgements.clear();
    hitsRead = 0;
}

void SheetMusicIndex::updateHits(std::span<const NoteHit> hits)
{
    if (hits.size() < hitsRead)
    {
        judgements.clear();
        hitsRead = 0;
    }
    // Skipped hits count as read too, and a later hit on the same note replaces the earlier one.
    for (size_t i = hitsRead; i < hits.size(); ++i)
        if (hits[i].isValid() && hits[i].midi)
            judgements[hits[i].midi->index] = hits[i].timingAccuracy;
    hitsRead = hits.size();
}

std::span<const SheetMusicItem> SheetMusicIndex::barItems(int bar) const
{
    if (bar < 0 || size_t(bar) + 1 >= barStart.size())
        return {};
    return std::span<const SheetMusicItem>(drawingOrder).subspan(barStart[bar], barStart[bar + 1] - barStart[bar]);
}

std::span<const SheetMusicItem> SheetMusicIndex::barItemsInLayoutOrder(int bar) const
{
    if (bar < 0 || size_t(bar) + 1 >= barStart.size())
        return {};
    return std::span<const SheetMusicItem>(layoutOrder).subspan(barStart[bar], barStart[bar + 1] - barStart[bar]);
}

Dynamics SheetMusicIndex::dynamics(int bar) const
{
    return bar >= 0 && size_t(bar) < dynamicsByBar.size() ? dynamicsByBar[bar] : Dynamics::normal;
}

bool SheetMusicIndex::inTripletSection(double noteTime) const
{
    // The marker's start is not tested, so a time before the first marker falls to that marker.
    // The flags go by list position, hence markerList and not sortedMarkers.
    for (size_t k = 0; k < markerList.size(); ++k)
        if (markerList[k].timestamp + markerList[k].duration > noteTime)
            return k < tuplets.size() && tuplets[k];
    return false;
}

std::optional<TimingAccuracy> SheetMusicIndex::judgement(int noteIndex) const
{
    const auto found = judgements.find(noteIndex);
    if (found == judgements.end())
        return std::nullopt;
    return found->second;
}

Dynamics SheetMusicIndex::calculateDynamics(std::span<const SheetMusicItem> items, bool jazzCourse)
{
    if (jazzCourse)
        return Dynamics::normal;
    // The first note of each position; the velocities of plain, accented and ghost notes say nothing.
    std::optional<int> previous;
    for (size_t i = 0; i < items.size(); ++i)
    {
        if (i > 0 && items[i].position == items[i - 1].position)
            continue;
        if (!items[i].midi)
            continue;
        const int v = items[i].midi->velocity;
        if (v == 50 || v == 75 || v == 100)
            continue;
        // The first change decides: 60, 100, 70 skips the 100 and gives a crescendo, whatever
        // follows.
        if (previous && v != *previous)
            return v > *previous ? Dynamics::crescendo : Dynamics::decrescendo;
        previous = v;
    }
    return Dynamics::normal;
}

std::vector<bool> SheetMusicIndex::calculateTupletSection(std::span<const Midi> markers, std::span<const SheetMusicItem> items,
    double lastBarStart)
{
    std::vector<bool> result;
    result.reserve(markers.size());
    for (size_t k = 0; k < markers.size(); ++k)
    {
        const double from = markers[k].timestamp;
        const double to = k + 1 < markers.size() ? markers[k + 1].timestamp : lastBarStart;
        int triplets = 0;
        int others = 0;
        for (const SheetMusicItem& item : items)
        {
            if (!item.midi || item.duration == 0.25 || item.midi->timestamp < from || item.midi->timestamp >= to)
                continue;
            if (0.0733 < item.duration && item.duration < 0.0933)
                ++triplets;
            else
                ++others;
        }
        // Four triplets against two others pass (4 > 3), three do not; a section with nothing
        // counted stays false.
        result.push_back(triplets > 1.5 * others);
    }
    return result;
}
