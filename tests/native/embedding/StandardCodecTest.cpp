/*
 * Encodes values and method calls, decodes them again and compares the results, checks a few
 * encodings byte for byte, and feeds both codecs buffers they must refuse. A refused buffer shows
 * up as an empty result. The map built by sampleMap serves both as a plain value and as the
 * arguments of a method call, so nesting is covered on both levels. The tests share no changing
 * state and can run in any order.
 */
#include "StandardMessageCodec.h"
#include "StandardMethodCodec.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tambrix;

namespace {

// One key is an integer instead of text, and its list holds a null, so a round trip also covers
// mixed key types and null inside a container.
EncodableValue sampleMap()
{
    return EncodableMap { { "name", "snare" }, { "velocity", 0.75 }, { "note", int32_t { 38 } },
                          { EncodableValue(int32_t { 7 }), EncodableList { true, false, EncodableValue() } } };
}

} // namespace

TEST(StandardMessageCodec, RoundTripsEveryValueType)
{
    const std::vector<EncodableValue> values {
        EncodableValue(),
        true,
        false,
        int32_t { 0 },
        std::numeric_limits<int32_t>::min(),
        std::numeric_limits<int64_t>::max(),
        -0.5,
        std::numeric_limits<double>::infinity(),
        std::string(),
        "Grüße, ドラム",
        std::string(300, 'x'),    // two-byte size
        std::string(70000, 'y'),  // four-byte size
        EncodableValue::Bytes { 0, 1, 254, 255 },
        EncodableList {},
        EncodableList { int32_t { 1 }, "two", 3.0, EncodableList { int64_t { 4 } } },
        EncodableMap {},
        sampleMap(),
    };
    for (const auto& value : values)
    {
        const auto bytes = StandardMessageCodec::encode(value);
        const auto decoded = StandardMessageCodec::decode(bytes);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(*decoded, value);
    }
}

TEST(StandardMessageCodec, KnownEncodings)
{
    EXPECT_EQ(StandardMessageCodec::encode(EncodableValue()), (std::vector<uint8_t> { 0 }));
    // Type byte 3, then the number in four bytes, lowest byte first.
    EXPECT_EQ(StandardMessageCodec::encode(int32_t { 1 }), (std::vector<uint8_t> { 3, 1, 0, 0, 0 }));
    EXPECT_EQ(StandardMessageCodec::encode("ab"), (std::vector<uint8_t> { 7, 2, 'a', 'b' }));
    // A real is aligned to 8 bytes after its type byte.
    const auto real = StandardMessageCodec::encode(1.0);
    // One type byte, seven bytes of padding and eight bytes of number: 1 + 7 + 8 = 16.
    ASSERT_EQ(real.size(), 16u);
    EXPECT_EQ(real[0], 6);
    // 1.0 is 0x3FF0000000000000; stored lowest byte first, its 0x3F comes last, at index 15.
    EXPECT_EQ(real[15], 0x3F);
    const auto longText = StandardMessageCodec::encode(std::string(300, 'x'));
    // 254 announces a two-byte size, lowest byte first: 44 + 1 * 256 = 300.
    EXPECT_EQ(std::vector<uint8_t>(longText.begin(), longText.begin() + 4), (std::vector<uint8_t> { 7, 254, 44, 1 }));
}

TEST(StandardMessageCodec, RefusesMalformedInput)
{
    // In the last entry 255 announces a four-byte size, and 255, 255, 255, 127 then declares
    // 2147483647 bytes of which none follow. The decoder has to compare a size with the bytes left
    // before it relies on it.
    const std::vector<std::vector<uint8_t>> malformed {
        {},                       // nothing
        { 3, 1, 0 },              // truncated int32
        { 7, 5, 'a' },            // text shorter than its size
        { 12, 2, 0 },             // list missing an element
        { 13, 1, 0 },             // map missing a value
        { 99 },                   // unknown type
        { 0, 0 },                 // trailing byte
        { 255, 255, 255, 255 },   // not a type
        { 8, 255, 255, 255, 255, 127 }, // huge declared size
    };
    for (const auto& bytes : malformed)
        EXPECT_FALSE(StandardMessageCodec::decode(bytes).has_value());

    std::vector<uint8_t> deep(200, 12); // lists nested far too deep
    // The bytes become 12, 1, 12, 1 and so on: 100 lists, each declaring one element, which is the
    // next list.
    for (size_t i = 1; i < deep.size(); i += 2)
        deep[i] = 1;
    EXPECT_FALSE(StandardMessageCodec::decode(deep).has_value());
}

TEST(StandardMethodCodec, CallsAndRepliesRoundTrip)
{
    const MethodCall call { "downloadBinaryFileOnPlatform", sampleMap() };
    const auto decodedCall = StandardMethodCodec::decodeMethodCall(StandardMethodCodec::encodeMethodCall(call));
    ASSERT_TRUE(decodedCall);
    EXPECT_EQ(decodedCall->method, call.method);
    EXPECT_EQ(decodedCall->arguments, call.arguments);

    const auto success = StandardMethodCodec::decodeReply(StandardMethodCodec::encodeReply(MethodReply::success(42)));
    ASSERT_TRUE(success);
    EXPECT_EQ(success->kind, MethodReply::Kind::Success);
    EXPECT_EQ(success->value, EncodableValue(int32_t { 42 }));

    const auto error = StandardMethodCodec::decodeReply(
        StandardMethodCodec::encodeReply(MethodReply::error("bad", "went wrong", int32_t { 3 })));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, MethodReply::Kind::Error);
    EXPECT_EQ(error->errorCode, "bad");
    EXPECT_EQ(error->errorMessage, EncodableValue("went wrong"));
    EXPECT_EQ(error->errorDetails, EncodableValue(int32_t { 3 }));
}

TEST(StandardMethodCodec, NullSuccessIsNotNotImplemented)
{
    const auto nullSuccess = StandardMethodCodec::encodeReply(MethodReply::success());
    // The first 0 marks success and the second is the encoded null. Not implemented is an empty
    // buffer, so a success without a value must still write both bytes to be told apart from it.
    EXPECT_EQ(nullSuccess, (std::vector<uint8_t> { 0, 0 }));
    EXPECT_TRUE(StandardMethodCodec::encodeReply(MethodReply::notImplemented()).empty());
    EXPECT_EQ(StandardMethodCodec::decodeReply({})->kind, MethodReply::Kind::NotImplemented);
    EXPECT_EQ(StandardMethodCodec::decodeReply(nullSuccess)->kind, MethodReply::Kind::Success);
    EXPECT_FALSE(StandardMethodCodec::decodeReply(std::vector<uint8_t> { 2 }));
    // These bytes are a well-formed int32 1 followed by a null. The call is refused because a
    // method name has to be text.
    EXPECT_FALSE(StandardMethodCodec::decodeMethodCall(std::vector<uint8_t> { 3, 1, 0, 0, 0, 0 }));
}
