#pragma once

#include "EngineDevice.h"
#include "Sensor/MidiDeviceHandler.h"

// One device entry of the MIDI device handler as the facade and the message sender see it. Holds its own
// reference, so the entry stays alive while a copy of the list is read.
class MidiDeviceEntryEngineDevice : public EngineDevice
{
public:
    explicit MidiDeviceEntryEngineDevice(tambrix::MidiDeviceEntry::Ptr entry);

    static EngineDeviceList listOf(const tambrix::MidiDeviceEntry::List& entries);
    // The face of an entry that an event names by a bare pointer, while the handler still lists it;
    // null otherwise, so a report of a device that has gone names none.
    static std::shared_ptr<EngineDevice> listed(const tambrix::MidiDeviceHandler& devices,
                                                const tambrix::MidiDeviceEntry* entry);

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
