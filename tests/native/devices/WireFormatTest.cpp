// The first-generation wire modules: 7-bit packing, the field serialiser and the command codecs.
#include "Communication/Config/kv_protocol.h"
#include "Communication/Config/serdes.h"
#include "Communication/Config/sysex_formatter.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Pins down the wire format with fixed bytes, sizes and error codes, from the lowest layer up.
// pack and unpack wrap the 7-bit functions in vectors and trim the result to the returned length.
// The serialiser tests run the same field functions for writing and reading, the direction being
// set by the context. The codecs take different record types, so codecOf hides each behind one
// signature and allCodecs lists them with their sizes, which lets two loops check them all; the
// last tests then look at single fields.
Bytes pack(const Bytes& payload)
{
    Bytes packed(static_cast<size_t>(sysex_packed_length(static_cast<int32_t>(payload.size()))) + 1);
    const int32_t length = pack_8bit_to_sysex(packed.data(), static_cast<int32_t>(packed.size()), payload.data(),
                                              static_cast<int32_t>(payload.size()));
    EXPECT_GE(length, 0);
    packed.resize(static_cast<size_t>(std::max(length, 0)));
    return packed;
}

Bytes unpack(const Bytes& packed)
{
    // Unpacking shrinks the data, so this is more than enough room, and the real length comes from
    // the return value.
    Bytes payload(packed.size() + 1);
    const int32_t length = unpack_sysex_to_8bit(payload.data(), static_cast<int32_t>(payload.size()), packed.data(),
                                                static_cast<int32_t>(packed.size()));
    EXPECT_GE(length, 0);
    // An error code is negative and would become a huge size, so it is cut to 0 after the check
    // above has reported it.
    payload.resize(static_cast<size_t>(std::max(length, 0)));
    return payload;
}

struct PackingVector
{
    Bytes payload;
    Bytes packed;
};

class SysexPackingVectors : public ::testing::TestWithParam<PackingVector>
{
};

TEST_P(SysexPackingVectors, PackAndUnpackBothWays)
{
    EXPECT_EQ(pack(GetParam().payload), GetParam().packed);
    EXPECT_EQ(unpack(GetParam().packed), GetParam().payload);
}

// Bits are packed lowest first. For 0xFF the first byte takes the low seven bits, 0x7F, and the
// next takes the one left over, 0x01. For 0x80, 0x00, 0xFF the first byte is 0x00, and bit 7 of
// 0x80 moves to the bottom of the second, giving 0x01.
INSTANTIATE_TEST_SUITE_P(
    Vectors, SysexPackingVectors,
    ::testing::Values(PackingVector { { 0x1E }, { 0x1E, 0x00 } }, PackingVector { { 0xFF }, { 0x7F, 0x01 } },
                      PackingVector { { 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07 },
                                      { 0x01, 0x04, 0x0C, 0x20, 0x50, 0x40, 0x41, 0x03 } },
                      PackingVector { { 0x80, 0x00, 0xFF }, { 0x00, 0x01, 0x7C, 0x07 } }),
    [](const ::testing::TestParamInfo<PackingVector>& info) {
        // GoogleTest wants unique names of letters, digits and underscores. The index tells apart
        // the two vectors with one-byte payloads.
        return "Payload" + std::to_string(info.index) + "Of" + std::to_string(info.param.payload.size()) + "Bytes";
    });

TEST(SysexPacking, LengthsFollowTheBitCount)
{
    // Packing rounds up and unpacking rounds down: 512 bytes are 4096 bits, which need 586 groups
    // of seven. Those hold 4102 bits, and the six spare ones are dropped on the way back.
    EXPECT_EQ(sysex_packed_length(512), 586);
    EXPECT_EQ(sysex_unpacked_length(586), 512);
    EXPECT_EQ(sysex_unpacked_length(2), 1);
    // Seven bits do not make a whole byte.
    EXPECT_EQ(sysex_unpacked_length(1), 0);
    EXPECT_EQ(sysex_packed_length(0), 0);
}

TEST(SysexPacking, EveryByteValueSurvivesARoundTripAndPackedBytesStayBelow0x80)
{
    Bytes payload(512);
    // 37 is odd, so i * 37 + 11 modulo 256 takes each byte value once in every 256 steps, and
    // twice over the 512 bytes.
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<uint8_t>(i * 37 + 11);
    const auto packed = pack(payload);
    ASSERT_EQ(packed.size(), 586u);
    EXPECT_TRUE(sysex_has_only_data_bytes(packed.data(), static_cast<int32_t>(packed.size())));
    EXPECT_EQ(unpack(packed), payload);
}

TEST(SysexPacking, RefusesMissingBuffersAndTooSmallOutputs)
{
    uint8_t out[8] {};
    const uint8_t in[7] { 1, 2, 3, 4, 5, 6, 7 };
    EXPECT_EQ(pack_8bit_to_sysex(out, 8, in, 0), 0);
    EXPECT_EQ(pack_8bit_to_sysex(out, 8, in, -3), 0);
    EXPECT_EQ(pack_8bit_to_sysex(nullptr, 8, in, 7), SYSEX_ERR_MISSING);
    EXPECT_EQ(pack_8bit_to_sysex(out, 8, nullptr, 7), SYSEX_ERR_MISSING);
    // Seven bytes need exactly eight packed ones, so room for seven is one short.
    EXPECT_EQ(pack_8bit_to_sysex(out, 7, in, 7), SYSEX_ERR_NO_ROOM);
    EXPECT_EQ(unpack_sysex_to_8bit(out, 8, in, 0), 0);
    EXPECT_EQ(unpack_sysex_to_8bit(nullptr, 8, in, 7), SYSEX_ERR_MISSING);
    // Seven packed bytes hold 49 bits and so six whole bytes, one more than the room given.
    EXPECT_EQ(unpack_sysex_to_8bit(out, 5, in, 7), SYSEX_ERR_NO_ROOM);
    // A missing buffer is refused with every length but 0, a negative one included.
    EXPECT_EQ(pack_8bit_to_sysex(nullptr, 8, nullptr, 0), 0);
    EXPECT_EQ(pack_8bit_to_sysex(nullptr, 8, in, -3), SYSEX_ERR_MISSING);
    EXPECT_EQ(unpack_sysex_to_8bit(nullptr, 8, nullptr, 0), 0);
    EXPECT_EQ(unpack_sysex_to_8bit(nullptr, 8, in, -3), SYSEX_ERR_MISSING);
    EXPECT_EQ(unpack_sysex_to_8bit(out, 8, in, -3), 0);
}

TEST(SysexPacking, BitHelpersReadAndWriteRunsAcrossByteBorders)
{
    uint8_t buffer[6] {};
    // The run covers bits 5 to 36 and so touches five of the six bytes.
    sysex_write_bits(buffer, 5, 32, 0xDEADBEEFu);
    EXPECT_EQ(sysex_read_bits(buffer, 5, 32), 0xDEADBEEFu);
    EXPECT_EQ(buffer[0] & 0x1F, 0); // the bits before the run are untouched
    // Bits 5 to 7 hold the lowest three bits of the value. Clearing them must leave the rest
    // alone, so reading from bit 8 gives the value shifted right by three.
    sysex_write_bits(buffer, 5, 3, 0);
    EXPECT_EQ(sysex_read_bits(buffer, 8, 29), 0xDEADBEEFu >> 3);
}

TEST(Serdes, NumbersAreBigEndianBothWays)
{
    uint8_t buffer[7] {};
    serdes_ctx_t ctx;
    // The limit is exactly 2 + 4 + 1 bytes, so the last field must be allowed to end right on it.
    serdes_init_context_write(&ctx, buffer, 7);
    uint16_t u16 = 0x1234;
    uint32_t u32 = 0x01020304;
    uint8_t u8 = 0xAB;
    ASSERT_EQ(serdes_codec_u16(&ctx, &u16), SERDES_OK);
    ASSERT_EQ(serdes_codec_u32(&ctx, &u32), SERDES_OK);
    ASSERT_EQ(serdes_codec_u8(&ctx, &u8), SERDES_OK);
    EXPECT_EQ(serdes_get_offset(&ctx), 7);
    EXPECT_EQ(Bytes(buffer, buffer + 7), (Bytes { 0x12, 0x34, 0x01, 0x02, 0x03, 0x04, 0xAB }));

    serdes_init_context_read(&ctx, buffer, 7);
    uint16_t back16 = 0;
    uint32_t back32 = 0;
    ASSERT_EQ(serdes_codec_u16(&ctx, &back16), SERDES_OK);
    ASSERT_EQ(serdes_codec_u32(&ctx, &back32), SERDES_OK);
    EXPECT_EQ(back16, 0x1234);
    EXPECT_EQ(back32, 0x01020304u);
}

TEST(Serdes, AFieldPastTheLimitIsRefusedAndNothingMoves)
{
    uint8_t buffer[3] {};
    serdes_ctx_t ctx;
    serdes_init_context_read(&ctx, buffer, 3);
    uint16_t u16 = 0;
    uint32_t u32 = 0;
    ASSERT_EQ(serdes_codec_u16(&ctx, &u16), SERDES_OK);
    // One byte is left after the first number, too few for either field. A refused field must not
    // use it up, so the offset stays at 2.
    EXPECT_EQ(serdes_codec_u16(&ctx, &u16), SERDES_ERR_NO_ROOM);
    EXPECT_EQ(serdes_codec_u32(&ctx, &u32), SERDES_ERR_NO_ROOM);
    EXPECT_EQ(serdes_get_offset(&ctx), 2);
    uint8_t block[4] {};
    // An empty block needs no room and succeeds even this close to the end.
    EXPECT_EQ(serdes_codec_blob(&ctx, block, 0), SERDES_OK);
    EXPECT_EQ(serdes_codec_blob(&ctx, block, 2), SERDES_ERR_NO_ROOM);
    EXPECT_EQ(serdes_codec_u8(nullptr, block), SERDES_ERR_MISSING);
    EXPECT_EQ(serdes_codec_u8(&ctx, nullptr), SERDES_ERR_MISSING);
    EXPECT_EQ(serdes_get_offset(nullptr), SERDES_ERR_MISSING);
}

// One codec at a time, through a common signature, with the sizes of its request and answer.
struct CodecCase
{
    const char* name;
    uint8_t command;
    // Both sizes include the command byte, so a form without fields has size 1.
    int32_t requestSize;
    int32_t answerSize;
    std::function<int32_t(bool decode, bool answer, uint8_t* buffer, int32_t limit)> run;
};

template <typename Record, typename Codec>
std::function<int32_t(bool, bool, uint8_t*, int32_t)> codecOf(Codec codec)
{
    return [codec](bool decode, bool answer, uint8_t* buffer, int32_t limit) {
        // Each call starts from a zeroed record that is gone afterwards, so callers see only the
        // return value and the buffer.
        Record record {};
        return codec(decode, answer, &record, buffer, limit);
    };
}

// The command bytes are written out instead of using the KV_COMM_ constants, so a changed constant
// shows up as a failure. The crash dump answer is 3 bytes because a zeroed record has no data: the
// command byte and a 16-bit length.
std::vector<CodecCase> allCodecs()
{
    return {
        { "hello", 0x00, 5, 6, codecOf<kv_comm_hello_t>(kv_comm_codec_hello) },
        { "status static", 0x01, 1, 9, codecOf<kv_comm_status_static_t>(kv_comm_codec_status_static) },
        { "status dynamic", 0x02, 1, 11,
          codecOf<kv_comm_status_dynamic_t>(kv_comm_codec_status_dynamic) },
        { "crash dump", 0x08, 1, 3, codecOf<kv_comm_crash_dump_t>(kv_comm_codec_crash_dump) },
        { "pad config set", 0x10, 40, 2, codecOf<kv_comm_pad_config_t>(kv_comm_codec_pad_config_set) },
        { "pad config get", 0x11, 2, 40, codecOf<kv_comm_pad_config_t>(kv_comm_codec_pad_config_get) },
        { "pad remove", 0x12, 2, 2, codecOf<kv_comm_pad_remove_t>(kv_comm_codec_pad_remove) },
        { "pad config list", 0x13, 1, 3,
          codecOf<kv_comm_pad_config_list_t>(kv_comm_codec_pad_config_list) },
        { "kit config set", 0x14, 43, 1, codecOf<kv_comm_kit_config_t>(kv_comm_codec_kit_config_set) },
        { "kit config get", 0x15, 1, 43, codecOf<kv_comm_kit_config_t>(kv_comm_codec_kit_config_get) },
        { "config hash get", 0x1D, 1, 5,
          codecOf<kv_comm_config_hash_t>(kv_comm_codec_config_hash_get) },
        { "config commit", 0x1E, 1, 1, codecOf<kv_comm_command_t>(kv_comm_codec_config_commit) },
        { "config load", 0x1F, 1, 1, codecOf<kv_comm_command_t>(kv_comm_codec_config_load) },
        { "enter DFU", 0x80, 1, 1, codecOf<kv_comm_command_t>(kv_comm_codec_enter_dfu) },
        { "reset", 0x81, 1, 1, codecOf<kv_comm_command_t>(kv_comm_codec_reset) },
        { "debug", 0x8F, 9, 9, codecOf<kv_comm_debug_t>(kv_comm_codec_debug) },
        { "error", 0xFE, 2, 2, codecOf<kv_comm_error_t>(kv_comm_codec_error) },
    };
}

TEST(KvProtocol, EveryCodecWritesItsCommandByteAndItsSizeInBothForms)
{
    for (const auto& codec : allCodecs())
    {
        SCOPED_TRACE(codec.name);
        uint8_t buffer[SYSEX_MAX_PAYLOAD];
        // The zeroed records mostly write zeros, so an overrun would stand out against 0xEE.
        std::fill(std::begin(buffer), std::end(buffer), 0xEE);
        EXPECT_EQ(codec.run(false, false, buffer, SYSEX_MAX_PAYLOAD), codec.requestSize);
        EXPECT_EQ(buffer[0], codec.command);
        EXPECT_EQ(buffer[codec.requestSize], 0xEE) << "wrote past its request";
        EXPECT_EQ(codec.run(false, true, buffer, SYSEX_MAX_PAYLOAD), codec.answerSize);
        EXPECT_EQ(buffer[0], codec.command);
    }
}

TEST(KvProtocol, DecodingIsStrictAboutTheLimit)
{
    for (const auto& codec : allCodecs())
    {
        SCOPED_TRACE(codec.name);
        // Zeros also make the crash dump's length field 0, so its answer decodes at the minimum
        // size of 3.
        uint8_t buffer[SYSEX_MAX_PAYLOAD] {};
        buffer[0] = codec.command;
        EXPECT_EQ(codec.run(true, true, buffer, codec.answerSize), codec.answerSize);
        // (A limit of 0 means no limit, so one-byte forms have no shorter limit to try.)
        if (codec.answerSize > 1)
        {
            EXPECT_EQ(codec.run(true, true, buffer, codec.answerSize - 1), KV_ERR_NO_ROOM);
        }
        if (codec.requestSize > 1)
        {
            EXPECT_EQ(codec.run(false, false, buffer, codec.requestSize - 1), KV_ERR_NO_ROOM);
        }
        EXPECT_EQ(codec.run(false, false, nullptr, SYSEX_MAX_PAYLOAD), KV_ERR_MISSING);
        // A negative limit is reported as a missing argument, not as a lack of room.
        EXPECT_EQ(codec.run(false, false, buffer, -1), KV_ERR_MISSING);
        EXPECT_EQ(codec.run(false, false, buffer, 0), codec.requestSize) << "0 means no limit";
    }
    // codecOf supplies a record on every call, so a null one has to be passed to a codec directly,
    // here together with a null buffer.
    EXPECT_EQ(kv_comm_codec_hello(false, false, nullptr, nullptr, 0), KV_ERR_MISSING);
}

TEST(KvProtocol, PadConfigurationGoesOutInRecordOrder)
{
    kv_comm_pad_config_t record {};
    auto& c = record.config;
    c.pad = 3;
    c.yaw_low = -10;
    c.yaw_high = 40;
    c.pitch_low = 85;
    c.pitch_high = -121;
    c.note_normal = 36;
    c.note_right = 38;
    c.note_left = 40;
    c.spare_a = 0;
    c.cc_pitch = 7;
    c.spare_b = 0;
    c.slot = 17;
    c.red = 0xAA;
    c.green = 0xBB;
    c.blue = 0xCC;
    for (int i = 0; i < KV_NAME_LENGTH; ++i)
        c.name[i] = static_cast<uint8_t>('a' + i);
    uint8_t buffer[64] {};
    ASSERT_EQ(kv_comm_codec_pad_config_set(false, false, &record, buffer, sizeof buffer), 40);

    // Signed angles become two's complement bytes: -10 is 0xF6 and -121 is 0x87. The nonzero
    // fields have distinct values, so two of them swapped would show.
    Bytes expected { KV_COMM_PAD_CONFIG_SET, 3, 0xF6, 40, 85, 0x87, 36, 38, 40, 0, 7, 0, 17, 0xAA, 0xBB, 0xCC };
    for (int i = 0; i < KV_NAME_LENGTH; ++i)
        expected.push_back(static_cast<uint8_t>('a' + i));
    // The record's last four bytes were never set and go out as zeros: 16 + 20 + 4 makes the 40
    // bytes.
    expected.insert(expected.end(), { 0, 0, 0, 0 });
    EXPECT_EQ(Bytes(buffer, buffer + 40), expected);

    kv_comm_pad_config_t back {};
    // A set request and a get answer share one layout, so the bytes just written can be read back
    // this way. The decoder does not mind that the command byte is the one for set.
    ASSERT_EQ(kv_comm_codec_pad_config_get(true, true, &back, buffer, 40), 40);
    EXPECT_EQ(back.config.pitch_high, -121);
    EXPECT_EQ(back.config.note_left, 40);
    EXPECT_EQ(back.config.name[19], 't');
}

TEST(KvProtocol, KitConfigurationAndAnswersKeepTheirFields)
{
    kv_comm_kit_config_t kit {};
    // Each byte holds its index plus one, so a value found in the buffer tells which position it
    // came from.
    for (int i = 0; i < KV_KIT_SINGLE_BYTES; ++i)
        kit.config.bytes[i] = static_cast<uint8_t>(i + 1);
    kit.config.block[0] = 0x55;
    kit.config.block[19] = 0x66;
    kit.config.value = 0x0A0B0C0D;
    uint8_t buffer[64] {};
    ASSERT_EQ(kv_comm_codec_kit_config_set(false, false, &kit, buffer, sizeof buffer), 43);
    EXPECT_EQ(buffer[0], KV_COMM_KIT_CONFIG_SET);
    // The 1 skips the command byte; a value of 3 therefore means record byte 2, and the 13 below
    // means byte 12.
    EXPECT_EQ(buffer[1 + KV_KIT_FOOT_FLAG_BYTE], 3);
    EXPECT_EQ(buffer[1 + KV_KIT_PLACEMENT_BYTE], 13);
    // The block starts after the command byte and 18 single bytes, and its 20 bytes end at 38,
    // just before the 32-bit value.
    EXPECT_EQ(buffer[19], 0x55);
    EXPECT_EQ(buffer[38], 0x66);
    EXPECT_EQ(Bytes(buffer + 39, buffer + 43), (Bytes { 0x0A, 0x0B, 0x0C, 0x0D }));

    const Bytes dynamic { KV_COMM_STATUS_DYNAMIC, 1, 2, 77, 0x12, 0x34, 0x00, 0x05, 0xFF, 0xFE, 0xF6 };
    kv_comm_status_dynamic_t status {};
    // The same parameter is the output when encoding, so it is not const and the cast is needed
    // even to decode.
    ASSERT_EQ(kv_comm_codec_status_dynamic(true, true, &status, const_cast<uint8_t*>(dynamic.data()), 11), 11);
    EXPECT_EQ(status.battery, 77);
    EXPECT_EQ(status.values[0], 0x1234);
    EXPECT_EQ(status.values[1], 5);
    EXPECT_EQ(status.values[2], 0xFFFE);
    // 0xF6 has to be read as signed; unsigned it would be 246.
    EXPECT_EQ(status.temperature, -10);

    Bytes crash { KV_COMM_CRASH_DUMP, 0x00, 0x03, 9, 8, 7 };
    kv_comm_crash_dump_t dump {};
    ASSERT_EQ(kv_comm_codec_crash_dump(true, true, &dump, crash.data(), 6), 6);
    EXPECT_EQ(dump.length, 3);
    // The view is only valid while crash lives and is not resized.
    EXPECT_EQ(dump.data, crash.data() + 3) << "a view, not a copy";
    // The header announces three data bytes but a limit of 5 leaves room for two, so the whole
    // answer is refused and not shortened.
    EXPECT_EQ(kv_comm_codec_crash_dump(true, true, &dump, crash.data(), 5), KV_ERR_NO_ROOM);

    kv_comm_debug_t debug { 0, 0x80000000u, 0x1F05 };
    ASSERT_EQ(kv_comm_codec_debug(false, false, &debug, buffer, sizeof buffer), 9);
    EXPECT_EQ(Bytes(buffer, buffer + 9), (Bytes { 0x8F, 0x80, 0, 0, 0, 0, 0, 0x1F, 0x05 }));
}

TEST(KvProtocol, HelloRequestCarriesTheHandshakeValue)
{
    kv_comm_hello_t hello {};
    std::copy(std::begin(KV_HANDSHAKE_VALUE), std::end(KV_HANDSHAKE_VALUE), hello.handshake);
    uint8_t buffer[8] {};
    // The request is the command byte and the handshake; the answer form has one byte more, which
    // must not be sent here.
    ASSERT_EQ(kv_comm_codec_hello(false, false, &hello, buffer, sizeof buffer), 5);
    EXPECT_EQ(Bytes(buffer + 1, buffer + 5), Bytes(std::begin(KV_HANDSHAKE_VALUE), std::end(KV_HANDSHAKE_VALUE)));
}

} // namespace
