#pragma once

#include <QString>

class AppLocalizations;

// One note of a song's MIDI file as the engine reports it. Two notes are the same note when their index is.
//
// Note numbers of 29 and below are section markers, higher numbers expected drum notes. Markers 1 to 24 come
// in threes per section kind (start, groove, fills); 25 is a transition, 29 a ritardando.
struct Midi
{
    int index = 0;
    double timestamp = 0; // seconds from the song start
    double duration = 0;  // for a marker: the length of its section
    int note = 0;
    int velocity = 0;

    bool operator==(const Midi& other) const { return index == other.index; }

    static constexpr int lastMarkerNote = 29;
    static constexpr int transitionNote = 25;
    static constexpr int ritardandoNote = 29;

    bool isDrumNote() const { return note > lastMarkerNote; }
    bool isMarker() const { return note <= lastMarkerNote; }
    // 1, 4, 7, … 22 and 28: a marker that opens a section (not a groove or fills marker, not a transition).
    bool isSectionStart() const;
    double end() const { return timestamp + duration; }

    // The marker's section name from the catalogue; the empty text for any number that names no section.
    QString noteName(const AppLocalizations& texts) const;
    QString noteName() const;
    // The jazz courses call the chorus "A" and the bridge "B".
    QString noteNameJazz(const AppLocalizations& texts) const;
    QString noteNameJazz() const;
    // The start time in whole minutes and seconds, "01:15".
    QString timeStampFormatted() const;
    // Without the jazz flag: "A" advanced by the index (the position of this marker's note number among the
    // song's distinct section note numbers); with it, the jazz letter of the marker's note.
    QString getSectionLetter(int index, bool jazz) const;

    QString debugText() const;
};
