// A few thousand random and half-formed SysEx frames through the decoders. Also built with
// AddressSanitizer (test_native_devices_asan), where a read or write past any buffer fails the run.
#include "Communication/SysexHandler.h"
#include "SysexTestSupport.h"

#include <gtest/gtest.h>

#include <random>

namespace tambrix::test {
namespace {

// Throws seeded random input at three layers: a whole SysexHandler, the kv_comm_codec functions,
// and the 7-bit packer and unpacker. In the handler test one TouchingListener is registered in
// both listener roles, reads the bytes it is handed and counts what arrives, while NoSender and
// QuietLogger take the place of the output and the log. The other two tests call the functions
// directly on heap buffers and check the returned lengths. Each test seeds its own mt19937, whose
// sequence the C++ standard fixes, so a failing frame comes back on the next run.
constexpr int framesPerRun = 4000;

// Reads every byte it is given, so the sanitizer sees any view that reaches past its buffer.
class TouchingListener : public SysexHandler::Listener, public SysexHandler::SysexDataListener
{
public:
    void handleHello(const uint8_t* handshake, uint8_t extra) override { touch(handshake, KV_HANDSHAKE_LENGTH, extra); }
    void handleStatusStatic(const kv_comm_status_static_t& r) override { touch(r.mac_address, 6, r.firmware_version); }
    void handleStatusDynamic(const kv_comm_status_dynamic_t& r) override { sum += r.battery + r.values[2]; }
    void handleCrashDumpGet(const uint8_t* bytes, uint16_t length) override { touch(bytes, length, 0); }
    void handlePadConfigGet(const kv_comm_pad_config_t& r) override { touch(r.config.name, KV_NAME_LENGTH, 0); }
    void handlePadConfigSet(uint8_t pad) override { sum += pad; }
    void handlePadRemove(uint8_t pad) override { sum += pad; }
    void handlePadConfigList(uint16_t value) override { sum += value; }
    void handleKitConfigSet() override { ++calls; }
    void handleKitConfigGet(const kv_comm_kit_config_t& r) override { touch(r.config.block, KV_KIT_BLOCK_LENGTH, 0); }
    void handleConfigHashGet(uint32_t hash) override { sum += hash; }
    void handleConfigCommit() override { ++calls; }
    void handleConfigLoad() override { ++calls; }
    void handleEnterDFU() override { ++calls; }
    void handleReset() override { ++calls; }
    void handleDebug(uint32_t first, uint32_t second) override { sum += first ^ second; }
    void handleError(uint8_t code) override { sum += code; }
    // The payload is seen here before its fields are decoded, so its length is checked against the
    // limit whatever the command byte says.
    void onSysexData(void*, const uint8_t* payload, uint32_t length) override
    {
        touch(payload, length, 0);
        maxPayload = std::max(maxPayload, length);
    }

    // No test checks the total; it only gives the reads a use. It is unsigned, so it may wrap.
    uint64_t sum = 0;
    // Counts touch() and the callbacks without arguments. Callbacks that only add to sum, such as
    // handlePadRemove, leave it alone.
    int calls = 0;
    uint32_t maxPayload = 0;

private:
    // A length of 0 never dereferences bytes, so an empty crash dump may come with any pointer.
    void touch(const uint8_t* bytes, size_t length, uint8_t extra)
    {
        ++calls;
        for (size_t i = 0; i < length; ++i)
            sum += bytes[i];
        sum += extra;
    }
};

class NoSender : public SysexHandler::MidiSysexSender
{
public:
    int32_t sendSysexData(const uint8_t*, uint32_t, bool) override { return 0; }
    void handleSysexTimeout() override {}
    bool isStillListed() const override { return true; }
};

// The last entry, 0x20, is the command of no codec, so the unknown-command path gets its share of
// frames too.
const uint8_t knownCommands[] { KV_COMM_HELLO,          KV_COMM_STATUS_STATIC,   KV_COMM_STATUS_DYNAMIC,
                                KV_COMM_CRASH_DUMP,     KV_COMM_PAD_CONFIG_SET,  KV_COMM_PAD_CONFIG_GET,
                                KV_COMM_PAD_REMOVE,     KV_COMM_PAD_CONFIG_LIST, KV_COMM_KIT_CONFIG_SET,
                                KV_COMM_KIT_CONFIG_GET, KV_COMM_CONFIG_HASH_GET, KV_COMM_CONFIG_COMMIT,
                                KV_COMM_CONFIG_LOAD,    KV_COMM_ENTER_DFU,       KV_COMM_RESET,
                                KV_COMM_DEBUG,          KV_COMM_ERROR,           0x20 };

// Silences the drop log lines of thousands of bad frames.
class QuietLogger : public juce::Logger
{
public:
    // The old logger is read before this one takes its place, because the destructor has to put it
    // back. It may be null, which JUCE takes as no logger.
    QuietLogger() : previous(juce::Logger::getCurrentLogger()) { juce::Logger::setCurrentLogger(this); }
    ~QuietLogger() override { juce::Logger::setCurrentLogger(previous); }
    void logMessage(const juce::String&) override { ++lines; }
    int lines = 0;

private:
    juce::Logger* previous;
};

TEST(SysexFuzz, RandomFramesNeverReachPastTheirBuffers)
{
    std::mt19937 random(20261221);
    // Sender and listener are declared before the handler, so they outlive the handler pointer,
    // which is destroyed first.
    NoSender sender;
    TouchingListener listener;
    SysexHandler::Ptr handler { new SysexHandler(&sender) };
    handler->addListener(&listener);
    handler->setSysexDataListener(&listener, nullptr);
    QuietLogger quiet;

    for (int frame = 0; frame < framesPerRun; ++frame)
    {
        Bytes message;
        // The three kinds take turns: of 4000 frames, 1334 are raw bytes and 1333 go to each of
        // the other two.
        switch (frame % 3)
        {
        case 0: // bytes of any value, any length
        {
            message.resize(random() % 700);
            for (auto& byte : message)
                byte = static_cast<uint8_t>(random());
            // A frame without the marker is refused at once, so about half of them get one and
            // reach the later checks.
            if (!message.empty() && random() % 2)
                message[0] = KV_SYSEX_MARKER;
            break;
        }
        case 1: // well-framed noise
        {
            // The 0 to 599 bytes after the marker unpack to at most 599 * 7 / 8 = 524 bytes, so
            // some frames land just over the 512-byte limit.
            message.resize(1 + random() % 600);
            message[0] = KV_SYSEX_MARKER;
            // With bit 7 clear the frame passes the data-byte check, and the noise gets as far as
            // unpacking and dispatch.
            for (size_t i = 1; i < message.size(); ++i)
                message[i] = static_cast<uint8_t>(random() & 0x7F);
            break;
        }
        default: // a known command with a random body of a plausible length
        {
            // The longest fixed answer is 43 bytes, so 1 to 64 gives payloads both too short and
            // too long for their command.
            Bytes payload(1 + random() % 64);
            payload[0] = knownCommands[random() % std::size(knownCommands)];
            for (size_t i = 1; i < payload.size(); ++i)
                payload[i] = static_cast<uint8_t>(random());
            message = sensorMessage(payload);
            break;
        }
        }
        // An exact-size heap copy, so one byte past the end is outside the allocation.
        std::vector<uint8_t> exact(message.begin(), message.end());
        // An empty frame goes in as a null pointer with length 0, a pair the handler must accept
        // quietly.
        handler->handleSysexData(exact.empty() ? nullptr : exact.data(), static_cast<uint32_t>(exact.size()));
    }
    // These lower bounds keep the test from passing emptily: some frames must reach the listener
    // and some must be dropped with a log line.
    EXPECT_GT(listener.calls, 0);
    EXPECT_LE(listener.maxPayload, static_cast<uint32_t>(SYSEX_MAX_PAYLOAD));
    EXPECT_GT(quiet.lines, 0);
}

TEST(SysexFuzz, CodecsDecodeRandomBuffersOfEveryLengthWithinTheirLimit)
{
    std::mt19937 random(7);
    for (int round = 0; round < framesPerRun; ++round)
    {
        // Never empty, because the codecs read a limit of 0 as no limit and would then run past
        // the buffer.
        std::vector<uint8_t> buffer(1 + random() % 50);
        for (auto& byte : buffer)
            byte = static_cast<uint8_t>(random());
        auto* data = buffer.data();
        const auto limit = static_cast<int32_t>(buffer.size());
        const bool answer = random() % 2;
        kv_comm_hello_t hello;
        kv_comm_status_static_t statusStatic;
        kv_comm_status_dynamic_t statusDynamic;
        kv_comm_crash_dump_t crash;
        kv_comm_pad_config_t pad;
        kv_comm_pad_remove_t remove;
        kv_comm_pad_config_list_t list;
        kv_comm_kit_config_t kit;
        kv_comm_config_hash_t hash;
        kv_comm_command_t command;
        kv_comm_debug_t debug;
        kv_comm_error_t error;
        const int32_t results[] {
            kv_comm_codec_hello(true, answer, &hello, data, limit),
            kv_comm_codec_status_static(true, answer, &statusStatic, data, limit),
            kv_comm_codec_status_dynamic(true, answer, &statusDynamic, data, limit),
            kv_comm_codec_crash_dump(true, answer, &crash, data, limit),
            kv_comm_codec_pad_config_set(true, answer, &pad, data, limit),
            kv_comm_codec_pad_config_get(true, answer, &pad, data, limit),
            kv_comm_codec_pad_remove(true, answer, &remove, data, limit),
            kv_comm_codec_pad_config_list(true, answer, &list, data, limit),
            kv_comm_codec_kit_config_set(true, answer, &kit, data, limit),
            kv_comm_codec_kit_config_get(true, answer, &kit, data, limit),
            kv_comm_codec_config_hash_get(true, answer, &hash, data, limit),
            kv_comm_codec_config_commit(true, answer, &command, data, limit),
            kv_comm_codec_config_load(true, answer, &command, data, limit),
            kv_comm_codec_enter_dfu(true, answer, &command, data, limit),
            kv_comm_codec_reset(true, answer, &command, data, limit),
            kv_comm_codec_debug(true, answer, &debug, data, limit),
            kv_comm_codec_error(true, answer, &error, data, limit),
        };
        // A decoder has two outcomes here, no room or the number of bytes used, which is at least
        // 1 for the command byte. A random command byte is no error in itself.
        for (const int32_t result : results)
            ASSERT_TRUE(result == KV_ERR_NO_ROOM || (result >= 1 && result <= limit)) << result;
        // Decoded again as an answer, since the request form is the command byte alone and carries
        // no data.
        if (kv_comm_codec_crash_dump(true, true, &crash, data, limit) >= 0 && crash.length > 0)
        {
            // The data is a view into buffer behind a 3-byte header, so in 10 bytes a length over
            // 7 must have been refused.
            EXPECT_LE(crash.data + crash.length, data + limit);
        }
    }
}

TEST(SysexFuzz, UnpackingExactBuffersStaysInside)
{
    std::mt19937 random(99);
    for (int round = 0; round < framesPerRun; ++round)
    {
        std::vector<uint8_t> packed(random() % 700);
        for (auto& byte : packed)
            byte = static_cast<uint8_t>(random());
        const auto length = static_cast<int32_t>(packed.size());
        // At least one byte, so that data() is not null: one packed byte unpacks to nothing, yet a
        // null output would be refused for it.
        std::vector<uint8_t> payload(static_cast<size_t>(std::max(1, sysex_unpacked_length(length))));
        const int32_t result = unpack_sysex_to_8bit(payload.data(), static_cast<int32_t>(payload.size()),
                                                    packed.empty() ? nullptr : packed.data(), length);
        // The bytes have any value, so this also shows that the unpacker does not refuse bit 7;
        // that check is separate.
        ASSERT_EQ(result, sysex_unpacked_length(length));
        std::vector<uint8_t> repacked(static_cast<size_t>(std::max(1, sysex_packed_length(result))));
        // Only lengths are compared. The longest input, 699 packed bytes, gives 611 bytes, which
        // pack into 699 again.
        ASSERT_EQ(pack_8bit_to_sysex(repacked.data(), static_cast<int32_t>(repacked.size()), payload.data(), result),
                  sysex_packed_length(result));
    }
}

} // namespace
} // namespace tambrix::test
