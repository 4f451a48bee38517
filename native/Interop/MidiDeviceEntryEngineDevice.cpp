/*
 * Presents a MIDI device entry through the engine's device interface by forwarding queries and
 * settings to it. Wrappers come from two static makers: one wraps a whole list, the other wraps a
 * bare pointer only after finding it among the connected devices. Both make new wrappers on each
 * call, so two wrappers of one device differ as pointers.
 */
#include "MidiDeviceEntryEngineDevice.h"

MidiDeviceEntryEngineDevice::MidiDeviceEntryEngineDevice(tambrix::MidiDeviceEntry::Ptr deviceEntry)
    : entry(std::move(deviceEntry))
{
    jassert(entry != nullptr);
}

EngineDeviceList MidiDeviceEntryEngineDevice::listOf(const tambrix::MidiDeviceEntry::List& entries)
{
    EngineDeviceList devices;
    // Space is reserved for the full list, but null entries are skipped, so the result can be
    // shorter: three entries with one null give two devices.
    devices.reserve(static_cast<size_t>(entries.size()));
    for (auto* entry : entries)
        if (entry != nullptr)
            devices.push_back(std::make_shared<MidiDeviceEntryEngineDevice>(entry));
    return devices;
}

std::shared_ptr<EngineDevice> MidiDeviceEntryEngineDevice::listed(const tambrix::MidiDeviceHandler& devices,
                                                                  const tambrix::MidiDeviceEntry* entry)
{
    if (entry == nullptr)
        return nullptr;
    // The given pointer is only compared, never dereferenced, so it may name an entry that no
    // longer exists. The wrapper is built from the matching list element and takes its own
    // reference.
    for (auto* listedEntry : devices.getConnectedMidiDevices())
        if (listedEntry == entry)
            return std::make_shared<MidiDeviceEntryEngineDevice>(listedEntry);
    return nullptr;
}

juce::String MidiDeviceEntryEngineDevice::getName() const { return entry->getName(); }

juce::String MidiDeviceEntryEngineDevice::getMacAddress() const { return entry->getMacAddress(); }

juce::String MidiDeviceEntryEngineDevice::getIdentifier() const { return entry->getIdentifier(); }

int MidiDeviceEntryEngineDevice::getBattery() const { return entry->getBattery(); }

bool MidiDeviceEntryEngineDevice::isFootSensor() const { return entry->getIsFootSensor(); }

juce::String MidiDeviceEntryEngineDevice::getFirmwareVersion() const { return entry->getFirmwareVersion(); }

juce::String MidiDeviceEntryEngineDevice::getHardwareVersion() const { return entry->getHardwareVersion(); }

void MidiDeviceEntryEngineDevice::setIsFootSensor(bool foot) { entry->setIsFootSensor(foot); }

void MidiDeviceEntryEngineDevice::commitSensorConfig() { entry->commitSensorConfig(); }

bool MidiDeviceEntryEngineDevice::addSecondGenerationListener(SecondGenerationListener*)
{
    // Every second-generation handler reports to the engine's listener from the moment the device
    // handler's factory made it, so there is nothing to add.
    return false;
}
