#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <vector>

class SecondGenerationListener;

// One opened MIDI device as the engine's facade and message sender see it: its status fields and the two
// sensor operations they call. Shared by counted references between the device list and its copies.
class EngineDevice
{
public:
    virtual ~EngineDevice() = default;

    virtual juce::String getName() const = 0;
    // Lower-case hexadecimal bytes joined by ":", empty until a first-generation sensor reported it.
    virtual juce::String getMacAddress() const = 0;
    virtual juce::String getIdentifier() const = 0;
    virtual int getBattery() const = 0;
    virtual bool isFootSensor() const = 0;
    virtual juce::String getFirmwareVersion() const = 0;
    virtual juce::String getHardwareVersion() const = 0;

    virtual void setIsFootSensor(bool foot) = 0;
    virtual void commitSensorConfig() = 0;

    // Registers the listener with the device's second-generation handler; false when it has none.
    virtual bool addSecondGenerationListener(SecondGenerationListener* listener) = 0;
};

using EngineDeviceList = std::vector<std::shared_ptr<EngineDevice>>;
