#pragma once

#include <QSizeF>

#include <optional>

// The flat coordinates of one highway frame: x across the band, y along it, growing away from the player.
// Everything derives from the painted size and the scroll of the display time.
struct NoteHighwayGeometry
{
    static constexpr double bandWidth = 355;
    static constexpr double laneCount = 8;
    static constexpr double laneWidth = bandWidth / laneCount; // 44.375
    static constexpr double noteWidth = 22.1875;
    static constexpr double noteHeight = 19.1875;

    double width = 0;         // W
    double height = 0;        // H
    double left = 0;          // L, the band's left edge
    double beatLength = 0;    // B, one bar of four beats
    double pixelsPerBeat = 0; // P
    double fadeLength = 0;    // F, the stretch before the far end over which things fade out
    double hitLine = 0;       // Y0
    double scroll = 0;        // S, the display time in pixels

    static NoteHighwayGeometry of(QSizeF size, double displayBeats);

    double farEnd() const { return hitLine + height; }
    double laneCentre(int lane) const { return left + laneWidth * (lane + 0.5); }
    double bandCentre() const { return left + bandWidth / 2; }
    // The y of a song time already converted to beats.
    double yOfBeats(double beats) const { return beats * pixelsPerBeat - scroll + hitLine; }
    // Limited to [hit line, far end].
    double clampY(double y) const;
    // 255 except over the last F before the far end, where it falls to 0; c is a clamped y.
    int fadeAlpha(double clampedY) const;
};

// The pure rules of a highway frame, kept apart from the painting so each can be checked on its own.
namespace NoteHighwayRules {

// y of a song time: beats(t) × P − S + Y0.
double timestampToY(double pixelsPerBeat, double scroll, double hitLine, double beats);

// Which song times are drawn: [from, to] with the upper end open or closed.
struct TimeWindow
{
    double from = 0;
    double to = 0;
    bool includesEnd = true;
    bool everything = false;

    bool contains(double t) const { return everything || (t >= from && (includesEnd ? t <= to : t < to)); }
};

struct Section
{
    double start = 0;
    double duration = 0;
    double end() const { return start + duration; }
};

// The looped section when there is one, every note while rewinding, else one second behind to six beats
// ahead of the song position.
TimeWindow visibleWindow(std::optional<Section> section, bool rewinding, double songTime, double bpmAtSongTime);

// Where a looped note shows for the next pass: after the section's end, stretched by the tempo change across
// the loop boundary.
double loopTime(double t, Section section, double bpmAtStart, double bpmAtEnd);

// Beat blocks alternate by the parity of their index, also for indices before the song's start.
bool isOddBlock(long long k);
// The index of the p-th block counted from the hit line: ceil(S / s + p − 1).
long long blockIndex(double scroll, double blockLength, int p);

// The count-in picture's alpha: the low eight bits of 255 × the remainder (sign of the dividend) of the
// count-in lead by one count-in beat.
int countInAlpha(double songTime, double displayTime, double bpm, int beatUnit);

// The song's beat unit: the first time signature's denominator, 4 without one or for a denominator outside
// 1..64.
int beatUnitOf(std::optional<int> firstDenominator);

// Whether the run waits at each note: the guided practice's own flag when it has one, else tutorial runs
// below the challenging level.
bool stopAtNote(std::optional<bool> waitForNote, bool tutorial, bool challenging);

// The times an open hi-hat line spans in one pass: its own times shifted by the pass, cut to the section
// (without one the bounds are ±infinity); none when nothing is left.
struct TimeSpan
{
    double from = 0;
    double to = 0;
};
std::optional<TimeSpan> lineTimes(double start, double end, double shift, double sectionStart, double sectionEnd);

// The stretch of such a line along its lane, limited to the drawn band [Y0 + C, Y0 + H], with the alpha it
// fades to at its far end: it fades only when its near end already lies within F of the far end.
struct ClampedSpan
{
    double nearY = 0; // E
    double farY = 0;  // D
    int farAlpha = 0;
};
std::optional<ClampedSpan> clampedLineSpan(const NoteHighwayGeometry& geometry, double countInOffset, double y1,
    double y2);

} // namespace NoteHighwayRules
