/*
 * Turns a song time in seconds into what a notation view needs: column layout, metre, beat
 * position, current bar and the phase of its beat. The entry point is at(), which expects a time
 * already moved ahead by viewTime() and signatures already passed through cleanSignatures(). It
 * stretches the elapsed seconds with scaledTime() so that a bar of any metre counts four beats,
 * then shifts the result when a practice loop begins in a column other than the first. The
 * functions keep no state between calls.
 */
#include "SheetMusicTimeline.h"

#include <algorithm>
#include <cmath>

SheetMusicTimeline::Columns SheetMusicTimeline::columnsFor(int width)
{
    // 88 equals the widget's two side margins of 32 plus its canvas inset of 12 on both sides. A
    // width of 1000 leaves 912, so b is 1.64 and two columns fit at scale 0.82; a width of 900
    // gives b = 1.46 and one column at full size.
    const int a = width - 88;
    const double b = a / 556.0;
    if (1.5 < b && b <= 2)
        return { .count = 2, .scale = b / 2 };
    return { .count = std::max(1, a / 536), .scale = std::min(b, 1.0) };
}

std::vector<TimeSignature> SheetMusicTimeline::cleanSignatures(std::span<const TimeSignature> signatures)
{
    std::vector<TimeSignature> cleaned;
    std::optional<TimeSignature> atStart;
    for (const TimeSignature& signature : signatures)
    {
        // scaledTime() divides by the numerator, so a zero must not get through.
        if (signature.numerator < 1 || signature.denominator < 1)
            continue;
        if (signature.time == 0)
            atStart = signature;
        else
            cleaned.push_back(signature);
    }
    if (atStart)
        cleaned.insert(cleaned.begin(), *atStart);
    if (cleaned.empty())
        cleaned.push_back({ .time = 0, .numerator = 4, .denominator = 4 });
    return cleaned;
}

double SheetMusicTimeline::round(double x, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(x * scale) / scale;
}

int SheetMusicTimeline::beatsPerBar(const TimeSignature& signature)
{
    // Integer division: 6/8 gives 2 beats, 7/8 also 2, and 2/8 gives 0, which the next line lifts
    // to 1.
    const int beats = signature.denominator == 8 ? signature.numerator / 3 : signature.numerator;
    return std::max(1, beats);
}

double SheetMusicTimeline::scaledTime(std::span<const TimeSignature> signatures, double until)
{
    double scaled = 0;
    for (size_t j = 0; j < signatures.size(); ++j)
    {
        const double from = signatures[j].time;
        if (!(from < until))
            continue;
        double to = until;
        if (j + 1 < signatures.size())
            to = std::min(until, signatures[j + 1].time);
        // A 3/4 bar of 1.5 s becomes 1.5 * 4 / 3 = 2 s, four beats at 120 bpm. The list must
        // ascend in time, or a stretch would count negative.
        scaled += (to - from) * signatures[j].denominator / signatures[j].numerator;
    }
    return scaled;
}

const TimeSignature& SheetMusicTimeline::signatureAt(std::span<const TimeSignature> signatures, double time)
{
    static const TimeSignature common;
    if (signatures.empty())
        return common;
    // A time before the first entry still gets the first signature. The result refers into the
    // caller's list and must not outlive it.
    const TimeSignature* found = &signatures.front();
    for (const TimeSignature& signature : signatures)
        if (signature.time <= time)
            found = &signature;
    return *found;
}

double SheetMusicTimeline::viewTime(const Song& song, double time)
{
    if (!song.secondsToBeats || !song.beatsToSeconds)
        return time;
    return song.beatsToSeconds(song.secondsToBeats(time) + 0.001);
}

SheetMusicTimeline::Position SheetMusicTimeline::at(const Song& song, double h)
{
    const auto toBeats = [&song](double seconds) { return song.secondsToBeats ? song.secondsToBeats(seconds) : seconds * 2; };
    const auto toSeconds = [&song](double beats) { return song.beatsToSeconds ? song.beatsToSeconds(beats) : beats / 2; };
    const std::span<const double> starts = song.barTimestamps;
    const int columns = std::max(1, song.columns);

    Position position;
    position.time = h;
    position.signature = signatureAt(song.signatures, h);
    position.beatPosition = toBeats(scaledTime(song.signatures, h));

    // The loop's first bar, counted in the bar ends after 0.
    std::optional<int> selected;
    if (song.section)
    {
        int k = 0;
        for (double start : starts)
        {
            // k numbers the bar that ends at this start; the start at 0 ends none. With starts 0,
            // 2, 4, 6 and a marker at 4, the start 6 is met at k = 2, the bar beginning at 4. The
            // 0.1 s keeps the marker's own bar start from passing as its end.
            if (!(start > 0))
                continue;
            if (start >= song.section->timestamp + 0.1)
            {
                selected = k;
                break;
            }
            ++k;
        }
        position.sectionSignature = signatureAt(song.signatures, song.section->timestamp);
        position.scaledSectionTime = scaledTime(song.signatures, song.section->timestamp);
    }
    position.selectedBar = selected.value_or(0);
    const int e = selected ? *selected % columns : 0;
    position.loopColumn = e;

    // The current bar and the phase of its beat.
    const auto firstStartAfter = [&starts](double time) -> int {
        for (size_t k = 0; k < starts.size(); ++k)
            if (round(starts[k], 5) > round(time, 5))
                return int(k);
        return -1;
    };
    // Past the last start the search returns -1, which makes this -2, and the pulse keeps its
    // default of 1.
    position.currentBar = firstStartAfter(h) - 1;
    const int bar = position.currentBar;
    if (bar >= 0)
    {
        const double barEnd = size_t(bar) + 1 < starts.size() ? starts[bar + 1] : song.songDuration;
        const int beats = beatsPerBar(position.signature);
        const double u = (barEnd - starts[bar]) / beats;
        std::optional<double> beatStart;
        // Finds the beat that contains h. In a bar from 4 to 6 s with four beats, h = 4.6 picks
        // 4.5, and the pulse is 2 * 0.1 / 0.5 - 1 = -0.6.
        for (int i = 0; i < beats && u > 0; ++i)
            if (starts[bar] + i * u > h - u)
            {
                beatStart = starts[bar] + i * u;
                break;
            }
        if (beatStart)
            position.beatPulse = 2 * (h - *beatStart) / u - 1;
    }

    position.paintedBar = position.currentBar;
    if (e > 0 && !starts.empty())
    {
        // Bar starts past the list: continued with the last bar's length (for the bar under the cursor) or
        // with the length of the bar before the loop's (for the column offset).
        const double lastLength = starts.size() >= 2 ? starts.back() - starts[starts.size() - 2] : 0;
        const auto startOf = [&starts](size_t k, double length) {
            return k < starts.size() ? starts[k] : starts.back() + double(k - (starts.size() - 1)) * length;
        };
        position.paintedBar = -2;
        for (size_t k = 0; k < starts.size(); ++k)
        {
            const double span = startOf(k + e, lastLength) - starts[k];
            if (round(h - span, 5) < round(starts[k], 5))
            {
                position.paintedBar = int(k) - 1;
                break;
            }
        }
        const size_t from = size_t(*selected);
        const double lengthBefore = from >= 1 && from < starts.size() ? starts[from] - starts[from - 1] : lastLength;
        const double offset = toSeconds(toBeats(startOf(from + e, lengthBefore)) - toBeats(startOf(from, lengthBefore)));
        // At 120 bpm in 4/4 with two columns, a loop on bar 3 (beat 12) sits in column 1 and its
        // offset is 2 s, or 4 beats. The shifted position 8 is the left edge of row 1.
        position.scaledColumnOffset = offset * position.sectionSignature.denominator / position.sectionSignature.numerator;
        position.shiftedPosition = position.beatPosition - toBeats(position.scaledColumnOffset);
    }
    else if (song.section)
        position.shiftedPosition = position.beatPosition;

    // Past the loop's end the view holds at the loop's start.
    if (song.section && selected && toBeats(h) > toBeats(song.section->end()) - 0.001)
    {
        // The positions are worked out again from the loop's start, while currentBar and beatPulse
        // stay those of h.
        position.holding = true;
        position.beatPosition = toBeats(position.scaledSectionTime);
        position.shiftedPosition = toBeats(position.scaledSectionTime - position.scaledColumnOffset);
        int atMarker = -1;
        for (size_t k = 0; k < starts.size(); ++k)
            if (std::abs(starts[k] - song.section->timestamp) < 0.01)
            {
                atMarker = int(k);
                break;
            }
        position.paintedBar = atMarker - e;
    }
    return position;
}
