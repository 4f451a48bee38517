#pragma once

#include "models/enums/ColoredDrumKitItemType.h"

#include <optional>
#include <vector>

// Which drum lies on each of the 16 finger pads for a kit. Pads are numbered row by row, four to a row
// (row 0 holds pads 0 to 3); an empty pad carries no drum.
class FingerDrummingLayout
{
public:
    using Pad = std::optional<ColoredDrumKitItemType>;

    static constexpr int padCount = 16;
    static constexpr int padsPerRow = 4;

    // The pads of a layout number (the kit's position in the kit list): 16 pads for layouts 0 to 4, none
    // for any other number.
    static std::vector<Pad> getPads(int layout);

    // The layout's pads as the learner sees them: a left-handed kit has each row reversed. The keys are
    // not mirrored, so on a left-handed kit the drums move under the keys.
    static std::vector<Pad> getFingerDrummingPads(int layout, bool leftHanded);
};
