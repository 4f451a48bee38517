#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

namespace tambrix {

// The direct Bluetooth LE link of a second-generation device, which frames the marker and packed bytes
// itself. Used on the message thread only.
class DirectLink
{
public:
    virtual ~DirectLink() = default;
    virtual void sendMessage(const uint8_t* bytes, uint8_t length) = 0;
    // Connects to the peripheral that bears the given name.
    virtual void connectToPeripheral(const juce::String& name) = 0;
    virtual void disconnect() = 0;
};

} // namespace tambrix
