#include "NoteHighwayColors.h"

namespace NoteHighwayColors {

// Interim until the run's lane table lands; only these two functions read it.
int lane(int note)
{
    switch (note)
    {
    case 42: case 44: case 46: case 146: return 1;
    case 37: case 38: return 2;
    case 36: return 3;
    case 50: return 4;
    case 45: return 5;
    case 41: return 6;
    case 51: case 53: return 7;
    default: return 0;
    }
}

QColor noteColor(int note)
{
    switch (note)
    {
    case 49: return QColor::fromRgba(0xFF7F7FDD);
    case 42: case 46: case 146: return QColor::fromRgba(0xFF7B00CC);
    case 44: return QColor::fromRgba(0xFFE58787);
    case 38: return QColor::fromRgba(0xFF007FD5);
    case 36: return QColor::fromRgba(0xFF00D900);
    case 50: return QColor::fromRgba(0xFFFFCE00);
    case 45: return QColor::fromRgba(0xFFFF9900);
    case 41: return QColor::fromRgba(0xFFDE83DE);
    case 51: case 53: return QColor::fromRgba(0xFF00D99F);
    default: return QColor::fromRgba(0x00FFFFFF);
    }
}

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
