#pragma once

#include "models/enums/Dynamics.h"
#include "models/run/SheetMusicItem.h"
#include "models/run/TimeSignature.h"

#include <QPainter>

#include <optional>
#include <span>
#include <vector>

class SheetMusicIndex;
struct SheetMusicShading;

// Draws the notes and rests of one bar: heads with their marks, stems, flags and beams, rests, dots, flams
// and the tuplet numbers and brackets of each beat. Made fresh for every bar; only the open hi-hat mark
// carries from bar to bar, through the flag the frame painter owns.
class SheetMusicBarPainter
{
public:
    struct Bar
    {
        std::span<const SheetMusicItem> items; // by position, the lowest drum first at one position
        TimeSignature signature;
        Dynamics dynamics = Dynamics::normal;
        double barX = 0;
        double rowY = 0;
        bool judged = true;          // false for the faded repeat of a loop's first bar
        bool sectionTriplet = false; // the section of the bar's first note is a triplet section
    };

    SheetMusicBarPainter(QPainter& painter, const SheetMusicIndex& index, const SheetMusicShading& shading, bool& openHiHatShown);

    void draw(const Bar& bar);

    // Notes of the bar at exactly the item's position, the top drum first.
    static std::vector<size_t> calculateSimultaneousItems(size_t item, std::span<const SheetMusicItem> items);
    // Notes of the bar in the item's beat, the top drum first (ties keep the bar's order).
    static std::vector<size_t> calculateSimultaneousBeatItems(size_t item, std::span<const SheetMusicItem> items);
    // The x shift of the item's head: the chord's first head moves right beside a second below it.
    static double calculateNoteOverlap(size_t item, std::span<const SheetMusicItem> items, const std::vector<size_t>& chord);

private:
    // Per-beat slots are sized by the numerator; beats past them read as empty and are not written.
    bool tripletBeat(int beat) const;
    void setTripletBeat(int beat);
    double tripletWeightOf(int beat) const;
    void addTripletWeight(int beat, double weight);
    int halfBeatBeamsOf(int slot) const;
    void addHalfBeatBeam(int slot);

    void drawRest(const SheetMusicItem& item, double x);
    void drawNote(size_t index, double x);
    void drawBeamsAndStem(size_t index, double x, double top, double bottom, const std::vector<size_t>& chord, const QBrush& shader);
    void drawStems(const SheetMusicItem& item, double x, double top, double bottom, bool chord, bool extended, const QBrush& shader);
    void drawTupletMarks();
    double xs(double x, double span) const;
    bool inTripletSection(const SheetMusicItem& item) const;

    QPainter& painter;
    const SheetMusicIndex& index;
    const SheetMusicShading& shading;
    bool& openHiHatShown;
    Bar bar;

    double advance = 0;
    bool beamOpen = false;
    std::optional<int> beamBeat;
    std::optional<int> sixteenthBeamBeat;
    std::optional<int> thirtySecondBeamBeat;
    std::vector<bool> tripletBeats;
    std::vector<double> tripletWeight;
    std::vector<int> halfBeatBeams;
};
