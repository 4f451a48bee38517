// The second-generation protocol on a device entry: what the host sends, and how it reads what the sensor
// system answers.
#include "V2TestRig.h"

#include "Communication/V2/V2Messages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tambrix::test {
namespace {

using v2::appendBigEndian;

// Joins parts in order. An initializer list of Bytes lets a call mix plain braces with built
// records, as in concat({ { 0x20 }, relayRecord(7, 1, 2, 3) }).
Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Builds the 13 bytes of a record without a trailing field: one role byte, then id, application
// version and boot version as four big-endian bytes each. The cases below depend on this length,
// so a changed field width changes which layout an answer matches.
Bytes record(uint8_t role, uint32_t id, uint32_t app, uint32_t boot)
{
    Bytes out { role };
    appendBigEndian(out, id, 4);
    appendBigEndian(out, app, 4);
    appendBigEndian(out, boot, 4);
    return out;
}

// Role 6 carries one more four-byte version at the end, which makes 17 bytes instead of 13.
Bytes relayRecord(uint32_t id, uint32_t app, uint32_t boot, uint32_t soft)
{
    auto out = record(6, id, app, boot);
    appendBigEndian(out, soft, 4);
    return out;
}

class V2HandlerTest : public ::testing::Test
{
protected:
    V2TestRig rig;
};

// The exchange has two steps. The hello answer repeats the first four bytes of the hello and ends
// in 0x41, and only then is 0x20 sent. The state stays at handshaking until the 0x20 answer
// arrives, and that answer, not the hello answer, marks the entry.
TEST_F(V2HandlerTest, HandshakeSendsHelloThenAsksForDeviceInformation)
{
    rig.handler().beginHandshake();
    rig.receive({ 0x00, 0x4B, 0x56, 0x32, 0x41 });
    const auto sent = rig.midiPayloads();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (Bytes { 0x00, 0x4B, 0x56, 0x32, 0x48, 0x00 }));
    EXPECT_EQ(sent[1], (Bytes { 0x20 }));
    EXPECT_EQ(rig.handler().getExchangeState(), V2Handler::handshaking);
    EXPECT_FALSE(rig.entry->getIsV2());

    rig.receive(concat({ { 0x20 }, relayRecord(7, 1, 2, 3) }));
    EXPECT_TRUE(rig.entry->getIsV2());
    EXPECT_EQ(rig.handler().getExchangeState(), V2Handler::ready);
    // The order counts: the handshake is reported before the records that came with the same
    // answer.
    EXPECT_EQ(rig.listener.events, (std::vector<std::string> { "handshakeDone", "deviceInformation 1" }));
}

// A wrong hello answer moves the state to ready without marking the entry. A later 0x20 answer
// then finds no handshake to finish, so it is reported without handshakeDone and leaves the entry
// unmarked.
TEST_F(V2HandlerTest, WrongHelloAnswerLeavesEntryUnmarkedButDeviceInformationStillReported)
{
    rig.handler().beginHandshake();
    rig.receive({ 0x00, 0x01, 0x02, 0x03, 0x04 });
    EXPECT_EQ(rig.handler().getExchangeState(), V2Handler::ready);
    EXPECT_EQ(rig.midiPayloads().size(), 1u); // no device-information request

    // The code byte alone is a valid answer with zero records, and it still produces a report.
    rig.receive({ 0x20 });
    EXPECT_FALSE(rig.entry->getIsV2());
    EXPECT_EQ(rig.listener.events, (std::vector<std::string> { "deviceInformation 0" }));
}

// Three of the five expected bytes match as far as they go, yet the handshake ends just as it does
// for a wrong answer.
TEST_F(V2HandlerTest, ShortHelloAnswerEndsHandshakeWithoutReadingPastIt)
{
    rig.handler().beginHandshake();
    rig.receive({ 0x00, 0x4B, 0x56 });
    EXPECT_EQ(rig.handler().getExchangeState(), V2Handler::ready);
}

// The first update is dropped, not postponed: after the handshake only the hello and the one 0x23
// from the second update have been sent.
TEST_F(V2HandlerTest, DeviceInformationUpdateOnlyWhenReady)
{
    rig.handler().beginHandshake();
    rig.handler().updateDeviceInformation(); // handshaking: nothing
    rig.receive({ 0x20 });
    rig.handler().updateDeviceInformation();
    const auto sent = rig.midiPayloads();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], (Bytes { 0x23 }));
}

// One answer and the devices it must yield. The answer leaves out the leading 0x20, which the test
// adds. The name also becomes the test's suffix, so it may hold only letters, digits and
// underscores and must be unique.
struct DeviceInformationCase
{
    const char* name;
    Bytes answer;
    std::vector<V2Handler::Device> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failure would print the raw bytes of the case.
void PrintTo(const DeviceInformationCase& value, std::ostream* out) { *out << value.name; }

class DeviceInformationTest : public ::testing::TestWithParam<DeviceInformationCase>
{
};

// No hello answer is given, because a 0x20 answer during the handshake completes it by itself.
// Event 0 is therefore handshakeDone and event 1 the device report.
TEST_P(DeviceInformationTest, RecordsAreReadAsTheAnswerLaysThemOut)
{
    V2TestRig rig;
    rig.handler().beginHandshake();
    rig.receive(concat({ { 0x20 }, GetParam().answer }));
    const auto& expected = GetParam().expected;
    ASSERT_EQ(rig.listener.events.size(), 2u);
    EXPECT_EQ(rig.listener.events[1], "deviceInformation " + std::to_string(expected.size()));
    // Stops the test here on a wrong count, since the loop below indexes both lists.
    ASSERT_EQ(rig.listener.devices.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        const auto& got = rig.listener.devices[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(got.role, expected[i].role);
        EXPECT_EQ(got.id, expected[i].id);
        EXPECT_EQ(got.slot, expected[i].slot);
        EXPECT_EQ(got.reserved, 0);
        EXPECT_EQ(got.applicationVersion, expected[i].applicationVersion);
        EXPECT_EQ(got.bootVersion, expected[i].bootVersion);
        EXPECT_EQ(got.softDeviceVersion, expected[i].softDeviceVersion);
        EXPECT_EQ(got.charging, expected[i].charging);
        EXPECT_EQ(got.battery, expected[i].battery);
    }
}

// Leaves reserved at its default. The test compares that field with a literal 0 instead of with
// this device.
V2Handler::Device device(int32_t role, uint32_t id, int32_t slot, int32_t app, int32_t boot, int32_t soft,
                         uint8_t charging, uint8_t battery)
{
    V2Handler::Device d;
    d.role = role;
    d.id = id;
    d.slot = slot;
    d.applicationVersion = app;
    d.bootVersion = boot;
    d.softDeviceVersion = soft;
    d.charging = charging;
    d.battery = battery;
    return d;
}

// The answer's length selects the layout. With a relay record of 17 bytes and 14 for each sensor
// (13 plus a status byte), the first case has 17 + 2 * 14 = 45 bytes, so status is read: the top
// bit means charging and the low seven bits are the battery, here 77. Two plain records make 26
// bytes, which does not fit, so charging and battery stay 0. A role of 0 is skipped and the next
// device takes slot 1. A tail of 3 bytes is ignored, and a sixth record is dropped.
INSTANTIATE_TEST_SUITE_P(
    Answers, DeviceInformationTest,
    ::testing::Values(
        DeviceInformationCase { "RelayAndSensorsWithStatus",
                                concat({ relayRecord(0xA1B2C3D4, 10, 11, 12), record(1, 2, 20, 21), { 0x80 | 77 },
                                         record(3, 4, 30, 31), { 12 } }),
                                { device(6, 0xA1B2C3D4, 0, 10, 11, 12, 0, 0), device(1, 2, 1, 20, 21, 0, 1, 77),
                                  device(3, 4, 2, 30, 31, 0, 0, 12) } },
        DeviceInformationCase { "SensorsWithoutStatusWhenLengthIsNot17Plus14k",
                                concat({ record(1, 5, 1, 2), record(2, 6, 3, 4) }),
                                { device(1, 5, 0, 1, 2, 0, 0, 0), device(2, 6, 1, 3, 4, 0, 0, 0) } },
        DeviceInformationCase { "RoleZeroRecordGivesUpItsSlot",
                                concat({ record(1, 5, 1, 2), record(0, 9, 9, 9), record(2, 6, 3, 4) }),
                                { device(1, 5, 0, 1, 2, 0, 0, 0), device(2, 6, 1, 3, 4, 0, 0, 0) } },
        DeviceInformationCase { "RecordCutShortIsNotCounted",
                                concat({ record(1, 5, 1, 2), Bytes { 2, 0, 0 } }),
                                { device(1, 5, 0, 1, 2, 0, 0, 0) } },
        DeviceInformationCase { "AtMostFiveRecords",
                                concat({ record(1, 1, 0, 0), record(1, 2, 0, 0), record(1, 3, 0, 0), record(1, 4, 0, 0),
                                         record(1, 5, 0, 0), record(1, 6, 0, 0) }),
                                { device(1, 1, 0, 0, 0, 0, 0, 0), device(1, 2, 1, 0, 0, 0, 0, 0),
                                  device(1, 3, 2, 0, 0, 0, 0, 0), device(1, 4, 3, 0, 0, 0, 0, 0),
                                  device(1, 5, 4, 0, 0, 0, 0, 0) } }),
    [](const auto& info) { return std::string(info.param.name); });

// Data goes out in packets of at most 128 bytes behind a header of 0x21, packet index and packet
// count. 200 bytes need two packets, of 128 and 72 bytes. The first leaves 600 ms after the
// request, and each later one waits for the relay's answer.
TEST_F(V2HandlerTest, SessionDataTravelsInPacketsAsTheRelayAcknowledgesThem)
{
    rig.completeHandshake();
    Bytes data(200);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<uint8_t>(i);
    rig.handler().sendSessionRequest(data.data(), 200);
    data.assign(200, 0xEE); // copied at the request
    rig.clock.advance(599);
    EXPECT_TRUE(rig.directPayloads().empty());
    rig.clock.advance(1);

    // The source buffer was overwritten above, so the expected bytes are built afresh.
    Bytes original(200);
    for (size_t i = 0; i < original.size(); ++i)
        original[i] = static_cast<uint8_t>(i);
    auto sent = rig.directPayloads();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], concat({ { 0x21, 0, 2 }, Bytes(original.begin(), original.begin() + 128) }));
    EXPECT_EQ(rig.handler().getExchangeState(), V2Handler::sessionExchange);

    rig.receive({ 0x21, 0x01 });
    EXPECT_EQ(rig.directPayloads().size(), 1u); // sent from the message thread
    rig.clock.drainPosted();
    sent = rig.directPayloads();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], concat({ { 0x21, 1, 2 }, Bytes(original.begin() + 128, original.end()) }));

    // This answer ends the exchange: nothing further is sent and the state returns to ready.
    rig.receive({ 0x21, 0x03 });
    rig.clock.drainPosted();
    EXPECT_EQ(rig.directPayloads().size(), 2u);
    EXPECT_EQ(rig.handler().getExchangeState(), V2Handler::ready);
}

// 3 * 128 = 384 bytes is the most that fits, so 385 is the smallest refused length. A refusal
// sends no partial data and leaves the state at ready.
TEST_F(V2HandlerTest, SessionRequestLongerThanThreePacketsIsRefused)
{
    rig.completeHandshake();
    Bytes data(385, 1);
    rig.handler().sendSessionRequest(data.data(), static_cast<uint32_t>(data.size()));
    rig.clock.advance(1000);
    EXPECT_TRUE(rig.directPayloads().empty());
    EXPECT_EQ(rig.handler().getExchangeState(), V2Handler::ready);
}

// Of 37 bytes after the code, 32 are reported. The last one holds 31, which shows that the surplus
// five are cut from the end and not from the front.
TEST_F(V2HandlerTest, SessionVerificationIsCutToWholeBlocks)
{
    rig.handler().beginHandshake();
    Bytes answer { 0x22 };
    for (uint8_t i = 0; i < 37; ++i)
        answer.push_back(i);
    rig.receive(answer);
    ASSERT_EQ(rig.listener.validation.size(), 32u);
    EXPECT_EQ(rig.listener.validation.back(), 31);
}

// 0x01020304 is 16909060; read in the other byte order it would be 67305985. The second message
// has one byte after the code instead of four and produces no event.
TEST_F(V2HandlerTest, StatusPollIsReadBigEndianAndIgnoredWhenShort)
{
    rig.handler().beginHandshake();
    rig.receive({ 0x24, 0x01, 0x02, 0x03, 0x04 });
    rig.receive({ 0x24, 0x01 });
    EXPECT_EQ(rig.listener.events, (std::vector<std::string> { "polled 16909060" }));
}

// Each request waits for the answer to the one before it, so the four codes go out strictly in
// turn. The first leaves within 500 ms and the next ones within 100 ms of an answer. After the
// last answer another full second brings nothing more.
TEST_F(V2HandlerTest, SubscriptionChainRequestsButtonsHitsPadsThenStreams)
{
    rig.completeHandshake();
    rig.midiSent.clear();
    rig.clock.advance(500);
    rig.receive({ '5', 0 });
    rig.clock.advance(100);
    rig.receive({ '3', 0 });
    rig.clock.advance(100);
    rig.receive({ '7', 0 });
    rig.clock.advance(100);
    rig.receive({ '1', 0 });
    rig.clock.advance(1000);
    // A request is the code, the number of items, then for each item its number and a four-byte
    // value.
    EXPECT_EQ(rig.midiPayloads(),
              (std::vector<Bytes> { { '5', 1, 0, 0x00, 0x00, 0x48, 0x00 },
                                    { '3', 2, 1, 0x00, 0x00, 0x18, 0x02, 2, 0x00, 0x00, 0x18, 0x02 },
                                    { '7', 1, 0, 0x00, 0x01, 0x96, 0x0C },
                                    { '1', 2, 1, 0x00, 0x00, 0x00, 0x03, 2, 0x00, 0x00, 0x00, 0x03 } }));
}

// The mark is looked at once, within the first 500 ms. Completing the handshake after that does
// not start the chain, so the hello is the only MIDI message.
TEST_F(V2HandlerTest, NoSubscriptionForAnEntryNotMarkedInTime)
{
    rig.midiSent.clear();
    rig.clock.advance(500);
    rig.completeHandshake();
    rig.clock.advance(1000);
    EXPECT_EQ(rig.midiPayloads(), (std::vector<Bytes> { { 0x00, 0x4B, 0x56, 0x32, 0x48, 0x00 } }));
}

// Set bits become item numbers: 0x18 has bits 3 and 4 set and gives items 3 and 4. All five bits
// (0x1F) collapse into the single item 0, and no bits give a count of 0 with no items. The last
// argument is repeated in each item, big-endian.
TEST(V2MessagesTest, SubscriptionCodesFromFlags)
{
    EXPECT_EQ(v2::subscriptionRequest('1', 0, 3), (Bytes { '1', 0 }));
    EXPECT_EQ(v2::subscriptionRequest('1', 0x1F, 3), (Bytes { '1', 1, 0, 0, 0, 0, 3 }));
    EXPECT_EQ(v2::subscriptionRequest('1', 0x18, 3), (Bytes { '1', 2, 3, 0, 0, 0, 3, 4, 0, 0, 0, 3 }));
}

// Settings need no completed handshake. Arguments are cut to their low byte, so 0x103 travels as
// 0x03 and -1 as 0xFF. Four messages are out by 99 ms, and a fifth, which no call here names
// directly, follows at 100 ms.
TEST_F(V2HandlerTest, SettingsGoOverTheDirectLink)
{
    rig.handler().setPedalPlayingStyle(true, 2, 0x103, -1);
    rig.handler().setHaptics(3);
    rig.handler().setPedalDrumkitRole(2, 4);
    rig.handler().setAlgorithm(9);
    rig.clock.advance(99);
    EXPECT_EQ(rig.directPayloads().size(), 4u);
    rig.clock.advance(1);
    EXPECT_EQ(rig.directPayloads(), (std::vector<Bytes> { { 0x30, 0, 0, 0, 0x08, 1, 2, 0x03, 0xFF },
                                                          { 0x30, 0, 0, 0, 0x06, 0, 0, 0, 3 },
                                                          { 0x30, 0, 0, 0, 0x0F, 0, 0, 2, 4 },
                                                          { 0x30, 0, 0, 0, 0x1C, 0, 0, 0, 9 },
                                                          { 0x30, 0, 0, 0, 0x07, 0, 0, 0, 1 } }));
}

// A setting without a link is not diverted to the MIDI output either.
TEST(V2HandlerWithoutLinkTest, DirectMessagesAreDroppedWithoutALink)
{
    V2TestRig rig(false);
    rig.handler().setHaptics(3);
    EXPECT_TRUE(rig.directSent.empty());
    EXPECT_TRUE(rig.midiSent.empty());
}

// Least significant byte first, unlike the big-endian integers of the other messages. For example
// -10 has the bits 0xC1200000 and becomes 00 00 20 C1. Shifting keeps the result independent of
// the machine's own byte order.
Bytes floatBytes(float value)
{
    const auto bits = std::bit_cast<uint32_t>(value);
    return { static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits >> 16),
             static_cast<uint8_t>(bits >> 24) };
}

// The record has 10 single bytes and 11 floats, so 10 + 11 * 4 = 54 bytes. The default angles for
// pad 5, 0 and 45, appear twice, after the third float and after the eighth. The argument 99
// appears nowhere in the message.
TEST_F(V2HandlerTest, PadSettingCarriesItsRecordAndDefaultAnglesAndLeavesByIndex)
{
    rig.handler().setDrumKitPadV2(5, 44, 0x139, 3, 4, -10, 20, 30, 40, 50, -60, 70, 99, true);
    rig.handler().setDrumKitPadV2(9, 38, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 0, false);
    rig.clock.advance(499);
    EXPECT_TRUE(rig.directPayloads().empty());
    rig.clock.advance(1);
    auto sent = rig.directPayloads();
    ASSERT_EQ(sent.size(), 1u);
    const Bytes expected = concat({ { 0x42, 5, 44, 0x39, 3, 4, 1, 1, 0, 0 }, floatBytes(-10), floatBytes(20),
                                    floatBytes(30), floatBytes(0), floatBytes(45), floatBytes(40), floatBytes(50),
                                    floatBytes(-60), floatBytes(0), floatBytes(45), floatBytes(70) });
    EXPECT_EQ(sent[0], expected);
    EXPECT_EQ(sent[0].size(), 54u);

    // Both pads were set at time 0, yet pad 9 leaves later than pad 5, which fits a delay of 100
    // ms for each index.
    rig.clock.advance(400);
    sent = rig.directPayloads();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1][1], 9);
    EXPECT_EQ(sent[1][6], 0);            // disabled
    EXPECT_EQ(sent[1][7], 0);            // 38 is no pedal note
    // Bytes 22 to 29 are the fourth and fifth floats, the first pair of default angles. Index 9
    // has no defaults of its own and gets zeros.
    EXPECT_EQ(Bytes(sent[1].begin() + 22, sent[1].begin() + 30), concat({ floatBytes(0), floatBytes(0) }));
}

// Entry i of both arrays belongs to pad i + 2. The messages leave in index order, so sent[i] is
// that same pad.
TEST_F(V2HandlerTest, PadDefaultsCoverIndexesTwoToSeven)
{
    const int yaw[] = { 50, -50, 50, 0, -50, -50 };
    const int pitch[] = { 15, 50, 65, 45, 45, -25 };
    for (int index = 2; index <= 7; ++index)
        rig.handler().setDrumKitPadV2(index, 36, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, true);
    rig.clock.advance(1000);
    const auto sent = rig.directPayloads();
    ASSERT_EQ(sent.size(), 6u);
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(Bytes(sent[static_cast<size_t>(i)].begin() + 22, sent[static_cast<size_t>(i)].begin() + 30),
                  concat({ floatBytes(static_cast<float>(yaw[i])), floatBytes(static_cast<float>(pitch[i])) }))
            << "pad " << i + 2;
        EXPECT_EQ(sent[static_cast<size_t>(i)][7], 1); // 36 is a pedal note
    }
}

// Delayed work can outlive the handler that scheduled it, so it must notice that the handler is
// gone and send nothing.
TEST(V2HandlerLifetimeTest, TimersOfADestroyedHandlerDoNothing)
{
    auto rig = std::make_unique<V2TestRig>();
    rig->clock.advance(300); // the link's connect step, which holds the entry
    rig->handler().setDrumKitPadV2(3, 36, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, true);
    // Taken out of the clock so that the pad's pending work survives and can be run by hand after
    // the handler has ended.
    auto timers = std::move(rig->clock.timers);
    const std::vector<Bytes> before = rig->directSent;
    rig->entry = nullptr; // the entry and its handler end
    for (auto& [when, work] : timers)
        work();
    EXPECT_EQ(rig->directSent, before);
}

} // namespace
} // namespace tambrix::test
