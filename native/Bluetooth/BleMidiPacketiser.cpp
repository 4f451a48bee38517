#include "BleMidiPacketiser.h"

namespace tambrix {

namespace {

constexpr uint8_t header = 0x80;    // timestamp high bits 0
constexpr uint8_t timestamp = 0x80; // timestamp low bits 0
constexpr uint8_t sysexStart = 0xF0;
constexpr uint8_t sysexEnd = 0xF7;
constexpr size_t firstRoom = 17;
constexpr size_t laterRoom = 19;
constexpr size_t closingBytes = 2;

} // namespace

std::vector<BleMidiPacketiser::Packet> BleMidiPacketiser::packetise(const uint8_t* bytes, size_t length)
{
    if (bytes == nullptr)
        length = 0;
    std::vector<Packet> packets;
    size_t sent = 0;
    do
    {
        const bool first = packets.empty();
        Packet packet { header };
        if (first)
        {
            packet.push_back(timestamp);
            packet.push_back(sysexStart);
        }
        const size_t room = first ? firstRoom : laterRoom;
        const size_t remaining = length - sent;
        // When the rest fits but its closing pair would not, one byte waits for the next packet.
        const size_t chunk = remaining > room ? room : remaining + closingBytes > room ? remaining - 1 : remaining;
        packet.insert(packet.end(), bytes + sent, bytes + sent + chunk);
        sent += chunk;
        if (sent == length)
        {
            packet.push_back(timestamp);
            packet.push_back(sysexEnd);
        }
        packets.push_back(std::move(packet));
    } while (sent < length);
    return packets;
}

} // namespace tambrix
