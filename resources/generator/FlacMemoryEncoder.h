#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Encodes 16-bit stereo audio into a complete FLAC file in memory (with the stream information, MD5
// and frame sizes filled in, as a file on disk would have them).
class FlacMemoryEncoder
{
public:
    // Samples are floats in -1..1; values outside are clipped. Throws std::runtime_error on failure.
    static std::vector<std::uint8_t> encode(const std::vector<float>& left, const std::vector<float>& right,
                                            int sampleRate);
};
