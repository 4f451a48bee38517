#pragma once

#include "Bluetooth/BleMidiPacketiser.h"
#include "Bluetooth/BleMidiTransport.h"
#include "Sensor/DirectLink.h"

#include <functional>
#include <memory>
#include <vector>

namespace tambrix {

class MidiDeviceEntry;

// The direct Bluetooth LE link of one second-generation device entry: each message leaves as MIDI over
// Bluetooth LE packets, one write every millisecond. A new message given while one is still going out
// replaces the rest of it. Message thread only.
class BleMidiLink final : public DirectLink
{
public:
    static constexpr int packetSpacingMs = 1;

    using Scheduler = std::function<void(int ms, std::function<void()>)>;

    BleMidiLink(std::unique_ptr<BleMidiTransport> transport, Scheduler callAfterDelay);
    ~BleMidiLink() override;

    // The link over the machine's Bluetooth adapter, paced by the message thread's timers: what the device
    // handler's direct-link factory returns.
    static std::unique_ptr<DirectLink> createForEntry(MidiDeviceEntry& entry);

    void sendMessage(const uint8_t* bytes, uint8_t length) override;
    void connectToPeripheral(const juce::String& name) override;
    void disconnect() override;

    bool isSending() const { return next < packets.size(); }

private:
    void sendNextPacket();

    std::unique_ptr<BleMidiTransport> transport;
    Scheduler callAfterDelay;
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
    std::vector<BleMidiPacketiser::Packet> packets;
    size_t next = 0;
    uint64_t message = 0; // which message the scheduled step belongs to
};

} // namespace tambrix
