#pragma once

#include "EngineDevice.h"
#include "Sensor/MidiDeviceEntry.h"

// One device entry of the MIDI device handler as the facade and the message sender see it. Holds its own
// reference, so the entry stays alive while a copy of the list is read.
class MidiDeviceEntryEngineDevice : public EngineDevice
{
public:
    explicit MidiDeviceEntryEngineDevice(tambrix::MidiDeviceEntry::Ptr entry);

    static EngineDeviceList listOf(const tambrix::MidiDeviceEntry::List& entries);

    juce::String getName() const override;
    juce::String getMacAddress() const override;
    juce::String getIdentifier() const override;
    int getBattery() const override;
    bool isFootSensor() const override;
    juce::String getFirmwareVersion() const override;
    juce::String getHardwareVersion() const override;

    void setIsFootSensor(bool foot) override;
    void commitSensorConfig() override;

    bool addSecondGenerationListener(SecondGenerationListener* listener) override;

private:
    const tambrix::MidiDeviceEntry::Ptr entry;
};
