#pragma once

#include "Midi.h"

#include <QString>

#include <vector>

class AppLocalizations;

// The marked sections of a song, read from its marker notes, and the scrubbers' arithmetic over them.
namespace SongSections {

// The letter of each marker of the list, in list order: with the jazz flag the fixed letter of its note,
// otherwise "A" for the first distinct note, "B" for the second and so on, so repeats share a letter.
std::vector<QString> letters(const std::vector<Midi>& markers, bool jazz);
// The section starts, by start time (equal times keep song order).
std::vector<Midi> sections(const std::vector<Midi>& notes);
// The transition markers, in song order.
std::vector<Midi> transitions(const std::vector<Midi>& notes);
// Ritardandos and the markers that open a section (not grooves or fills), in song order.
std::vector<Midi> sectionMidiNotes(const std::vector<Midi>& notes);
// The letter of a section start, "A" for the first distinct kind, a space and its name; a transition,
// groove or fills marker by its name alone.
QString label(const std::vector<Midi>& notes, const Midi& marker, const AppLocalizations& texts);
// The start of the section under `fraction` of the song's marked length; 0 when none holds it.
double timestampForValue(const std::vector<Midi>& notes, double fraction);
// The big scrubber's first scroll offset, reckoned with 280 points a section and 400 of margin.
double bigScrubberPosition(const std::vector<Midi>& notes, double seconds, double width);

} // namespace SongSections
