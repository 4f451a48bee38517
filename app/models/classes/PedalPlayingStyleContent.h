#pragma once

#include "models/enums/PedalHeelPosition.h"
#include "models/enums/PedalPlayingStyle.h"

#include <QString>

#include <array>

class AppLocalizations;

// The names and tile pictures of the playing styles, and the foot sensors' detection preset for each playing style and heel position: three numbers the engine
// hands to the sensors unchanged.
class PedalPlayingStyleContent
{
public:
    static QString title(PedalPlayingStyle style, const AppLocalizations& texts);
    // The tile picture of a style ("assets/images/hardware/pedal-soft-selected.png" …).
    static QString tileImage(PedalPlayingStyle style, bool selected);

    static std::array<int, 3> getPreset(PedalPlayingStyle style, PedalHeelPosition heel)
    {
        if (heel == PedalHeelPosition::up)
        {
            switch (style)
            {
            case PedalPlayingStyle::soft: return { 22, 33, 30 };
            case PedalPlayingStyle::medium: return { 68, 102, 30 };
            case PedalPlayingStyle::hard: return { 130, 155, 30 };
            }
        }
        switch (style)
        {
        case PedalPlayingStyle::soft: return { 66, 34, 30 };
        case PedalPlayingStyle::medium: return { 121, 52, 30 };
        case PedalPlayingStyle::hard: break;
        }
        return { 153, 116, 30 };
    }
};
