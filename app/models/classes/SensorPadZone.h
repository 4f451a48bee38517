#pragma once

#include <array>
#include <optional>

class SettingsStore;

// The zone of one sensor pad as the settings store holds it under "korvanta2_kit_" + pad number + a
// suffix. Nothing in the application writes these entries; a zone exists only where they were left.
struct SensorPadZone
{
    static constexpr int firstPad = 1;
    static constexpr int lastPad = 7;

    // Pad number, four MIDI notes, left x, y, z, right x, y, z, radius and flags, as the engine takes them.
    std::array<int, 13> values {};
    bool enabled = false;

    // The pad's zone, or none when its first MIDI note is not stored. Missing numbers read as 0, a missing
    // switch as off.
    static std::optional<SensorPadZone> read(const SettingsStore& settings, int pad);
};
