#pragma once

#include "Configuration/DrumKitSensor.h"
#include "Sensor/MidiDeviceEntry.h"

// One device entry of the MIDI device handler as the drum-kit configurator sees it: a first-generation
// sensor takes pad requests on its command thread, a second-generation system takes pad settings through
// its protocol handler.
class MidiDeviceEntryDrumKitSensor : public DrumKitSensor
{
public:
    explicit MidiDeviceEntryDrumKitSensor(tambrix::MidiDeviceEntry::Ptr entry);

    bool isSecondGeneration() const override;
    juce::String macAddress() const override;
    bool isFootSensor() const override;

    void sendPadConfig(juce::uint8 pad, int pitch, int yaw, juce::uint8 normalNote, juce::uint8 leftNote,
                       juce::uint8 rightNote, juce::uint8 spare, juce::uint8 pitchController, juce::uint8 spare2,
                       juce::uint8 padSlot, juce::uint32 colour, const juce::String& name) override;
    void sendPadRemove(juce::uint8 pad) override;
    void commitSensorConfig() override;

    void setDrumKitPad(const SecondGenerationPad& pad) override;

private:
    const tambrix::MidiDeviceEntry::Ptr entry;
};
