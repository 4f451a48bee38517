#include "sysex_formatter.h"

#include <cstring>

int32_t sysex_packed_length(int32_t length)
{
    if (length <= 0)
        return 0;
    return static_cast<int32_t>((8 * static_cast<int64_t>(length) + 6) / 7);
}

int32_t sysex_unpacked_length(int32_t length)
{
    if (length <= 0)
        return 0;
    return static_cast<int32_t>(7 * static_cast<int64_t>(length) / 8);
}

uint32_t sysex_read_bits(const uint8_t* buffer, int32_t bit_position, int32_t count)
{
    uint32_t value = 0;
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t bit = bit_position + i;
        if ((buffer[bit / 8] >> (bit % 8)) & 1u)
            value |= 1u << i;
    }
    return value;
}

void sysex_write_bits(uint8_t* buffer, int32_t bit_position, int32_t count, uint32_t value)
{
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t bit = bit_position + i;
        const auto mask = static_cast<uint8_t>(1u << (bit % 8));
        if ((value >> i) & 1u)
            buffer[bit / 8] = static_cast<uint8_t>(buffer[bit / 8] | mask);
        else
            buffer[bit / 8] = static_cast<uint8_t>(buffer[bit / 8] & ~mask);
    }
}

int32_t pack_8bit_to_sysex(uint8_t* packed, int32_t packed_capacity, const uint8_t* payload, int32_t length)
{
    if (length == 0)
        return 0;
    if (packed == nullptr || payload == nullptr)
        return SYSEX_ERR_MISSING;
    if (length < 0)
        return 0;
    const int32_t packedLength = sysex_packed_length(length);
    if (packed_capacity < packedLength)
        return SYSEX_ERR_NO_ROOM;

    const int32_t totalBits = 8 * length;
    for (int32_t i = 0; i < packedLength; ++i)
    {
        const int32_t start = 7 * i;
        const int32_t count = totalBits - start < 7 ? totalBits - start : 7;
        packed[i] = static_cast<uint8_t>(sysex_read_bits(payload, start, count));
    }
    return packedLength;
}

int32_t unpack_sysex_to_8bit(uint8_t* payload, int32_t payload_capacity, const uint8_t* packed, int32_t length)
{
    if (length == 0)
        return 0;
    if (payload == nullptr || packed == nullptr)
        return SYSEX_ERR_MISSING;
    if (length < 0)
        return 0;
    const int32_t payloadLength = sysex_unpacked_length(length);
    if (payload_capacity < payloadLength)
        return SYSEX_ERR_NO_ROOM;
    if (payloadLength == 0)
        return 0;

    std::memset(payload, 0, static_cast<size_t>(payloadLength));
    const int32_t totalBits = 8 * payloadLength;
    for (int32_t i = 0; i < length; ++i)
    {
        const int32_t start = 7 * i;
        if (start >= totalBits)
            break; // the padding bits of the last packed byte carry nothing
        const int32_t count = totalBits - start < 7 ? totalBits - start : 7;
        sysex_write_bits(payload, start, count, packed[i] & 0x7Fu);
    }
    return payloadLength;
}

bool sysex_has_only_data_bytes(const uint8_t* bytes, int32_t length)
{
    if (bytes == nullptr)
        return length <= 0;
    for (int32_t i = 0; i < length; ++i)
        if (bytes[i] & 0x80u)
            return false;
    return true;
}
