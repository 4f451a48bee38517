#include "HiHatPedalMapping.h"

int HiHatPedalMapping::map(int note, int pedalValue)
{
    if (pedalValue >= 0) {
        if (note != closedHiHat && note != openHiHat)
            return note;
        if (pedalValue > 80)
            return closedHiHat;
        return pedalValue >= 51 ? semiOpenHiHat : openHiHat;
    }
    // a sensor's pedal only opens a closed hi-hat; an open hit stays open
    if (note != closedHiHat)
        return note;
    if (pedalValue <= -119)
        return closedHiHat;
    return pedalValue <= -99 ? semiOpenHiHat : openHiHat;
}
