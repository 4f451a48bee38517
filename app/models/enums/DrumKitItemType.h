#pragma once

// The kit items that the guided hit test and the on-screen kit tell apart by name.
enum class DrumKitItemType
{
    crash1,
    hiHat,
    snare,
    kick,
    hiTom,
    lowTom,
    lowFloorTom,
    ride,
};
