/*
 * Lays a pad setting out as the fixed 52 bytes of the pad-set message, independent of the
 * compiler's struct layout and byte order.
 */
#include "DrumPadRecord.h"

#include <bit>
#include <cstring>
#include <utility>

namespace tambrix {

namespace {

void putFloatLittleEndian(uint8_t* out, float value)
{
    const auto bits = std::bit_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<uint8_t>(bits >> (8 * i));
}

} // namespace

std::array<uint8_t, drum_t::wireSize> drum_t::toBytes() const
{
    std::array<uint8_t, wireSize> bytes {};
    std::memcpy(bytes.data(), notes, 4);
    bytes[4] = enabled;
    bytes[5] = pedal;
    // Bytes 6 and 7 stay zero. Then left fills 8 to 27, right 28 to 47 and radius 48 to 51.
    size_t offset = 8;
    for (float value : left)
        putFloatLittleEndian(bytes.data() + std::exchange(offset, offset + 4), value);
    for (float value : right)
        putFloatLittleEndian(bytes.data() + std::exchange(offset, offset + 4), value);
    putFloatLittleEndian(bytes.data() + offset, radius);
    return bytes;
}

} // namespace tambrix
