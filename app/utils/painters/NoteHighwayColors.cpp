#include "NoteHighwayColors.h"

#include "models/run/DrumLanes.h"

namespace NoteHighwayColors {

// The run's lane and colour table; the highway adds only the darker heads of hard notes.
int lane(int note) { return DrumLanes::lane(note); }

QColor noteColor(int note) { return DrumLanes::hitColor(note); }

QColor hardNoteColor(int note)
{
    switch (note)
    {
    case 49: return QColor::fromRgba(0xFF494980);
    case 42: case 46: case 146: return QColor::fromRgba(0xFF3D0066);
    case 44: return QColor::fromRgba(0xFFA66262);
    case 38: return QColor::fromRgba(0xFF004C80);
    case 36: return QColor::fromRgba(0xFF008000);
    case 50: return QColor::fromRgba(0xFFD3AA00);
    case 45: return QColor::fromRgba(0xFFD58000);
    case 41: return QColor::fromRgba(0xFF804B80);
    case 51: case 53: return QColor::fromRgba(0xFF00807B);
    default: return QColor::fromRgba(0x00FFFFFF);
    }
}

} // namespace NoteHighwayColors
