#pragma once

#include <juce_core/juce_core.h>

namespace tambrix::ble_midi {

// MIDI over Bluetooth LE.
inline constexpr const char* serviceUuid = "03B80E5A-EDE8-4B33-A751-6CE34EC4C700";
inline constexpr const char* characteristicUuid = "7772E5DB-3868-4112-A1A9-F2669D106BF3";

// A device entry's name is its MIDI port name, which starts with the peripheral's name and may carry a
// suffix; a nameless peripheral or one that lacks the MIDI service never matches.
inline bool peripheralMatches(const juce::String& entryName, const juce::String& peripheralName,
                              bool offersMidiService)
{
    return offersMidiService && peripheralName.isNotEmpty() && entryName.contains(peripheralName);
}

} // namespace tambrix::ble_midi
