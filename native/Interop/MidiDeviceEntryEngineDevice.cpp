#include "MidiDeviceEntryEngineDevice.h"

MidiDeviceEntryEngineDevice::MidiDeviceEntryEngineDevice(tambrix::MidiDeviceEntry::Ptr deviceEntry)
    : entry(std::move(deviceEntry))
{
    jassert(entry != nullptr);
}

EngineDeviceList MidiDeviceEntryEngineDevice::listOf(const tambrix::MidiDeviceEntry::List& entries)
{
    EngineDeviceList devices;
    devices.reserve(static_cast<size_t>(entries.size()));
    for (auto* entry : entries)
        if (entry != nullptr)
            devices.push_back(std::make_shared<MidiDeviceEntryEngineDevice>(entry));
    return devices;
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
    // The second-generation handler of an entry takes no listener of its own: it reports to the listener
    // its factory gave it when the entry was made (the device handler's adapter hands the sender to it).
    return false;
}
