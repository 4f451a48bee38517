#pragma once

#include <juce_core/juce_core.h>

// The drum-kit configurator as the facade drives it. The default does nothing.
class EngineDrumKitConfigurator
{
public:
    virtual ~EngineDrumKitConfigurator() = default;

    // An empty address means every connected sensor.
    virtual void setupDrumKit(const juce::String& /*json*/, const juce::String& /*deviceAddress*/) {}
};
