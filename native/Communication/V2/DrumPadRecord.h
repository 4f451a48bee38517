#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tambrix {

// One pad setting as the sensors store it; its 52 bytes travel unchanged in the pad-set message (floats are
// IEEE 754 single precision, little-endian).
struct drum_t
{
    uint8_t notes[4] {};
    uint8_t enabled = 0;
    uint8_t pedal = 0; // 1 when note 0 is a kick (36) or hi-hat pedal (44) note
    float left[5] {};  // x, y, z, yaw, pitch
    float right[5] {};
    float radius = 0;

    static constexpr std::size_t wireSize = 52;
    std::array<uint8_t, wireSize> toBytes() const;
};

} // namespace tambrix
