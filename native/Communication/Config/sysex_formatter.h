#pragma once

// Carries 8-bit data in SysEx bytes, whose bit 7 must stay clear: the payload is read as one bit stream,
// least significant bit of the first byte first, and every packed byte takes the next 7 bits in its bits
// 0 to 6. n payload bytes take ceil(8n/7) packed bytes; m packed bytes give floor(7m/8) payload bytes.
// Both directions write into a caller-owned buffer of the given capacity and never past it.

#include <cstdint>

inline constexpr int32_t SYSEX_MAX_PAYLOAD = 512;
inline constexpr int32_t SYSEX_MAX_PACKED = 586; // ceil(8 * 512 / 7)

inline constexpr int32_t SYSEX_ERR_MISSING = -1;
inline constexpr int32_t SYSEX_ERR_NO_ROOM = -2;

// Packed bytes needed for `length` payload bytes (0 for a length of 0 or less).
int32_t sysex_packed_length(int32_t length);
// Payload bytes carried by `length` packed bytes (0 for a length of 0 or less).
int32_t sysex_unpacked_length(int32_t length);

// Packs `length` payload bytes into `packed`. Result: the packed length; 0 for a length of 0;
// SYSEX_ERR_MISSING for a missing buffer (with any other length); 0 for a negative length; SYSEX_ERR_NO_ROOM
// when `packed_capacity` is too small.
int32_t pack_8bit_to_sysex(uint8_t* packed, int32_t packed_capacity, const uint8_t* payload, int32_t length);

// Unpacks `length` packed bytes into `payload`. Only the low 7 bits of each packed byte are read; callers
// that must refuse bytes with bit 7 set check that before (sysex_has_only_data_bytes). Result: the payload
// length; 0 for a length of 0; SYSEX_ERR_MISSING for a missing buffer (with any other length); 0 for a
// negative length; SYSEX_ERR_NO_ROOM when `payload_capacity` is too small.
int32_t unpack_sysex_to_8bit(uint8_t* payload, int32_t payload_capacity, const uint8_t* packed, int32_t length);

// Whether every one of the `length` bytes has bit 7 clear, as SysEx data bytes must.
bool sysex_has_only_data_bytes(const uint8_t* bytes, int32_t length);

// Reads `count` (1 to 32) bits starting at bit `bit_position` of `buffer`, least significant bit first.
uint32_t sysex_read_bits(const uint8_t* buffer, int32_t bit_position, int32_t count);
// Writes the low `count` (1 to 32) bits of `value` starting at bit `bit_position`, least significant first;
// the other bits of the touched bytes keep their values.
void sysex_write_bits(uint8_t* buffer, int32_t bit_position, int32_t count, uint32_t value);
