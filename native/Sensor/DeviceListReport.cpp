/*
 * Turns the device list into the JSON report: build filters a copy of the list, then serialises
 * what is left, or returns nothing if no entry remains.
 */
#include "DeviceListReport.h"

namespace tambrix {

namespace {

bool isUnreadSensor(const MidiDeviceEntry& entry)
{
    // The space after the model text is part of the match: "KV1 A" counts as a sensor, "KV1" alone
    // does not.
    const auto trimmed = entry.getName().trimStart();
    return (trimmed.contains("KV1 ") || trimmed.contains("KV2 ")) && entry.getHardwareVersion().isEmpty();
}

} // namespace

MidiDeviceEntry::List DeviceListReport::filter(const MidiDeviceEntry::List& entries)
{
    // The removal works on a copy of the list, so the caller's list keeps all its entries.
    MidiDeviceEntry::List filtered(entries);
    for (int i = 0; i < filtered.size(); ++i)
    {
        const auto& entry = *filtered.getUnchecked(i);
        if (entry.getName() == "Network Session 1" || isUnreadSensor(entry))
        {
            filtered.remove(i);
            // Given the network port followed by an unread sensor, only the port is removed and
            // the sensor stays in the report.
            break;
        }
    }
    return filtered;
}

juce::String DeviceListReport::toJson(const MidiDeviceEntry::List& entries)
{
    auto* devices = new juce::DynamicObject();
    for (int i = 0; i < entries.size(); ++i)
    {
        const auto& entry = *entries.getUnchecked(i);
        auto* device = new juce::DynamicObject();
        device->setProperty("name", entry.getName());
        device->setProperty("uuid", entry.getMacAddress());
        device->setProperty("identifier", entry.getIdentifier());
        device->setProperty("battery", entry.getBattery());
        device->setProperty("placement", entry.getIsFootSensor());
        device->setProperty("firmware", entry.getFirmwareVersion());
        device->setProperty("hardware", entry.getHardwareVersion());
        // The var takes a counted reference to the object, so nothing here deletes it.
        devices->setProperty(juce::String(i), juce::var(device));
    }
    return juce::JSON::toString(juce::var(devices));
}

std::optional<juce::String> DeviceListReport::build(const MidiDeviceEntry::List& entries)
{
    const auto filtered = filter(entries);
    if (filtered.isEmpty())
        return std::nullopt;
    return toJson(filtered);
}

} // namespace tambrix
