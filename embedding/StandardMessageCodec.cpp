/*
 * Encodes EncodableValue trees as bytes and reads them back. Each value is a type byte followed by
 * its payload, if it has one; lists and maps hold further complete values, so write and
 * Reader::value both recurse. encode and decode handle a whole buffer, while write appends and
 * read resumes at a given position, so several values can share one buffer. A failed check in a
 * nested value returns nullopt through every level above it, without a partial result.
 */
#include "StandardMessageCodec.h"

#include <cstring>

namespace tambrix {
namespace {

// These numbers are the first byte of each encoded value and are shared by write and
// Reader::value, so changing one breaks the exchange with a peer that keeps the old number. A byte
// not listed here, such as 5, makes decoding fail.
enum Type : uint8_t
{
    Null = 0,
    True = 1,
    False = 2,
    Int32 = 3,
    Int64 = 4,
    Float64 = 6,
    String = 7,
    Uint8List = 8,
    List = 12,
    Map = 13,
};

// Nested lists and maps deeper than this are refused rather than risking the stack on hostile input.
constexpr int maxDepth = 64;

template <typename T> void writeRaw(std::vector<uint8_t>& out, T value)
{
    uint8_t bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T)); // little-endian host
    out.insert(out.end(), bytes, bytes + sizeof(T));
}

// Sizes below 254 take one byte; 254 and 255 announce a 16-bit or 32-bit size that follows. So 253
// is written as 253, but 254 as 254, 254, 0, and 300 as 254, 44, 1.
void writeSize(std::vector<uint8_t>& out, size_t size)
{
    if (size < 254)
        out.push_back(static_cast<uint8_t>(size));
    else if (size <= 0xFFFF)
    {
        out.push_back(254);
        writeRaw(out, static_cast<uint16_t>(size));
    }
    else
    {
        out.push_back(255);
        writeRaw(out, static_cast<uint32_t>(size));
    }
}

// Pads with zeros counted from the start of out, not from the value. A double encoded alone has
// its type byte at 0, seven zeros, and the number at 8 to 15. The reader must count from the same
// starting point, or it skips the wrong number of bytes.
void align(std::vector<uint8_t>& out, size_t alignment)
{
    while (out.size() % alignment != 0)
        out.push_back(0);
}

// Reads from borrowed bytes and advances the caller's position directly, so a failed read can
// leave it partway through a value.
class Reader
{
public:
    Reader(std::span<const uint8_t> data, size_t& pos) : bytes(data), position(pos) {}

    template <typename T> bool readRaw(T& value)
    {
        // Comparing with the bytes left avoids a sum that could overflow. It relies on position
        // never being past the end, as the unsigned difference would wrap.
        if (bytes.size() - position < sizeof(T))
            return false;
        std::memcpy(&value, bytes.data() + position, sizeof(T));
        position += sizeof(T);
        return true;
    }

    bool readSize(size_t& size)
    {
        uint8_t first = 0;
        if (!readRaw(first))
            return false;
        if (first < 254)
        {
            size = first;
            return true;
        }
        if (first == 254)
        {
            uint16_t v = 0;
            if (!readRaw(v))
                return false;
            size = v;
            return true;
        }
        uint32_t v = 0;
        if (!readRaw(v))
            return false;
        size = v;
        return true;
    }

    bool skipAlignment(size_t alignment)
    {
        // The outer remainder turns a full step into none: position 8 gives 8 % 8 = 0, while
        // position 1 gives 7. The skipped bytes are not checked for zero.
        const size_t padding = (alignment - position % alignment) % alignment;
        if (bytes.size() - position < padding)
            return false;
        position += padding;
        return true;
    }

    bool has(size_t count) const { return bytes.size() - position >= count; }

    std::optional<EncodableValue> value(int depth)
    {
        // The outermost value has depth 0, so a value inside 64 nested lists is still read and one
        // inside 65 is refused.
        if (depth > maxDepth)
            return std::nullopt;
        uint8_t type = 0;
        if (!readRaw(type))
            return std::nullopt;
        switch (type)
        {
            case Null: return EncodableValue();
            case True: return EncodableValue(true);
            case False: return EncodableValue(false);
            case Int32:
            {
                int32_t v = 0;
                if (!readRaw(v))
                    return std::nullopt;
                return EncodableValue(v);
            }
            case Int64:
            {
                int64_t v = 0;
                if (!readRaw(v))
                    return std::nullopt;
                return EncodableValue(v);
            }
            case Float64:
            {
                double v = 0;
                if (!skipAlignment(8) || !readRaw(v))
                    return std::nullopt;
                return EncodableValue(v);
            }
            case String:
            case Uint8List:
            {
                size_t size = 0;
                // The announced size is checked before the pointer range is formed, so a size
                // larger than the input fails here.
                if (!readSize(size) || !has(size))
                    return std::nullopt;
                const auto* start = bytes.data() + position;
                position += size;
                if (type == String)
                    return EncodableValue(std::string(reinterpret_cast<const char*>(start), size));
                return EncodableValue(EncodableValue::Bytes(start, start + size));
            }
            case List:
            {
                size_t size = 0;
                if (!readSize(size) || !has(size)) // every element takes at least one byte
                    return std::nullopt;
                EncodableList list;
                // The check above limits this reservation to as many elements as there are bytes
                // left, whatever size the message announces.
                list.reserve(size);
                for (size_t i = 0; i < size; ++i)
                {
                    auto element = value(depth + 1);
                    if (!element)
                        return std::nullopt;
                    list.push_back(std::move(*element));
                }
                return EncodableValue(std::move(list));
            }
            case Map:
            {
                size_t size = 0;
                // An entry is a key and a value of at least one byte each, so three entries need
                // at least six bytes.
                if (!readSize(size) || !has(size * 2))
                    return std::nullopt;
                EncodableMap map;
                for (size_t i = 0; i < size; ++i)
                {
                    auto key = value(depth + 1);
                    if (!key)
                        return std::nullopt;
                    auto element = value(depth + 1);
                    if (!element)
                        return std::nullopt;
                    // When a key is repeated, the last value read replaces the earlier one.
                    map[std::move(*key)] = std::move(*element);
                }
                return EncodableValue(std::move(map));
            }
            default: return std::nullopt;
        }
    }

private:
    std::span<const uint8_t> bytes;
    size_t& position;
};

} // namespace

// Appends one value to out and calls itself for nested ones. A list of true and the int32 5
// becomes 12, 2, 1, 3, 5, 0, 0, 0: list type, size, then each element with its own type byte.
void StandardMessageCodec::write(std::vector<uint8_t>& out, const EncodableValue& value)
{
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                out.push_back(Null);
            else if constexpr (std::is_same_v<T, bool>)
                out.push_back(v ? True : False);
            else if constexpr (std::is_same_v<T, int32_t>)
            {
                out.push_back(Int32);
                writeRaw(out, v);
            }
            else if constexpr (std::is_same_v<T, int64_t>)
            {
                out.push_back(Int64);
                writeRaw(out, v);
            }
            else if constexpr (std::is_same_v<T, double>)
            {
                out.push_back(Float64);
                // The padding goes between the type byte and the number, matching Reader::value,
                // which reads the type first and then skips.
                align(out, 8);
                writeRaw(out, v);
            }
            else if constexpr (std::is_same_v<T, std::string>)
            {
                out.push_back(String);
                writeSize(out, v.size());
                out.insert(out.end(), v.begin(), v.end());
            }
            else if constexpr (std::is_same_v<T, EncodableValue::Bytes>)
            {
                out.push_back(Uint8List);
                writeSize(out, v.size());
                out.insert(out.end(), v.begin(), v.end());
            }
            else if constexpr (std::is_same_v<T, EncodableList>)
            {
                out.push_back(List);
                writeSize(out, v.size());
                for (const auto& element : v)
                    write(out, element);
            }
            else
            {
                out.push_back(Map);
                writeSize(out, v.size());
                for (const auto& [key, element] : v)
                {
                    write(out, key);
                    write(out, element);
                }
            }
        },
        value.value());
}

std::optional<EncodableValue> StandardMessageCodec::read(std::span<const uint8_t> bytes, size_t& position)
{
    Reader reader(bytes, position);
    return reader.value(0);
}

std::vector<uint8_t> StandardMessageCodec::encode(const EncodableValue& value)
{
    std::vector<uint8_t> out;
    write(out, value);
    return out;
}

std::optional<EncodableValue> StandardMessageCodec::decode(std::span<const uint8_t> bytes)
{
    size_t position = 0;
    auto value = read(bytes, position);
    // The value must fill the buffer exactly: a complete value followed by one more byte is
    // refused here, though read alone would accept it.
    if (!value || position != bytes.size())
        return std::nullopt;
    return value;
}

} // namespace tambrix
