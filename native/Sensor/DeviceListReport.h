#pragma once

#include "Sensor/MidiDeviceEntry.h"

#include <juce_core/juce_core.h>

#include <optional>

namespace tambrix {

// The device list as the application receives it ("handleAvailableMidiDevicesUpdated"): one object keyed
// "0", "1", … in list order, each device with "name", "uuid" (its MAC address text), "identifier",
// "battery", "placement" (true for a foot sensor), "firmware" and "hardware".
class DeviceListReport
{
public:
    // Leaves out the first entry that is the network session port or a sensor whose status has not been
    // read yet (its hardware version is still empty); later entries are not examined.
    static MidiDeviceEntry::List filter(const MidiDeviceEntry::List& entries);

    static juce::String toJson(const MidiDeviceEntry::List& entries);

    // The JSON of the filtered list, or nothing when the filtered list is empty (the application is then
    // told "handleAvailableMidiDevicesEmpty").
    static std::optional<juce::String> build(const MidiDeviceEntry::List& entries);
};

} // namespace tambrix
