#pragma once

#include "Communication/V2/DrumPadRecord.h"

#include <cstdint>
#include <vector>

namespace tambrix::v2 {

using Bytes = std::vector<uint8_t>;

// The messages the host sends to a second-generation sensor system, before SysEx packing.
Bytes helloMessage();
Bytes deviceInformationRequest();
Bytes deviceInformationUpdate();
// Codes from the flags: bit 0 alone gives code 0; otherwise bits 1 to 4 give codes 1 to 4.
Bytes subscriptionRequest(uint8_t type, uint32_t codeFlags, uint32_t featureMask);
// Packet `index` of the session data (at most 384 bytes).
Bytes sessionPacket(const uint8_t* data, uint32_t length, uint32_t index);
uint32_t sessionPacketCount(uint32_t length);
// Values are cut to 8 bits.
Bytes settingsMessage(uint8_t code, int32_t a, int32_t b, int32_t c, int32_t d);
Bytes padSetMessage(uint8_t padIndex, const drum_t& pad);

// Firmware transfer, multi-byte numbers big-endian.
Bytes transferHeaderMessage(uint8_t contentType, uint16_t crc, uint32_t transferId, uint32_t size, uint32_t version);
Bytes transferDataMessage(uint8_t toFollow, uint32_t sequence, const uint8_t* bytes, uint32_t length);
Bytes transferConfirmRequestMessage(uint8_t mask);

// Reading helpers for incoming messages.
uint32_t readBigEndian32(const uint8_t* bytes);
uint32_t readBigEndian24(const uint8_t* bytes);
uint16_t readLittleEndian16(const uint8_t* bytes);
void appendBigEndian(Bytes& out, uint32_t value, int width);

} // namespace tambrix::v2
