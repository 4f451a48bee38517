/*
 * Turns the view's size and the position in beats into the highway's measures, and holds the
 * arithmetic for placing, timing and fading what is drawn on it. The rules keep no state and
 * depend only on their arguments. Those that can find nothing to draw return an empty optional.
 */
#include "NoteHighwayGeometry.h"

#include <algorithm>
#include <cmath>

NoteHighwayGeometry NoteHighwayGeometry::of(QSizeF size, double displayBeats)
{
    NoteHighwayGeometry g;
    g.width = size.width();
    g.height = size.height();
    g.left = g.width / 2 - bandWidth / 2;
    // At a height of 1000 this is 835, which makes a beat 208.75 long and leaves 165 for the fade.
    g.beatLength = 0.85 * g.height - 0.015 * g.height;
    g.pixelsPerBeat = g.beatLength / 4;
    g.fadeLength = g.height - g.beatLength;
    g.hitLine = g.height / 4;
    g.scroll = displayBeats * g.pixelsPerBeat;
    return g;
}

// std::clamp needs the hit line not to lie beyond the far end.
double NoteHighwayGeometry::clampY(double y) const { return std::clamp(y, hitLine, farEnd()); }

int NoteHighwayGeometry::fadeAlpha(double clampedY) const
{
    if (fadeLength <= 0)
        return 255;
    // Full until one fade length before the far end, then falling to 0 there; halfway it is 127.
    // Expects a clamped y, as one past the end would give a negative alpha.
    return static_cast<int>(255 * std::min(1.0, (farEnd() - clampedY) / fadeLength));
}

namespace NoteHighwayRules {

double timestampToY(double pixelsPerBeat, double scroll, double hitLine, double beats)
{
    // A beat equal to the displayed one cancels the scroll and lands on the hit line.
    return beats * pixelsPerBeat - scroll + hitLine;
}

TimeWindow visibleWindow(std::optional<Section> section, bool rewinding, double songTime, double bpmAtSongTime)
{
    if (section)
        return { section->start, section->end(), false, false };
    if (rewinding)
        return { 0, 0, true, true };
    // One second back and six beats ahead: at 120 bpm, three seconds.
    return { songTime - 1, songTime + 6 * 60 / bpmAtSongTime, true, false };
}

double loopTime(double t, Section section, double bpmAtStart, double bpmAtEnd)
{
    // Keeps the distance in beats: in a section from 10 to 18, a time of 12 at 120 bpm is four
    // beats in, which take four seconds at 60 bpm, so it returns 22.
    return section.end() + (t - section.start) * bpmAtStart / bpmAtEnd;
}

// Compared with 0 because -3 % 2 is -1 in C++.
bool isOddBlock(long long k) { return k % 2 != 0; }

long long blockIndex(double scroll, double blockLength, int p)
{
    // With a scroll of 250 and blocks of 100, p = 0 gives 2 and p = 1 gives 3.
    return static_cast<long long>(std::ceil(scroll / blockLength + p - 1));
}

int countInAlpha(double songTime, double displayTime, double bpm, int beatUnit)
{
    const double beat = 60 / bpm * (beatUnit == 8 ? 1.5 : 1);
    const double remainder = std::fmod(songTime - displayTime, beat);
    // A beat of zero length makes fmod return NaN, which must not reach the integer cast.
    if (!std::isfinite(remainder))
        return 0;
    // The remainder is in seconds, and the mask wraps it into a byte: 1.2 gives 306, which becomes
    // 50.
    return static_cast<int>(static_cast<long long>(255 * remainder) & 0xFF);
}

int beatUnitOf(std::optional<int> firstDenominator)
{
    if (!firstDenominator || *firstDenominator < 1 || *firstDenominator > 64)
        return 4;
    return *firstDenominator;
}

bool stopAtNote(std::optional<bool> waitForNote, bool tutorial, bool challenging)
{
    if (waitForNote)
        return *waitForNote;
    return tutorial && !challenging;
}

std::optional<TimeSpan> lineTimes(double start, double end, double shift, double sectionStart, double sectionEnd)
{
    const double from = std::max(start + shift, sectionStart + shift);
    const double to = std::min(end + shift, sectionEnd + shift);
    // Written as a negation so that a NaN limit is refused along with an empty span. A line from 8
    // to 12 in a section from 10 to 20, shifted by 10, gives 20 to 22.
    if (!(from < to))
        return std::nullopt;
    return TimeSpan { from, to };
}

std::optional<ClampedSpan> clampedLineSpan(const NoteHighwayGeometry& geometry, double countInOffset, double y1,
    double y2)
{
    if (!std::isfinite(y1) || !std::isfinite(y2))
        return std::nullopt;
    const double lo = geometry.hitLine + countInOffset;
    // A large count-in offset can push lo past the far end; raising hi keeps the clamps valid, and
    // the span is then dropped below.
    const double hi = std::max(lo, geometry.farEnd());
    const double nearY = std::clamp(y1, lo, hi);
    const double farY = std::clamp(y2, lo, hi);
    if (farY <= lo || nearY >= geometry.farEnd())
        return std::nullopt;
    const double fade = geometry.fadeLength > 0 ? std::clamp((geometry.farEnd() - nearY) / geometry.fadeLength, 0.0, 1.0) : 1.0;
    return ClampedSpan { nearY, farY, static_cast<int>(255 * fade) };
}

} // namespace NoteHighwayRules
