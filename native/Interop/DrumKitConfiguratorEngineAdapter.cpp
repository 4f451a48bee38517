/*
 * Joins the configurator to the device handler by acting as its sensor provider: setupDrumKit
 * passes straight through, and a run calls back into connectedSensors.
 */
#include "DrumKitConfiguratorEngineAdapter.h"

#include "MidiDeviceEntryDrumKitSensor.h"

DrumKitConfiguratorEngineAdapter::DrumKitConfiguratorEngineAdapter(tambrix::MidiDeviceHandler& deviceHandler)
    : devices(deviceHandler)
{
}

void DrumKitConfiguratorEngineAdapter::setupDrumKit(const juce::String& json, const juce::String& deviceAddress)
{
    configurator.setupDrumKit(json, deviceAddress);
}

// Builds new wrappers on every call, in the handler's order, leaving out null entries.
std::vector<std::shared_ptr<DrumKitSensor>> DrumKitConfiguratorEngineAdapter::connectedSensors()
{
    std::vector<std::shared_ptr<DrumKitSensor>> sensors;
    for (auto* entry : devices.getConnectedMidiDevices())
        if (entry != nullptr)
            sensors.push_back(std::make_shared<MidiDeviceEntryDrumKitSensor>(entry));
    return sensors;
}
