#pragma once

#include <QColor>

// The lanes and colours the highway draws a MIDI note number with.
namespace NoteHighwayColors {

// Lane 0 to 7 and the note colour, as judging stores them in each hit.
int lane(int note);
QColor noteColor(int note);
// The darker head of a hard note (velocity 111 or more).
QColor hardNoteColor(int note);

// Greys of a played note and of a completed chord.
inline const QColor playedInner { 0xFFEBEBEB };
inline const QColor playedOuter { 0xFFC9C9C9 };
inline const QColor hardInner { 0xFFAAAAAA };
inline const QColor missRed { 0xFFFF1744 };
inline const QColor openHiHat { 0xFF7B00CC };

} // namespace NoteHighwayColors
