#pragma once

#include "models/enums/Dynamics.h"
#include "models/enums/TimingAccuracy.h"
#include "models/run/Midi.h"
#include "models/run/NoteHit.h"
#include "models/run/SheetMusicItem.h"

#include <span>
#include <unordered_map>
#include <vector>

// What the notation painter looks up on every frame, kept by the view per layout so that no frame walks all
// items or hits: each bar's items in drawing order, each bar's dynamics mark, the section markers with their
// triplet flags, and the newest valid judgement of each song note.
class SheetMusicIndex
{
public:
    struct Layout
    {
        std::span<const SheetMusicItem> items;
        // Bar start times in seconds, beginning with 0.
        std::span<const double> barTimestamps;
        // The song's section markers in list order.
        std::span<const Midi> sectionMarkers;
        bool jazzCourse = false;
    };

    // Rebuilds the layout's indexes (and forgets the hits).
    void rebuild(const Layout& layout);
    // Takes the hits the run added since the last call; a shorter list is read again from the start.
    void updateHits(std::span<const NoteHit> hits);

    // The bar's items by position, the lowest drum first at one position.
    std::span<const SheetMusicItem> barItems(int bar) const;
    // The bar's items in the layout's order.
    std::span<const SheetMusicItem> barItemsInLayoutOrder(int bar) const;
    Dynamics dynamics(int bar) const;
    int barCount() const { return int(dynamicsByBar.size()); }

    // Markers sorted by time, then note number (for the section labels).
    const std::vector<Midi>& markersByTime() const { return sortedMarkers; }
    const std::vector<Midi>& markers() const { return markerList; }
    // Per marker (list order): whether its section is mostly eighth-note triplets.
    const std::vector<bool>& tupletSections() const { return tuplets; }
    // Whether the section a note at this time belongs to is a triplet section.
    bool inTripletSection(double noteTime) const;

    // The newest hit judged against the note (by song index) outside a replayed stretch.
    std::optional<TimingAccuracy> judgement(int noteIndex) const;
    size_t hitCount() const { return hitsRead; }

    static Dynamics calculateDynamics(std::span<const SheetMusicItem> barItemsInOrder, bool jazzCourse);
    static std::vector<bool> calculateTupletSection(std::span<const Midi> markers, std::span<const SheetMusicItem> items,
        double lastBarStart);

private:
    std::vector<SheetMusicItem> drawingOrder;
    std::vector<SheetMusicItem> layoutOrder;
    std::vector<size_t> barStart; // bar k's items are [barStart[k], barStart[k + 1])
    std::vector<Dynamics> dynamicsByBar;
    std::vector<Midi> markerList;
    std::vector<Midi> sortedMarkers;
    std::vector<bool> tuplets;
    std::unordered_map<int, TimingAccuracy> judgements;
    size_t hitsRead = 0;
};
