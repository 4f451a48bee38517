/*
 * Holds one constant table per kit and hands out copies, mirrored for left-handed players. Each
 * table lists 16 pads in reading order, so an entry's index is its pad number.
 */
#include "FingerDrummingLayout.h"

#include <algorithm>

namespace {

using Type = ColoredDrumKitItemType;
using Pad = FingerDrummingLayout::Pad;
// Keeps an empty pad's place in the table, so the pads after it keep their numbers.
constexpr Pad none = std::nullopt;

// The full kit of "Standard", which "Jazz" shares.
const std::vector<Pad> standardKit {
    Type::hiTom, Type::hiTom, Type::lowTom, Type::lowTom,
    Type::openHiHat, Type::closedHiHat, Type::closedHiHat, Type::lowFloorTom,
    Type::hiHatPedal, Type::snare, Type::snare, Type::lowFloorTom,
    Type::crash1, Type::kick, Type::kick, Type::ride,
};

// "Groove": hi-hat, snare and kick only.
const std::vector<Pad> grooveKit {
    none, none, none, none,
    Type::openHiHat, Type::closedHiHat, Type::closedHiHat, none,
    Type::hiHatPedal, Type::snare, Type::snare, none,
    none, Type::kick, Type::kick, none,
};

// "Rock", then "Metal".
const std::vector<Pad> rockKit {
    Type::crash1, Type::lowTom, none, Type::ride,
    Type::openHiHat, Type::closedHiHat, Type::closedHiHat, Type::hiFloorTom,
    Type::hiHatPedal, Type::snare, Type::snare, Type::lowFloorTom,
    none, Type::kick, Type::kick, Type::crash2,
};

// Differs from the rock kit in three pads: 1 is the high tom, 2 the low tom and 12 the china.
const std::vector<Pad> metalKit {
    Type::crash1, Type::hiTom, Type::lowTom, Type::ride,
    Type::openHiHat, Type::closedHiHat, Type::closedHiHat, Type::hiFloorTom,
    Type::hiHatPedal, Type::snare, Type::snare, Type::lowFloorTom,
    Type::china, Type::kick, Type::kick, Type::crash2,
};

} // namespace

std::vector<Pad> FingerDrummingLayout::getPads(int layout)
{
    switch (layout)
    {
    case 0:
    case 4:
        return standardKit;
    case 1:
        return grooveKit;
    case 2:
        return rockKit;
    case 3:
        return metalKit;
    // An unknown number gives an empty list, not 16 empty pads, so callers must check the size
    // before indexing.
    default:
        return {};
    }
}

std::vector<Pad> FingerDrummingLayout::getFingerDrummingPads(int layout, bool leftHanded)
{
    // This is a copy, so reversing it leaves the shared kit tables as they are.
    std::vector<Pad> pads = getPads(layout);
    // Rows start at 0, 4, 8 and 12, and an empty list skips the loop. In the standard kit the last
    // row becomes ride, kick, kick, crash1, so pad 12 changes from crash to ride.
    if (leftHanded)
        for (size_t row = 0; row + padsPerRow <= pads.size(); row += padsPerRow)
            std::reverse(pads.begin() + static_cast<std::ptrdiff_t>(row),
                pads.begin() + static_cast<std::ptrdiff_t>(row + padsPerRow));
    return pads;
}
