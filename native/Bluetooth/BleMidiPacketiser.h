#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tambrix {

// Frames one SysEx message (its bytes without F0 and F7) as MIDI over Bluetooth LE packets of at most 20
// bytes: the first packet opens with header, timestamp and F0 and carries 17 data bytes, later ones carry
// 19 after their header; the last data byte is followed by a timestamp and F7, kept in one packet with it.
class BleMidiPacketiser
{
public:
    static constexpr size_t maxPacketBytes = 20;
    using Packet = std::vector<uint8_t>;

    static std::vector<Packet> packetise(const uint8_t* bytes, size_t length);
};

} // namespace tambrix
