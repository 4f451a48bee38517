#pragma once

#include <juce_core/juce_core.h>

#include <array>

// One pad setting of a second-generation sensor system.
struct SecondGenerationPad
{
    int padIndex = 0;
    std::array<int, 4> notes{};  // normal, left gesture, right gesture, spare
    std::array<int, 3> leftHand{};
    std::array<int, 3> rightHand{};
    int yaw = 0;
    int pitch = 0;
    int radius = 0;
    int reserved = 0;
    bool enabled = false;
};

// One connected MIDI device as the drum-kit configurator sees it; the device handler's entries provide it.
class DrumKitSensor
{
public:
    virtual ~DrumKitSensor() = default;

    virtual bool isSecondGeneration() const = 0;
    virtual juce::String macAddress() const = 0;
    virtual bool isFootSensor() const = 0;

    // first generation: queued for the sensor's command thread
    virtual void sendPadConfig(juce::uint8 pad, int pitch, int yaw, juce::uint8 normalNote, juce::uint8 leftNote,
                               juce::uint8 rightNote, juce::uint8 spare, juce::uint8 pitchController,
                               juce::uint8 spare2, juce::uint8 padSlot, juce::uint32 colour,
                               const juce::String& name) = 0;
    virtual void sendPadRemove(juce::uint8 pad) = 0;
    virtual void commitSensorConfig() = 0;

    // second generation: one pad setting through the sensor's protocol handler
    virtual void setDrumKitPad(const SecondGenerationPad& pad) = 0;
};

// The devices connected now, in the device list's order.
class DrumKitSensorProvider
{
public:
    virtual ~DrumKitSensorProvider() = default;
    virtual std::vector<std::shared_ptr<DrumKitSensor>> connectedSensors() = 0;
};
