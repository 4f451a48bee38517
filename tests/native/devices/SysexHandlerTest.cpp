// SysexHandler: receiving, dispatch to the listener, and the send path.
#include "Communication/SysexHandler.h"
#include "SysexTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace tambrix::test {
namespace {

// Puts a SysexHandler between two recorders and checks what comes out on either side. For the
// receiving tests, answers are encoded with the real codecs, packed by sensorMessage and passed in
// through receive(), and the listener's callbacks are compared as lists of text. For the sending
// tests, the bytes kept by RecordingSender are compared directly or unpacked with payloadOf. The
// fixture registers the listener for decoded answers only; a test that wants raw payloads as well
// sets the data listener itself.
class RecordingSender : public SysexHandler::MidiSysexSender
{
public:
    int32_t sendSysexData(const uint8_t* bytes, uint32_t length, bool overDirectLink) override
    {
        sent.emplace_back(bytes, bytes + length);
        lastOverDirectLink = overDirectLink;
        return 0;
    }
    void handleSysexTimeout() override { ++timeouts; }
    bool isStillListed() const override { return listed; }

    std::vector<Bytes> sent;
    bool lastOverDirectLink = false;
    int timeouts = 0;
    // Set to false by a test to act as a device that has left the list, without detaching the
    // sender.
    bool listed = true;
};

// Records each listener call as a short text.
class RecordingListener : public SysexHandler::Listener, public SysexHandler::SysexDataListener
{
public:
    void handleHello(const uint8_t* handshake, uint8_t extra) override
    {
        add("hello " + std::to_string(handshake[0]) + " " + std::to_string(extra));
    }
    void handleStatusStatic(const kv_comm_status_static_t& r) override
    {
        add("static " + std::to_string(r.mac_address[0]) + " " + std::to_string(r.firmware_version));
    }
    void handleStatusDynamic(const kv_comm_status_dynamic_t& r) override
    {
        add("dynamic " + std::to_string(r.battery));
    }
    void handleCrashDumpGet(const uint8_t* bytes, uint16_t length) override
    {
        // The first byte is read only when there is one, since an empty dump has no data to point
        // at.
        add("crash " + std::to_string(length) + " " + std::to_string(length > 0 ? bytes[0] : 0));
    }
    void handlePadConfigGet(const kv_comm_pad_config_t& r) override { add("padGet " + std::to_string(r.config.pad)); }
    void handlePadConfigSet(uint8_t pad) override { add("padSet " + std::to_string(pad)); }
    void handlePadRemove(uint8_t pad) override { add("padRemove " + std::to_string(pad)); }
    void handlePadConfigList(uint16_t value) override { add("padList " + std::to_string(value)); }
    void handleKitConfigSet() override { add("kitSet"); }
    void handleKitConfigGet(const kv_comm_kit_config_t& r) override
    {
        add("kitGet " + std::to_string(r.config.bytes[2]));
    }
    void handleConfigHashGet(uint32_t hash) override { add("hash " + std::to_string(hash)); }
    void handleConfigCommit() override { add("commit"); }
    void handleConfigLoad() override { add("load"); }
    void handleEnterDFU() override { add("dfu"); }
    void handleReset() override { add("reset"); }
    void handleDebug(uint32_t first, uint32_t second) override
    {
        add("debug " + std::to_string(first) + " " + std::to_string(second));
    }
    void handleError(uint8_t code) override { add("error " + std::to_string(code)); }

    void onSysexData(void* context, const uint8_t* payload, uint32_t length) override
    {
        // payload[0] needs no length check here, because the handler drops a message without
        // payload before it calls any listener. The context matches only if the test passed the
        // listener itself.
        add("data " + std::to_string(payload[0]) + " " + std::to_string(length) +
            (context == this ? " ctx" : " other"));
    }

    std::vector<std::string> calls;

private:
    void add(std::string call) { calls.push_back(std::move(call)); }
};

class SysexHandlerTest : public ::testing::Test
{
protected:
    // The body runs after all members are built, so handler is ready here although it is declared
    // further down.
    SysexHandlerTest() { handler->addListener(&listener); }

    void receive(const Bytes& message) { handler->handleSysexData(message.data(), static_cast<uint32_t>(message.size())); }

    RecordingSender sender;
    RecordingListener listener;
    // Declared last on purpose of order: it is built from the address of sender, and it is
    // destroyed before the sender and listener it points to.
    SysexHandler::Ptr handler { new SysexHandler(&sender) };
};

struct AnswerCase
{
    const char* name;
    Bytes payload;
    std::string expectedCall;
};

TEST_F(SysexHandlerTest, EachAnswerReachesItsListenerOperation)
{
    kv_comm_status_static_t status {};
    status.mac_address[0] = 0x0A;
    status.firmware_version = 42;
    kv_comm_status_dynamic_t dynamic {};
    dynamic.battery = 93;
    kv_comm_kit_config_t kit {};
    kit.config.bytes[2] = 1;
    kv_comm_pad_config_t pad {};
    pad.config.pad = 9;
    // The crash record holds a pointer to these bytes, not a copy, so they must live until
    // answerPayload has encoded it.
    const Bytes crashBytes { 0x77, 0x66 };
    kv_comm_crash_dump_t crash { 0, 2, crashBytes.data() };

    // The expected texts are decimal: 0x4B is 75, 0x77 is 119 and 0x0102 is 258. Values such as
    // 0x01000000, which is 16777216, would come out differently with the byte order reversed.
    // Command 0x20 is unknown and reaches handleError as 255.
    const std::vector<AnswerCase> cases {
        { "hello", answerPayload(kv_comm_hello_t { 0, { 0x4B, 1, 2, 3 }, 5 }, kv_comm_codec_hello), "hello 75 5" },
        { "static", answerPayload(status, kv_comm_codec_status_static), "static 10 42" },
        { "dynamic", answerPayload(dynamic, kv_comm_codec_status_dynamic), "dynamic 93" },
        { "crash", answerPayload(crash, kv_comm_codec_crash_dump), "crash 2 119" },
        { "pad set", answerPayload(pad, kv_comm_codec_pad_config_set), "padSet 9" },
        { "pad get", answerPayload(pad, kv_comm_codec_pad_config_get), "padGet 9" },
        { "pad remove", answerPayload(kv_comm_pad_remove_t { 0, 4 }, kv_comm_codec_pad_remove), "padRemove 4" },
        { "pad list", answerPayload(kv_comm_pad_config_list_t { 0, 0x0102 }, kv_comm_codec_pad_config_list),
          "padList 258" },
        { "kit set", answerPayload(kit, kv_comm_codec_kit_config_set), "kitSet" },
        { "kit get", answerPayload(kit, kv_comm_codec_kit_config_get), "kitGet 1" },
        { "hash", answerPayload(kv_comm_config_hash_t { 0, 0x01000000 }, kv_comm_codec_config_hash_get), "hash 16777216" },
        { "commit", answerPayload(kv_comm_command_t {}, kv_comm_codec_config_commit), "commit" },
        { "load", answerPayload(kv_comm_command_t {}, kv_comm_codec_config_load), "load" },
        { "dfu", answerPayload(kv_comm_command_t {}, kv_comm_codec_enter_dfu), "dfu" },
        { "reset", answerPayload(kv_comm_command_t {}, kv_comm_codec_reset), "reset" },
        { "debug", answerPayload(kv_comm_debug_t { 0, 7, 8 }, kv_comm_codec_debug), "debug 7 8" },
        { "error", answerPayload(kv_comm_error_t { 0, 12 }, kv_comm_codec_error), "error 12" },
        { "unknown", { 0x20, 1, 2 }, "error 255" },
    };
    for (const auto& answer : cases)
    {
        SCOPED_TRACE(answer.name);
        // The cases share one listener, so the calls of the previous case must go first.
        listener.calls.clear();
        receive(sensorMessage(answer.payload));
        // Comparing the whole list also catches a second callback for the same answer, not just a
        // missing one.
        EXPECT_EQ(listener.calls, std::vector<std::string> { answer.expectedCall });
    }
}

TEST_F(SysexHandlerTest, AnUnknownCommandIsLoggedOnlyWhenNoSecondGenerationHandlerListens)
{
    LogCapture log;
    receive(sensorMessage({ 0x20, 1 }));
    EXPECT_TRUE(log.contains("unknown command"));
    // The captured log still holds the first line, so silence is shown by an unchanged count and
    // not by searching for the text.
    const auto linesBefore = log.lines().size();
    // With a data listener set, the same frame counts as handled elsewhere and is no longer
    // logged.
    handler->setSysexDataListener(&listener, &listener);
    receive(sensorMessage({ 0x20, 1 }));
    EXPECT_EQ(log.lines().size(), linesBefore);
}

TEST_F(SysexHandlerTest, TheDataListenerSeesEveryPayloadFirst)
{
    handler->setSysexDataListener(&listener, &listener);
    receive(sensorMessage({ 0x20, 0xAB, 0xCD }));
    // Order matters here: the raw payload comes first, then the decoded result, even for a command
    // that has no decoder. The three bytes travel as four packed ones and come back as exactly
    // three.
    EXPECT_EQ(listener.calls, (std::vector<std::string> { "data 32 3 ctx", "error 255" }));
}

TEST_F(SysexHandlerTest, MalformedMessagesAreDroppedWithALogLine)
{
    // Both listener roles are filled, so an empty call list shows that neither the raw nor the
    // decoded path ran.
    handler->setSysexDataListener(&listener, &listener);
    LogCapture log;
    const auto status = sensorMessage(answerPayload(kv_comm_status_dynamic_t {}, kv_comm_codec_status_dynamic));

    struct Case
    {
        const char* name;
        Bytes message;
        const char* logged;
    };
    Bytes garbled = status;
    // Byte 3 lies in the packed part, behind the marker, where bit 7 must be clear.
    garbled[3] |= 0x80;
    // 587 packed bytes hold 4109 bits, which is 513 whole bytes and so one over the limit; 586
    // would still fit with 512.
    Bytes oversized(1 + 587, 0x01);
    oversized[0] = KV_SYSEX_MARKER;
    const std::vector<Case> cases {
        { "marker alone", { KV_SYSEX_MARKER }, "no payload" },
        { "one packed byte", { KV_SYSEX_MARKER, 0x01 }, "no payload" },
        { "no marker", { 0x7E, 0x01, 0x02 }, "not a sensor message" },
        { "bit 7 set", garbled, "bit 7" },
        { "over 512 bytes", oversized, "over 512" },
    };
    for (const auto& malformed : cases)
    {
        SCOPED_TRACE(malformed.name);
        listener.calls.clear();
        receive(malformed.message);
        EXPECT_TRUE(listener.calls.empty());
        EXPECT_TRUE(log.contains(malformed.logged));
    }
    // No message at all must simply return; there is nothing to expect beyond that.
    handler->handleSysexData(nullptr, 0);
}

TEST_F(SysexHandlerTest, AnAnswerShortOfItsFieldsCallsNoOperation)
{
    LogCapture log;
    auto payload = answerPayload(kv_comm_status_dynamic_t {}, kv_comm_codec_status_dynamic);
    // Packed lengths only come in steps of 7 bits, so cut the payload by two bytes to be sure it is short.
    payload.resize(payload.size() - 2);
    // The 11-byte answer, cut to 9, packs into 11 bytes and unpacks to 9 again, so the padding
    // bits do not make up for the missing fields.
    receive(sensorMessage(payload));
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_TRUE(log.contains("shorter than its fields"));
}

TEST_F(SysexHandlerTest, CommandsGoOutAsMarkerAndPackedPayload)
{
    EXPECT_EQ(handler->sendConfigCommit(), 0);
    ASSERT_EQ(sender.sent.size(), 1u);
    // The low seven bits of 0x1E go first, then its bit 7 in a byte of its own, after the marker
    // 0x66.
    EXPECT_EQ(sender.sent[0], (Bytes { 0x66, 0x1E, 0x00 }));
    EXPECT_FALSE(sender.lastOverDirectLink);

    EXPECT_EQ(handler->sendHello(KV_HANDSHAKE_VALUE), 0);
    const auto hello = payloadOf(sender.sent[1].data(), sender.sent[1].size());
    // The command byte and the four handshake bytes.
    EXPECT_EQ(hello.size(), 5u);

    const Bytes raw { 0x23 };
    EXPECT_EQ(handler->sendRawData(raw.data(), 1, true), 0);
    // The flag reaches the sender as given; the plain commands above leave it false.
    EXPECT_TRUE(sender.lastOverDirectLink);
}

TEST_F(SysexHandlerTest, PadConfigurationClampsNotesAndKeepsWireOrder)
{
    uint8_t name[KV_NAME_LENGTH] {};
    // The arguments give the notes as normal, left, right (36, 255, 38), while the wire has
    // normal, right, left. The left note of 255 is outside the 7-bit MIDI range and goes out as 0,
    // as do the 200 and 130 after the notes.
    ASSERT_EQ(handler->sendPadConfigSet(2, -1, 1, 85, -121, 36, 255, 38, 200, 130, 0, 5, 1, 2, 3, name), 0);
    const auto payload = payloadOf(sender.sent[0].data(), sender.sent[0].size());
    ASSERT_EQ(payload.size(), 40u);
    // Record bytes 5, 6 and 7 (after the command byte): normal, right, left.
    EXPECT_EQ(payload[6], 36);
    EXPECT_EQ(payload[7], 38);
    EXPECT_EQ(payload[8], 0);
    EXPECT_EQ(payload[9], 0) << "spare of 128 or more";
    EXPECT_EQ(payload[10], 0) << "pitch controller of 128 or more";
    EXPECT_EQ(payload[4], 85);
    // Negative angles travel as two's complement: -121 + 256 = 135, which is 0x87.
    EXPECT_EQ(payload[5], 0x87);
}

TEST_F(SysexHandlerTest, NothingGoesOutOnceTheDeviceLeftTheList)
{
    const Bytes raw { 1, 2, 3 };
    EXPECT_EQ(handler->sendRawData(raw.data(), -2, false), -2) << "an encoder's error passes through";
    Bytes tooLong(SYSEX_MAX_PAYLOAD + 1);
    // One byte over the largest payload is refused as a whole, not cut to fit.
    EXPECT_EQ(handler->sendRawData(tooLong.data(), static_cast<int32_t>(tooLong.size()), false), SYSEX_ERR_NO_ROOM);

    sender.listed = false;
    EXPECT_EQ(handler->sendRawData(raw.data(), 3, false), -1);
    // A timeout is held back from an unlisted device just as data is, which is why the counter
    // stays at 0 below.
    handler->handleSysexTimeout();
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_EQ(sender.timeouts, 0);

    sender.listed = true;
    handler->handleSysexTimeout();
    EXPECT_EQ(sender.timeouts, 1);

    // After detaching, sends return -1 and timeouts go nowhere, although listed is true again.
    handler->detachSender();
    EXPECT_EQ(handler->sendReset(), -1);
    handler->handleSysexTimeout();
    EXPECT_EQ(sender.timeouts, 1);
}

} // namespace
} // namespace tambrix::test
