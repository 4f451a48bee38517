#pragma once

#include "Configuration/DrumKitConfigurator.h"
#include "EngineDrumKitConfigurator.h"
#include "Sensor/MidiDeviceHandler.h"

// The drum-kit configurator as the facade drives it, writing into the device handler's connected sensors.
class DrumKitConfiguratorEngineAdapter : public EngineDrumKitConfigurator, private DrumKitSensorProvider
{
public:
    explicit DrumKitConfiguratorEngineAdapter(tambrix::MidiDeviceHandler& devices);

    void setupDrumKit(const juce::String& json, const juce::String& deviceAddress) override;

private:
    std::vector<std::shared_ptr<DrumKitSensor>> connectedSensors() override;

    tambrix::MidiDeviceHandler& devices;
    DrumKitConfigurator configurator { *this };
};
