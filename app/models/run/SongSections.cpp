/*
 * Picks the marker notes out of a song and derives section letters, labels and scrubber positions
 * from them. The label and both scrubber calculations rebuild the time-ordered section list on
 * every call, so they keep no state and accept notes in any order.
 */
#include "SongSections.h"

#include <algorithm>
#include <cmath>

namespace SongSections {

std::vector<Midi> sections(const std::vector<Midi>& notes)
{
    std::vector<Midi> found;
    for (const Midi& note : notes)
        if (note.isSectionStart())
            found.push_back(note);
    std::stable_sort(found.begin(), found.end(), [](const Midi& a, const Midi& b) { return a.timestamp < b.timestamp; });
    return found;
}

std::vector<QString> letters(const std::vector<Midi>& markers, bool jazz)
{
    // The distinct marker notes in order of first appearance; the place in this list chooses the
    // letter. Notes 1, 4, 1 give places 0, 1, 0.
    std::vector<int> kinds;
    std::vector<QString> found;
    for (const Midi& marker : markers)
    {
        auto kind = std::find(kinds.begin(), kinds.end(), marker.note);
        if (kind == kinds.end())
            kind = kinds.insert(kinds.end(), marker.note);
        // insert returned an iterator into the possibly reallocated list, so the subtraction is
        // valid for a new kind as well.
        found.push_back(marker.getSectionLetter(int(kind - kinds.begin()), jazz));
    }
    return found;
}

std::vector<Midi> transitions(const std::vector<Midi>& notes)
{
    std::vector<Midi> found;
    for (const Midi& note : notes)
        if (note.note == Midi::transitionNote)
            found.push_back(note);
    return found;
}

std::vector<Midi> sectionMidiNotes(const std::vector<Midi>& notes)
{
    std::vector<Midi> found;
    for (const Midi& note : notes)
    {
        // Up to 24, every third number from 1 opens a section: 1, 4, 7 and so on to 22. Numbers
        // below 1 need their own test, as 0 would give a remainder of -1.
        const bool opensSection = note.note <= 24 && (note.note < 1 || (note.note - 1) % 3 == 0);
        if (note.note == Midi::ritardandoNote || opensSection)
            found.push_back(note);
    }
    return found;
}

QString label(const std::vector<Midi>& notes, const Midi& marker, const AppLocalizations& texts)
{
    if (marker.note == Midi::transitionNote || !marker.isSectionStart())
        return marker.noteName(texts);
    std::vector<int> kinds;
    for (const Midi& section : sections(notes))
    {
        if (std::find(kinds.begin(), kinds.end(), section.note) == kinds.end())
            kinds.push_back(section.note);
        // Stopping at the marker itself is enough, since later sections can only add kinds behind
        // its own.
        if (section.index == marker.index)
            break;
    }
    const auto position = std::find(kinds.begin(), kinds.end(), marker.note) - kinds.begin();
    return marker.getSectionLetter(int(position), false) + QLatin1Char(' ') + marker.noteName(texts);
}

double timestampForValue(const std::vector<Midi>& notes, double fraction)
{
    const std::vector<Midi> starts = sections(notes);
    if (starts.empty())
        return 0;
    // The marked length runs to the end of the section that starts last. With sections 0 to 10 and
    // 10 to 30, a fraction of 0.5 gives 15, so the result is 10.
    const double target = starts.back().end() * fraction;
    for (const Midi& section : starts)
        if (section.timestamp < target && target < section.end())
            return section.timestamp;
    return 0;
}

namespace {

double truncatedToHundredths(double value)
{
    return std::trunc(value * 100) / 100;
}

} // namespace

double bigScrubberPosition(const std::vector<Midi>& notes, double seconds, double width)
{
    constexpr double sectionWidth = 280;
    constexpr double margin = 400;
    const std::vector<Midi> starts = sections(notes);
    // The time and the section bounds are cut to hundredths alike, so they compare on the same
    // grid: 12.349 becomes 12.34.
    const double here = truncatedToHundredths(seconds);
    for (size_t k = 0; k < starts.size(); ++k)
    {
        const double start = truncatedToHundredths(starts[k].timestamp);
        const double end = truncatedToHundredths(starts[k].end());
        if (start <= here && here < end)
        {
            // The test above guarantees end > start, so this never divides by zero.
            const double into = (here - start) / (end - start) * sectionWidth;
            if (k == 0)
                return into;
            // The first argument caps the offset near the end of the song. With five sections,
            // width 400 and the time halfway through the third, the second gives 560 - 80 + 140 -
            // 200 = 420, below the cap of 840.
            return std::min((double(starts.size()) - 2) * sectionWidth + margin - width,
                double(k) * sectionWidth - 80 + into - width / 2);
        }
    }
    return 0;
}

} // namespace SongSections
