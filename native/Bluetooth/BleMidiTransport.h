#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

namespace tambrix {

// The Bluetooth LE side of a direct link: finds and connects the peripheral, then writes packets to its MIDI
// characteristic without response. Message thread only.
class BleMidiTransport
{
public:
    virtual ~BleMidiTransport() = default;
    // Connects to an already known peripheral that offers the MIDI service and whose name occurs within
    // `entryName`.
    virtual void connectToPeripheral(const juce::String& entryName) = 0;
    virtual void disconnect() = 0;
    // False when there is no characteristic to write to (yet); the packet is lost.
    virtual bool writePacket(const std::vector<uint8_t>& packet) = 0;
};

} // namespace tambrix
