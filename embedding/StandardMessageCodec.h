#pragma once

#include "EncodableValue.h"

#include <optional>
#include <span>

namespace tambrix {

// The channel's binary value format: a type byte, then the value, little-endian; sizes below 254 in one
// byte, up to 0xFFFF as 254 and two bytes, else 255 and four bytes; reals aligned to 8 bytes.
class StandardMessageCodec
{
public:
    static std::vector<uint8_t> encode(const EncodableValue& value);
    // Nothing when the bytes are not one complete value (truncated, unknown type, trailing bytes).
    static std::optional<EncodableValue> decode(std::span<const uint8_t> bytes);

    // Building blocks for the method codec, which concatenates several values.
    static void write(std::vector<uint8_t>& out, const EncodableValue& value);
    static std::optional<EncodableValue> read(std::span<const uint8_t> bytes, size_t& position);
};

} // namespace tambrix
