// MIDI over Bluetooth LE framing and the paced writes of the direct link.
#include "FakeV2Clock.h"

#include "Bluetooth/BleMidiLink.h"
#include "Bluetooth/BleMidiPacketiser.h"
#include "Bluetooth/BleMidiService.h"

#include <gtest/gtest.h>

#include <numeric>

namespace tambrix::test {
namespace {

using Packet = BleMidiPacketiser::Packet;

// The values climb by one from the start value, so a lost, repeated or swapped byte shows in a
// comparison. The longest run used, 255 bytes from 1, ends at 255 without wrapping.
std::vector<uint8_t> counting(size_t length, uint8_t from = 1)
{
    std::vector<uint8_t> bytes(length);
    std::iota(bytes.begin(), bytes.end(), from);
    return bytes;
}

Packet join(std::initializer_list<Packet> parts)
{
    Packet out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Takes the half-open range from `from` to `from + count`. Nothing checks the bounds, so the sum
// must not pass the end of the bytes.
Packet slice(const std::vector<uint8_t>& bytes, size_t from, size_t count)
{
    return Packet(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(from + count));
}

TEST(BleMidiPacketiserTest, OnePacketWhenTheMessageAndItsEndFit)
{
    // Three opening bytes, 15 of payload and the closing pair make exactly 20, the most that still
    // goes out as one packet.
    const auto bytes = counting(15);
    const auto packets = BleMidiPacketiser::packetise(bytes.data(), bytes.size());
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0], join({ { 0x80, 0x80, 0xF0 }, bytes, { 0x80, 0xF7 } }));
    EXPECT_EQ(packets[0].size(), 20u);
}

TEST(BleMidiPacketiserTest, TheClosingPairNeverSplitsFromTheLastByte)
{
    // With 16 bytes the whole would need 3 + 16 + 2 = 21. The last byte is held back to travel
    // with the closing pair, so the first packet has 18 bytes although there was room for two
    // more.
    const auto bytes16 = counting(16);
    EXPECT_EQ(BleMidiPacketiser::packetise(bytes16.data(), 16),
              (std::vector<Packet> { join({ { 0x80, 0x80, 0xF0 }, slice(bytes16, 0, 15) }), { 0x80, 16, 0x80, 0xF7 } }));

    const auto bytes17 = counting(17);
    EXPECT_EQ(BleMidiPacketiser::packetise(bytes17.data(), 17),
              (std::vector<Packet> { join({ { 0x80, 0x80, 0xF0 }, slice(bytes17, 0, 16) }), { 0x80, 17, 0x80, 0xF7 } }));

    // The first packet takes 17 bytes and leaves 19. Those would fill a continuation packet to 20
    // with no room for the end, so 18 go there and the last byte follows with the closing pair.
    const auto bytes36 = counting(36);
    EXPECT_EQ(BleMidiPacketiser::packetise(bytes36.data(), 36),
              (std::vector<Packet> { join({ { 0x80, 0x80, 0xF0 }, slice(bytes36, 0, 17) }),
                                     join({ { 0x80 }, slice(bytes36, 17, 18) }), { 0x80, 36, 0x80, 0xF7 } }));
}

TEST(BleMidiPacketiserTest, PacketSizesForSeveralLengths)
{
    // The first packet carries up to 17 payload bytes and a continuation up to 19. For 255 bytes
    // that is 17 + 12 · 19 = 245, and the remaining 10 with one leading and two closing bytes give
    // the final 13.
    const std::pair<size_t, std::vector<size_t>> cases[] = {
        { 0, { 5 } },           { 1, { 6 } },
        { 14, { 19 } },         { 18, { 20, 4 } },
        { 51, { 20, 20, 18 } }, { 55, { 20, 20, 19, 4 } },
        { 151, { 20, 20, 20, 20, 20, 20, 20, 20, 4 } },
        { 255, { 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 13 } },
    };
    for (const auto& [length, sizes] : cases)
    {
        SCOPED_TRACE(length);
        const auto bytes = counting(length);
        const auto packets = BleMidiPacketiser::packetise(bytes.data(), length);
        std::vector<size_t> got;
        Packet carried;
        for (size_t i = 0; i < packets.size(); ++i)
        {
            got.push_back(packets[i].size());
            EXPECT_LE(packets[i].size(), BleMidiPacketiser::maxPacketBytes);
            // Strips the framing to get the payload back: three bytes in front of the first
            // packet, one in front of the others, two behind the last. A message of length 0 gives
            // an empty range from 3 to 3.
            const size_t start = i == 0 ? 3 : 1;
            const size_t end = i + 1 == packets.size() ? packets[i].size() - 2 : packets[i].size();
            carried.insert(carried.end(), packets[i].begin() + static_cast<std::ptrdiff_t>(start),
                           packets[i].begin() + static_cast<std::ptrdiff_t>(end));
        }
        EXPECT_EQ(got, sizes);
        EXPECT_EQ(carried, bytes);
        EXPECT_EQ(packets.back().back(), 0xF7);
    }
}

// Keeps every write with the fake clock's time.
class RecordingTransport final : public BleMidiTransport
{
public:
    struct Write
    {
        int64_t at;
        Packet packet;
    };

    explicit RecordingTransport(FakeV2Clock& clock) : clock(clock) {}

    void connectToPeripheral(const juce::String& name) override { connectedTo.push_back(name.toStdString()); }
    void disconnect() override { ++disconnects; }
    // The write is recorded and counted before the answer is given, so packets refused for want of
    // the characteristic still appear in the list.
    bool writePacket(const std::vector<uint8_t>& packet) override
    {
        writes.push_back({ clock.now, packet });
        ++*writeCount;
        return hasCharacteristic;
    }

    FakeV2Clock& clock;
    std::vector<Write> writes;
    std::vector<std::string> connectedTo;
    int disconnects = 0;
    bool hasCharacteristic = true;
    std::shared_ptr<size_t> writeCount = std::make_shared<size_t>(0); // outlives the transport
};

class BleMidiLinkTest : public ::testing::Test
{
protected:
    // The link owns the transport. The raw pointer kept beside it is for looking at the writes and
    // dangles once the link is reset.
    BleMidiLinkTest()
    {
        auto owned = std::make_unique<RecordingTransport>(clock);
        transport = owned.get();
        link = std::make_unique<BleMidiLink>(std::move(owned), clock.environment().callAfterDelay);
    }

    // Declared before the link so that it is destroyed after it, because the transport inside the
    // link holds a reference to this clock.
    FakeV2Clock clock;
    RecordingTransport* transport = nullptr;
    std::unique_ptr<BleMidiLink> link;
};

TEST_F(BleMidiLinkTest, PacketsLeaveOneMillisecondApart)
{
    const auto bytes = counting(51);
    link->sendMessage(bytes.data(), 51);
    // The first packet leaves inside the call itself, before the clock has moved. The others come
    // from delayed work, and the clock stands at each one's due time while it runs, so a single
    // advance still gives separate times.
    ASSERT_EQ(transport->writes.size(), 1u);
    clock.advance(10);
    ASSERT_EQ(transport->writes.size(), 3u);
    EXPECT_EQ(transport->writes[0].at, 0);
    EXPECT_EQ(transport->writes[1].at, 1);
    EXPECT_EQ(transport->writes[2].at, 2);
    EXPECT_EQ(transport->writes[2].packet.size(), 18u);
    EXPECT_FALSE(link->isSending());
}

TEST_F(BleMidiLinkTest, NewMessageReplacesTheRestOfTheOneGoingOut)
{
    const auto first = counting(51);
    const auto second = counting(5, 100);
    link->sendMessage(first.data(), 51);
    // At 1 ms the second of three packets has gone. The new message drops the third and starts at
    // once, which is why the last two writes share the time 1.
    clock.advance(1);
    link->sendMessage(second.data(), 5);
    clock.advance(10);
    ASSERT_EQ(transport->writes.size(), 3u);
    EXPECT_EQ(transport->writes[2].packet, join({ { 0x80, 0x80, 0xF0 }, second, { 0x80, 0xF7 } }));
    EXPECT_EQ(transport->writes[2].at, 1);
}

TEST_F(BleMidiLinkTest, WithoutCharacteristicPacketsAreLostAndLogged)
{
    transport->hasCharacteristic = false;
    // Thirty bytes make two packets, 17 and 13 of payload. The refusal of the first does not stop
    // the second.
    const auto bytes = counting(30);
    link->sendMessage(bytes.data(), 30);
    clock.advance(5);
    EXPECT_EQ(transport->writes.size(), 2u); // tried and dropped, the caller is not told
}

TEST_F(BleMidiLinkTest, DestroyedLinkSendsNothingMore)
{
    const auto bytes = counting(51);
    link->sendMessage(bytes.data(), 51);
    // The shared counter has to be copied before the reset, since the transport is destroyed
    // together with the link.
    const auto writeCount = transport->writeCount;
    // Taking the timers out of the clock lets the test run the pending work by hand after the link
    // is gone. That work must notice the missing link and do nothing.
    auto pending = std::move(clock.timers);
    link.reset();
    for (auto& [when, work] : pending)
        work();
    EXPECT_EQ(*writeCount, 1u);
}

TEST_F(BleMidiLinkTest, ConnectAndDisconnectReachTheTransport)
{
    link->connectToPeripheral("KV2 Relay-1a2b3c4d");
    link->disconnect();
    EXPECT_EQ(transport->connectedTo, (std::vector<std::string> { "KV2 Relay-1a2b3c4d" }));
    EXPECT_EQ(transport->disconnects, 1);
}

TEST(BleMidiServiceTest, PeripheralMatchesWhenItsNameOccursInTheEntryName)
{
    // The entry's name comes first and the peripheral's second. The search goes one way, so a
    // peripheral name longer than the entry's does not match, and a false third argument rules out
    // a match even where the name occurs.
    EXPECT_TRUE(ble_midi::peripheralMatches("KV2 Relay-1a2b3c4d", "KV2 Relay", true));
    EXPECT_FALSE(ble_midi::peripheralMatches("KV2 Relay", "KV2 Relay Pro", true));
    EXPECT_FALSE(ble_midi::peripheralMatches("KV2 Relay-1a2b3c4d", "KV2 Relay", false));
    EXPECT_FALSE(ble_midi::peripheralMatches("KV2 Relay-1a2b3c4d", "", true));
}

} // namespace
} // namespace tambrix::test
