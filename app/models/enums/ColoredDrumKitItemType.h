#pragma once

// The drums a pad can carry, in the order the pads' tables and stored values use.
enum class ColoredDrumKitItemType
{
    crash1,
    closedHiHat,
    openHiHat,
    hiHatPedal,
    snare,
    kick,
    hiTom,
    lowTom,
    lowFloorTom,
    hiFloorTom,
    ride,
    china,
    crash2,
};

// The General MIDI note that sounds the drum.
constexpr int coloredDrumKitItemMidiNote(ColoredDrumKitItemType type)
{
    switch (type)
    {
    case ColoredDrumKitItemType::crash1: return 49;
    case ColoredDrumKitItemType::closedHiHat: return 42;
    case ColoredDrumKitItemType::openHiHat: return 46;
    case ColoredDrumKitItemType::hiHatPedal: return 44;
    case ColoredDrumKitItemType::snare: return 38;
    case ColoredDrumKitItemType::kick: return 36;
    case ColoredDrumKitItemType::hiTom: return 50;
    case ColoredDrumKitItemType::lowTom: return 45;
    case ColoredDrumKitItemType::lowFloorTom: return 41;
    case ColoredDrumKitItemType::hiFloorTom: return 43;
    case ColoredDrumKitItemType::ride: return 51;
    case ColoredDrumKitItemType::china: return 52;
    case ColoredDrumKitItemType::crash2: break;
    }
    return 57;
}
