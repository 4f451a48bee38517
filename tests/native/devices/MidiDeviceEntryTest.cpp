// MidiDeviceEntry: names, the first-generation answers and their rules, the legacy probe, hover events,
// the configuration commands, the direct link and the end of an entry.
#include "FakeCommandClock.h"
#include "FakeMidiPorts.h"
#include "NativeTestSupport.h"
#include "Sensor/MidiDeviceEntry.h"
#include "SysexTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tambrix::test {
namespace {

// Keeps a copy of each call's data, so the tests can compare it after the caller's buffer is gone.
class RecordingDirectLink : public DirectLink
{
public:
    void sendMessage(const uint8_t* bytes, uint8_t length) override { sent.emplace_back(bytes, bytes + length); }
    void connectToPeripheral(const juce::String& name) override { connectedTo.push_back(name); }
    void disconnect() override { ++disconnects; }

    std::vector<Bytes> sent;
    std::vector<juce::String> connectedTo;
    int disconnects = 0;
};

// Stands for the device handler: the entries it lists, the hover events and delayed steps it receives.
class FakeEntryHost : public DeviceEntryHost
{
public:
    bool isMidiDeviceEntryExisting(const MidiDeviceEntry* entry) const override
    {
        std::lock_guard lock(mutex);
        return listed.count(entry) > 0;
    }
    void pushHoverEvent(MidiDeviceEntry&, int value, int state) override
    {
        std::lock_guard lock(mutex);
        hoverEvents.emplace_back(value, state);
    }
    std::unique_ptr<SecondGenerationHandler> createSecondGenerationHandler(MidiDeviceEntry&) override
    {
        return nullptr;
    }
    std::unique_ptr<DirectLink> createDirectLink(MidiDeviceEntry&) override
    {
        auto link = std::make_unique<RecordingDirectLink>();
        // The caller owns the link, and this pointer is good only while the caller keeps it. Tests
        // therefore look at links[0] before they make the entry create links[1].
        links.push_back(link.get());
        return link;
    }
    // Nothing runs by itself: the work is kept with its delay, and the test calls it when it wants
    // the time to have passed.
    void callAfterDelay(int ms, std::function<void()> work) override { delayed.emplace_back(ms, std::move(work)); }
    std::shared_ptr<CommandClock> getCommandClock() override { return clock; }

    void list(const MidiDeviceEntry* entry)
    {
        std::lock_guard lock(mutex);
        listed.insert(entry);
    }
    void unlist(const MidiDeviceEntry* entry)
    {
        std::lock_guard lock(mutex);
        listed.erase(entry);
    }
    std::vector<std::pair<int, int>> hovers()
    {
        std::lock_guard lock(mutex);
        return hoverEvents;
    }

    std::shared_ptr<FakeCommandClock> clock = std::make_shared<FakeCommandClock>();
    std::vector<RecordingDirectLink*> links;
    std::vector<std::pair<int, std::function<void()>>> delayed;

private:
    mutable std::mutex mutex;
    std::set<const MidiDeviceEntry*> listed;
    std::vector<std::pair<int, int>> hoverEvents;
};

class CountingListener : public MidiDeviceEntry::Listener
{
public:
    void handleHoverStateChanged(MidiDeviceEntry*, int, int) override {}
    void receivedHandshake() override { ++handshakes; }
    // Atomic, so that it can be raised on a thread other than the one that reads it.
    std::atomic<int> handshakes { 0 };
};

// One entry on fake ports, with a clock the test moves. No sensor answers by itself: each test
// passes the answers to the entry, which lets it choose wrong, late or missing ones.
class MidiDeviceEntryTest : public ::testing::Test
{
protected:
    MidiDeviceEntryTest()
    {
        ports.addDevice("KV1 Stick", "20-0");
        entry->setPorts(ports.openInput(0, unusedCallback), ports.openOutput(0));
        // The entry owns the output, so the registry supplies the pointer. It no longer holds once
        // the entry has closed its ports.
        output = ports.registry->findOutput("20-0");
        // The delayed connect step of the direct link acts only for a listed entry.
        host.list(entry.get());
        entry->addListener(&listener);
    }

    ~MidiDeviceEntryTest() override
    {
        host.delayed.clear(); // a delayed step holds a reference to its entry
        entry = nullptr;
        EXPECT_TRUE(runMainLoopUntil([&] { return DeviceCommHandler::getLiveCount() == queuesBefore; }));
    }

    // Performs an action and waits until the command thread has dealt with it and is blocked on
    // the clock again. Only then are the sent messages complete enough to compare. False means
    // that it did not settle within the real-time limit, so the result should be asserted.
    bool step(const std::function<void()>& action)
    {
        action();
        return host.clock->waitUntilBlocked();
    }

    // Frames the payload as a sensor would and handles it on the test's own thread, bypassing the
    // fake input.
    void answer(const Bytes& payload)
    {
        const auto message = sensorMessage(payload);
        entry->handleSysexData(message.data(), static_cast<uint32_t>(message.size()));
    }

    kv_comm_hello_t helloAnswer(bool ours = true)
    {
        kv_comm_hello_t hello {};
        std::memcpy(hello.handshake, KV_HANDSHAKE_VALUE, KV_HANDSHAKE_LENGTH);
        if (!ours)
            hello.handshake[3] ^= 0xFF;
        return hello;
    }

    // The command bytes of the SysEx requests sent so far.
    Bytes sentCommands()
    {
        Bytes commands;
        for (const auto& message : output->sentMessages())
            if (message.isSysEx())
            {
                const auto payload = payloadOf(message.getSysExData(), static_cast<size_t>(message.getSysExDataSize()));
                // An empty payload is recorded as 0xFF instead of being skipped, so that it shows
                // up in a comparison of the command lists.
                commands.push_back(payload.empty() ? 0xFF : payload[0]);
            }
        return commands;
    }

    std::vector<juce::MidiMessage> controllerMessages()
    {
        std::vector<juce::MidiMessage> controllers;
        for (const auto& message : output->sentMessages())
            if (message.isController())
                controllers.push_back(message);
        return controllers;
    }

    // Runs the handshake through to the ready state, with the given kit-configuration bytes.
    void makeReady(const kv_kit_config_t& kit = {})
    {
        // Every answer is its own step, because the request it belongs to must have been sent and
        // be waiting before the answer arrives. The function returns void, as the ASSERT macros
        // require; a failure here leaves this helper, not the calling test.
        ASSERT_TRUE(step([&] { entry->performKorvantaHandshake(); }));
        ASSERT_TRUE(step([&] { answer(answerPayload(helloAnswer(), kv_comm_codec_hello)); }));
        kv_comm_status_static_t status {};
        const uint8_t mac[6] { 0x0A, 0x00, 0xFF, 0x10, 0x01, 0x02 };
        std::memcpy(status.mac_address, mac, 6);
        status.hardware_version = 2;
        status.firmware_version = 41;
        ASSERT_TRUE(step([&] { answer(answerPayload(status, kv_comm_codec_status_static)); }));
        kv_comm_kit_config_t kitAnswer {};
        kitAnswer.config = kit;
        ASSERT_TRUE(step([&] { answer(answerPayload(kitAnswer, kv_comm_codec_kit_config_get)); }));
        kv_comm_status_dynamic_t dynamic {};
        dynamic.battery = 200;
        ASSERT_TRUE(step([&] { answer(answerPayload(dynamic, kv_comm_codec_status_dynamic)); }));
    }

    class : public MidiInputPortCallback
    {
        // The fake input keeps a reference to this object, so it is declared ahead of the entry
        // that owns the port and is destroyed after it.
        void handleIncomingMidiMessage(MidiInputPort&, const juce::MidiMessage&) override {}
    } unusedCallback;

    const int queuesBefore = DeviceCommHandler::getLiveCount();
    FakeEntryHost host;
    FakeMidiPortProvider ports;
    CountingListener listener;
    // Comes after the host, the ports and the listener, because members are destroyed in reverse
    // order and the entry refers to the host.
    MidiDeviceEntry::Ptr entry { new MidiDeviceEntry("KV1 Stick", "20-0", host) };
    FakeMidiOutput* output = nullptr;
};

TEST(MidiDeviceEntryName, SensorPortsGetARandomSuffixOthersKeepTheirName)
{
    const auto first = MidiDeviceEntry::makeEntryName("KV1 Stick");
    const auto second = MidiDeviceEntry::makeEntryName("KV1 Stick");
    EXPECT_NE(first, second);
    ASSERT_TRUE(first.startsWith("KV1 Stick-"));
    const auto suffix = first.fromFirstOccurrenceOf("KV1 Stick-", false, false);
    EXPECT_EQ(suffix.length(), 8);
    EXPECT_TRUE(suffix.containsOnly("0123456789abcdef"));
    // Leading spaces do not prevent the match and are kept in the name. A colon in place of the
    // space after KV2, or KV1 later in the name, gets no suffix.
    EXPECT_TRUE(MidiDeviceEntry::makeEntryName("  KV2 Relay").startsWith("  KV2 Relay-"));
    EXPECT_EQ(MidiDeviceEntry::makeEntryName("KV2:Relay"), "KV2:Relay");
    EXPECT_EQ(MidiDeviceEntry::makeEntryName("E-Drums KV1"), "E-Drums KV1");
}

TEST(MidiDeviceEntryName, MacAddressIsLowerCaseHexWithoutLeadingZeros)
{
    const uint8_t bytes[6] { 0x0A, 0x00, 0xFF, 0x10, 0x01, 0x02 };
    // Each byte is written separately, so 0x0A gives "a" and 0x00 gives "0", not "0a" and "00".
    EXPECT_EQ(MidiDeviceEntry::formatMacAddress(bytes), "a:0:ff:10:1:2");
}

TEST_F(MidiDeviceEntryTest, TheHandshakeChainFillsTheStatusAndReportsReadyOnce)
{
    kv_kit_config_t kit {};
    // Bit 0 alone is enough for the entry to count as a foot sensor.
    kit.bytes[KV_KIT_FOOT_FLAG_BYTE] = 0x01;
    makeReady(kit);
    EXPECT_EQ(sentCommands(),
              (Bytes { KV_COMM_HELLO, KV_COMM_STATUS_STATIC, KV_COMM_KIT_CONFIG_GET, KV_COMM_STATUS_DYNAMIC }));
    EXPECT_EQ(entry->getHandshakeState(), MidiDeviceEntry::sensorReady);
    EXPECT_EQ(entry->getMacAddress(), "a:0:ff:10:1:2");
    EXPECT_EQ(entry->getFirmwareVersion(), "41");
    EXPECT_EQ(entry->getHardwareVersion(), "2");
    EXPECT_TRUE(entry->getIsFootSensor());
    // The battery value is passed on as received and is not limited to 100.
    EXPECT_EQ(entry->getBattery(), 200);
    EXPECT_EQ(listener.handshakes.load(), 1);

    // A dynamic status that arrives after the handshake still updates the battery, but the
    // listener must not be told a second time that the handshake is complete.
    kv_comm_status_dynamic_t later {};
    later.battery = 150;
    answer(answerPayload(later, kv_comm_codec_status_dynamic));
    EXPECT_EQ(entry->getBattery(), 150);
    EXPECT_EQ(listener.handshakes.load(), 1);
}

TEST_F(MidiDeviceEntryTest, AHandshakeUnderWayIsNotStartedTwice)
{
    ASSERT_TRUE(step([&] {
        entry->performKorvantaHandshake();
        entry->performKorvantaHandshake();
        entry->performKorvantaV2Handshake();
    }));
    // Moves past the 500 ms time-out, so a hello queued behind the first one would have had its
    // turn by now. The time-out itself sends no second hello either.
    ASSERT_TRUE(step([&] { host.clock->advance(500); }));
    EXPECT_EQ(sentCommands(), (Bytes { KV_COMM_HELLO }));
}

// An answer with the wrong handshake ends the wait for the hello but does not identify the sensor.
// The chain stops there: the state stays at running, and neither a status nor a configuration call
// has any effect.
TEST_F(MidiDeviceEntryTest, AForeignHelloAnswerIsAnsweredButLeavesTheDeviceUnknown)
{
    ASSERT_TRUE(step([&] { entry->performKorvantaHandshake(); }));
    ASSERT_TRUE(step([&] { answer(answerPayload(helloAnswer(false), kv_comm_codec_hello)); }));
    kv_comm_status_static_t status {};
    // A value that would show up as "9" if the entry took the status from an unknown device.
    status.hardware_version = 9;
    answer(answerPayload(status, kv_comm_codec_status_static));
    // Twice the time-out, so a hello still waiting for its answer would have timed out.
    ASSERT_TRUE(step([&] { host.clock->advance(1000); }));
    EXPECT_FALSE(entry->getIsKorvantaSensor());
    EXPECT_EQ(entry->getHardwareVersion(), "");
    EXPECT_EQ(entry->getHandshakeState(), MidiDeviceEntry::handshakeRunning) << "the hello was answered: no time-out";
    EXPECT_EQ(sentCommands(), (Bytes { KV_COMM_HELLO }));

    ASSERT_TRUE(step([&] {
        entry->sendPadConfig(1, 0, 0, 36, 0, 0, 0, 0, 0, 0, 0, "x");
        entry->setIsFootSensor(true);
        entry->commitSensorConfig();
    }));
    EXPECT_EQ(sentCommands(), (Bytes { KV_COMM_HELLO })) << "configuration needs a known sensor";
}

// The legacy verdict needs two things in order: a hello that timed out, which sends the probe, and
// then error 3. The same error before the probe changes nothing.
TEST_F(MidiDeviceEntryTest, ADeviceThatNeverAnswersIsProbedOnceAndMayTurnOutLegacy)
{
    ASSERT_TRUE(step([&] { entry->performKorvantaHandshake(); }));
    entry->onCCErrorLegacy(3);
    EXPECT_FALSE(entry->getIsLegacy()) << "no probe pending yet";

    ASSERT_TRUE(step([&] { host.clock->advance(500); }));
    EXPECT_EQ(entry->getHandshakeState(), MidiDeviceEntry::handshakeTimedOut);
    const auto controllers = controllerMessages();
    ASSERT_EQ(controllers.size(), 1u);
    const auto* raw = controllers[0].getRawData();
    // In MIDI terms this is a control change on the second channel, controller 0x78 (120), value
    // 0.
    EXPECT_EQ(Bytes(raw, raw + 3), (Bytes { 0xB1, 0x78, 0x00 }));

    // Another error code must not settle the matter, and it must leave the probe pending so that
    // the 3 that follows still counts.
    entry->onCCErrorLegacy(2);
    EXPECT_FALSE(entry->getIsLegacy());
    entry->onCCErrorLegacy(3);
    EXPECT_TRUE(entry->getIsLegacy());
}

TEST_F(MidiDeviceEntryTest, AHoverDebugAnswerGoesToTheHostAndAnswersNothing)
{
    ASSERT_TRUE(step([&] { entry->performKorvantaHandshake(); }));
    ASSERT_TRUE(step([&] { answer(answerPayload(helloAnswer(), kv_comm_codec_hello)); }));
    // The static-status request now waits for its answer.
    answer(answerPayload(kv_comm_debug_t { 0, 0x80000000u, 0x1F05 }, kv_comm_codec_debug));
    // 0x1F05 is split into bytes: the low one, 0x05, is the value 5 and the next, 0x1F, is the
    // state 31. The top bit of the field before it marks the answer as a hover.
    EXPECT_EQ(host.hovers(), (std::vector<std::pair<int, int>> { { 5, 31 } }));
    // The request for the static status is still waiting, so 500 ms later it times out. Had the
    // hover been taken for its answer, the state would have stayed at running.
    ASSERT_TRUE(step([&] { host.clock->advance(500); }));
    EXPECT_EQ(entry->getHandshakeState(), MidiDeviceEntry::handshakeTimedOut) << "the hover did not answer";
}

TEST_F(MidiDeviceEntryTest, AnOrdinaryDebugAnswerEndsTheWait)
{
    ASSERT_TRUE(step([&] { entry->performKorvantaHandshake(); }));
    ASSERT_TRUE(step([&] { answer(answerPayload(helloAnswer(), kv_comm_codec_hello)); }));
    // The same data as a hover, but without the top bit in the field before it, so it goes to the
    // waiting request and not to the host.
    ASSERT_TRUE(step([&] { answer(answerPayload(kv_comm_debug_t { 0, 1, 0x1F05 }, kv_comm_codec_debug)); }));
    ASSERT_TRUE(step([&] { host.clock->advance(500); }));
    EXPECT_TRUE(host.hovers().empty());
    // The wait was over before the clock moved, so no time-out follows; the chain does not go on
    // to ready, because no status was received.
    EXPECT_EQ(entry->getHandshakeState(), MidiDeviceEntry::handshakeRunning);
}

TEST_F(MidiDeviceEntryTest, FootPlacementWaitsForReadyThenSendsTheKeptConfigurationBack)
{
    // Without a kit configuration read from the sensor there is nothing to send back, so the call
    // is ignored and the flag stays false.
    entry->setIsFootSensor(true);
    EXPECT_FALSE(entry->getIsFootSensor());

    kv_kit_config_t kit {};
    // Gives each byte a value of its own, so that a byte lost or moved on the way back would be
    // noticed.
    for (int i = 0; i < KV_KIT_SINGLE_BYTES; ++i)
        kit.bytes[i] = static_cast<uint8_t>(0x30 + i);
    kit.bytes[KV_KIT_FOOT_FLAG_BYTE] = 0x40;
    kit.block[5] = 0x99;
    kit.value = 0x01020304;
    makeReady(kit);
    ASSERT_TRUE(step([&] { entry->setIsFootSensor(true); }));
    EXPECT_TRUE(entry->getIsFootSensor());

    const auto messages = output->sentMessages();
    const auto& last = messages.back();
    const auto payload = payloadOf(last.getSysExData(), static_cast<size_t>(last.getSysExDataSize()));
    // One command byte, 18 single bytes and the 4-byte value at the end leave 20 bytes for the
    // block between them.
    ASSERT_EQ(payload.size(), 43u);
    EXPECT_EQ(payload[0], KV_COMM_KIT_CONFIG_SET);
    for (int i = 0; i < KV_KIT_SINGLE_BYTES; ++i)
    {
        // Only two bytes may differ from what the sensor reported: the flag byte, where 0x40
        // becomes 0x41 with the other bits kept, and the placement byte.
        const uint8_t expected = i == KV_KIT_FOOT_FLAG_BYTE ? 0x41
                                 : i == KV_KIT_PLACEMENT_BYTE ? KV_PLACEMENT_FOOT
                                                              : static_cast<uint8_t>(0x30 + i);
        EXPECT_EQ(payload[1 + static_cast<size_t>(i)], expected) << "byte " << i;
    }
    // Skips the command byte and the 18 single bytes to reach element 5 of the block.
    EXPECT_EQ(payload[1 + 18 + 5], 0x99);
    // 0x01020304 goes out with its highest byte first.
    EXPECT_EQ(Bytes(payload.end() - 4, payload.end()), (Bytes { 1, 2, 3, 4 }));
}

TEST_F(MidiDeviceEntryTest, APadNameIsCutToTwentyBytes)
{
    makeReady();
    ASSERT_TRUE(step([&] {
        entry->sendPadConfig(2, 0, 0, 36, 0, 0, 0, 0, 0, 0, 0, "A pad name well beyond twenty bytes");
    }));
    const auto messages = output->sentMessages();
    const auto payload = payloadOf(messages.back().getSysExData(), static_cast<size_t>(messages.back().getSysExDataSize()));
    ASSERT_EQ(payload.size(), 40u);
    // The name field covers payload bytes 16 to 35. All twenty hold text, so a name of this length
    // has no terminator in the field.
    EXPECT_EQ(std::string(payload.begin() + 16, payload.begin() + 36), "A pad name well beyo");
}

TEST_F(MidiDeviceEntryTest, MidiSendsAreFramedAndDirectLinkSendsNeedALink)
{
    EXPECT_EQ(entry->getSysexHandler()->sendConfigCommit(), 0);
    const auto messages = output->sentMessages();
    ASSERT_EQ(messages.size(), 1u);
    const auto* raw = messages[0].getRawData();
    // The single payload byte 0x1E becomes 0x1E 0x00, because SysEx data bytes carry seven bits
    // and eight do not fit into one.
    EXPECT_EQ(Bytes(raw, raw + messages[0].getRawDataSize()), (Bytes { 0xF0, 0x66, 0x1E, 0x00, 0xF7 }));

    const Bytes payload { 0x23 };
    EXPECT_EQ(entry->sendRawData(payload.data(), 1, true), 0) << "no link: nothing sent, success";
    EXPECT_EQ(output->sentMessages().size(), 1u);

    entry->connectToRawBLE();
    ASSERT_EQ(host.links.size(), 1u);
    EXPECT_EQ(entry->sendRawData(payload.data(), 1, true), 0);
    // The direct link gets the same 0x66 and packed bytes but without the SysEx frame of 0xF0 and
    // 0xF7. The message goes out although the delayed connect step has not been run.
    EXPECT_EQ(host.links[0]->sent, (std::vector<Bytes> { { 0x66, 0x23, 0x00 } }));

    // 250 bytes are 2000 bits, which need 286 bytes of seven bits each. The link's length
    // parameter is a uint8_t and ends at 255, so the send must fail as a whole and pass nothing to
    // the link.
    const Bytes tooLong(250, 0x11); // packs into more than 255 bytes
    EXPECT_LT(entry->sendRawData(tooLong.data(), static_cast<int32_t>(tooLong.size()), true), 0);
    EXPECT_EQ(host.links[0]->sent.size(), 1u);
}

TEST_F(MidiDeviceEntryTest, TheDirectLinkConnects300MsLaterOnlyWhileTheEntryIsListed)
{
    entry->connectToRawBLE();
    ASSERT_EQ(host.delayed.size(), 1u);
    EXPECT_EQ(host.delayed[0].first, 300);
    // Stands for the 300 ms having passed; the fake host never runs the step by itself.
    host.delayed[0].second();
    EXPECT_EQ(host.links[0]->connectedTo, (std::vector<juce::String> { entry->getName() }));

    entry->connectToRawBLE();
    // Unlisted between the request and its delayed step, as when a device goes away in the
    // meantime. The step still runs but must find the entry missing and leave the second link
    // unconnected.
    host.unlist(entry.get());
    host.delayed[1].second();
    EXPECT_TRUE(host.links[1]->connectedTo.empty());
}

TEST_F(MidiDeviceEntryTest, AnEntryReleasedOnAnotherThreadClosesItsPortsOnTheMessageThread)
{
    const auto mainThread = std::this_thread::get_id();
    // Moves the fixture's reference into the thread and drops it there; the lambda is mutable
    // because it assigns to its capture. After the join the fixture's entry is null and its output
    // pointer must not be used.
    std::thread([moved = std::move(entry)]() mutable { moved = nullptr; }).join();
    // The ports are closed by work that needs the message loop, so the loop has to run before the
    // count can reach zero.
    ASSERT_TRUE(runMainLoopUntil([&] { return ports.registry->openInputCount() == 0; }));
    const auto closes = ports.registry->inputCloseThreads();
    ASSERT_EQ(closes.size(), 1u);
    // The registry noted the thread on which the input was destroyed: it must be this one, not the
    // thread that released the entry.
    EXPECT_EQ(closes[0], mainThread);
}

} // namespace
} // namespace tambrix::test
