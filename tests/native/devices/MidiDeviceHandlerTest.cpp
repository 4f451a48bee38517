// MidiDeviceHandler on fake ports: which ports are opened, the debounce, the handshake choice, the connect
// pass and the poll, lookups, routing of incoming messages and the second-generation fan-out.
#include "FakeCommandClock.h"
#include "FakeMidiPorts.h"
#include "Interop/SynthDeviceRouter.h"
#include "NativeTestSupport.h"
#include "Sensor/MidiDeviceHandler.h"
#include "Sensor/MidiPortPairing.h"
#include "Synth/TambrixSynth.h"
#include "SysexTestSupport.h"

#include <gtest/gtest.h>

#include <thread>

namespace tambrix::test {
namespace {

// Drives a MidiDeviceHandler against fake ports, a settable time and a fake command clock, so that
// connecting, polling and routing run without hardware. A test adds or removes ports, runs a
// connect pass or a poll, then inspects the handler's entry list, the port registry and two
// recorders. One recorder turns second-generation calls into text lines in a log owned by the
// fixture; the other stores listener callbacks under a mutex. The fixture's member order matters,
// because the handler is built from members declared before it and is destroyed ahead of them. The
// port pairing test at the end needs no fixture.
class RecordingV2Handler : public SecondGenerationHandler
{
public:
    // Keeps a reference, not a copy, so the log has to outlive this object.
    explicit RecordingV2Handler(std::vector<std::string>& callLog) : log(callLog) {}
    void beginHandshake() override { log.push_back("beginHandshake"); }
    void updateDeviceInformation() override { log.push_back("updateDeviceInformation"); }
    void sendSessionRequest(const uint8_t*, uint32_t length) override
    {
        log.push_back("sendSessionRequest " + std::to_string(length));
    }
    void startFOTA(const uint8_t*, uint32_t size, int32_t type, uint32_t version) override
    {
        log.push_back("startFOTA " + std::to_string(size) + " " + std::to_string(type) + " " + std::to_string(version));
    }
    void connectToRawBLE() override { log.push_back("connectToRawBLE"); }
    void setPedalPlayingStyle(bool heelUp, int32_t a, int32_t b, int32_t c) override
    {
        // The numbers are joined without separators, so (true, 1, 2, 3) is logged as "1123".
        log.push_back("setPedalPlayingStyle " + std::to_string(heelUp) + std::to_string(a) + std::to_string(b) +
                      std::to_string(c));
    }
    void setHaptics(int32_t strength) override { log.push_back("setHaptics " + std::to_string(strength)); }
    void setPedalDrumkitRole(int32_t role, int32_t pedal) override
    {
        log.push_back("setPedalDrumkitRole " + std::to_string(role) + " " + std::to_string(pedal));
    }
    // The parameter is eight bits wide, so a larger value is already cut down when it gets here;
    // to_string then prints it as a number, not a character.
    void setAlgorithm(uint8_t algorithm) override { log.push_back("setAlgorithm " + std::to_string(algorithm)); }
    // Logs just the first argument, the twelfth (radius) and the final flag, enough to show that a
    // long run of integers was passed on in the right positions.
    void setDrumKitPadV2(int32_t padIndex, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                         int32_t, int32_t, int32_t radius, int32_t, bool enabled) override
    {
        log.push_back("setDrumKitPadV2 " + std::to_string(padIndex) + " " + std::to_string(radius) + " " +
                      std::to_string(enabled));
    }

private:
    std::vector<std::string>& log;
};

// Stores what the handler reports so that a test can compare it afterwards. Messages may be
// delivered from a thread other than the test's, hence the lock in the callbacks.
class RecordingHandlerListener : public MidiDeviceHandler::Listener
{
public:
    void handleIncomingMidiMessage(const juce::String& deviceName, MidiInputPort&,
                                   const juce::MidiMessage& message) override
    {
        std::lock_guard lock(mutex);
        messages.emplace_back(deviceName, message);
    }
    void handleAvailableMidiDevicesUpdated(const MidiDeviceEntry::List& entries) override
    {
        // Keeps the size alone, so the sequence of sizes shows both how often the list was
        // reported and how long it was each time.
        std::lock_guard lock(mutex);
        listSizes.push_back(entries.size());
    }
    void handleHoverStateChanged(MidiDeviceEntry*, int, int) override {}

    // Guards both vectors below; a predicate that polls them while another thread delivers must
    // take it too.
    std::mutex mutex;
    std::vector<std::pair<juce::String, juce::MidiMessage>> messages;
    std::vector<int> listSizes;
};

class MidiDeviceHandlerTest : public ::testing::Test
{
protected:
    // The factory has to be in place before the first connect, since entries get their recorder
    // from it. First-generation entries get one as well, which is how a test can assert that their
    // log stayed empty.
    MidiDeviceHandlerTest()
    {
        handler.setSecondGenerationHandlerFactory([this](MidiDeviceEntry& entry) {
            // Each log sits behind its own unique_ptr because the recorder holds a reference to
            // it: growing v2Logs moves the pointers but leaves the logs where they are.
            v2Logs.emplace_back(std::make_unique<std::vector<std::string>>());
            // Keyed by the entry's address. If a later entry is allocated at the address of a
            // dropped one, the assignment points the key at the newer log.
            v2LogByEntry[&entry] = v2Logs.back().get();
            return std::make_unique<RecordingV2Handler>(*v2Logs.back());
        });
        handler.addListener(&listener);
    }

    ~MidiDeviceHandlerTest() override
    {
        handler.shutdown();
        // Runs the main loop until the count of live DeviceCommHandler objects is back at the
        // value taken before the handler was built, so a test that leaves one behind fails here
        // and does not disturb the next.
        EXPECT_TRUE(runMainLoopUntil([&] { return DeviceCommHandler::getLiveCount() == queuesBefore; }));
    }

    // Captures the caller's time variable by reference, so a test moves the handler's time just by
    // adding to `now`.
    static MidiDeviceHandler::Environment environmentOf(int64_t& now, std::shared_ptr<FakeCommandClock> clock)
    {
        MidiDeviceHandler::Environment environment;
        environment.nowMs = [&now] { return now; };
        // Drops the callback, so work that the handler wants to run after a delay does not happen
        // in these tests.
        environment.callAfterDelay = [](int, std::function<void()>) {};
        environment.commandClock = std::move(clock);
        return environment;
    }

    juce::StringArray entryNames()
    {
        juce::StringArray names;
        for (auto* entry : handler.getConnectedMidiDevices())
            names.add(entry->getName());
        return names;
    }

    // Uses at(), so asking for an entry that never went through the factory throws instead of
    // yielding an empty log that would pass as "no calls".
    std::vector<std::string>& v2LogOf(const MidiDeviceEntry::Ptr& entry) { return *v2LogByEntry.at(entry.get()); }

    // Whether the first-generation hello went out on the device's output, once the command threads of
    // `firstGenerationDevices` devices have settled.
    bool helloSentTo(const juce::String& identifier, size_t firstGenerationDevices)
    {
        auto* output = ports->registry->findOutput(identifier);
        if (output == nullptr || !clock->waitUntilBlocked(firstGenerationDevices))
            return false;
        // The first SysEx message decides the answer; other messages before it are skipped, and
        // SysEx sent after it is not looked at.
        for (const auto& message : output->sentMessages())
            if (message.isSysEx())
                return payloadOf(message.getSysExData(), static_cast<size_t>(message.getSysExDataSize()))[0] ==
                       KV_COMM_HELLO;
        return false;
    }

    // Declared first so that it is read before the handler exists; the destructor compares against
    // it.
    const int queuesBefore = DeviceCommHandler::getLiveCount();
    int64_t now = 100'000;
    std::shared_ptr<FakeCommandClock> clock = std::make_shared<FakeCommandClock>();
    std::unique_ptr<FakeMidiPortProvider> portProvider = std::make_unique<FakeMidiPortProvider>();
    // Taken before portProvider is moved into the handler below. The handler then owns the object
    // and portProvider is null, so tests reach the fake ports through this pointer.
    FakeMidiPortProvider* ports = portProvider.get();
    std::vector<std::unique_ptr<std::vector<std::string>>> v2Logs;
    std::map<const MidiDeviceEntry*, std::vector<std::string>*> v2LogByEntry;
    RecordingHandlerListener listener;
    // Must stay the last member: its initialiser uses portProvider, now and clock, and it has to
    // be destroyed before the logs and the listener it refers to.
    MidiDeviceHandler handler { std::move(portProvider), environmentOf(now, clock) };
};

TEST_F(MidiDeviceHandlerTest, SessionAndLoopbackPortsAreNeverOpened)
{
    ports->addDevice("Midi Through Port-0", "14-0");
    ports->addDevice("Drum Kit", "20-0");
    ports->addDevice("Network Session 1", "21-0");
    ports->addDevice("Other Session 1 B", "22-0");
    ports->addDevice("KV1 Stick", "23-0");
    ports->addDevice("Midi Through Port-1", "14-1");
    handler.connectAvailableDevices();
    // Of six ports two remain, "Drum Kit" and "KV1 Stick". "Other Session 1 B" shows that a
    // session port is recognised even when the words stand in the middle of the name.
    EXPECT_EQ(handler.getPortList().size(), 2);
    ASSERT_EQ(handler.getConnectedMidiDevices().size(), 2);
    EXPECT_EQ(handler.getConnectedMidiDevices()[0]->getName(), "Drum Kit");
    EXPECT_EQ(ports->registry->openInputCount(), 2);
    // A direct connect has to refuse these ports too, not just the pass over all ports.
    handler.connectToDevice("Network Session 1", "21-0", 1);
    handler.connectToDevice("Midi Through Port-0", "14-0", 1);
    EXPECT_EQ(handler.getConnectedMidiDevices().size(), 2);
}

TEST_F(MidiDeviceHandlerTest, ASecondPassWithin750MsAndAsManyPortsAsEntriesDoesNothing)
{
    ports->addDevice("Drum Kit", "20-0");
    handler.connectAvailableDevices();
    auto first = handler.getConnectedMidiDevices();
    ASSERT_EQ(first.size(), 1);

    now += 749;
    handler.connectAvailableDevices();
    EXPECT_EQ(handler.getConnectedMidiDevices()[0], first[0]) << "debounced";
    bool lockFree = false;
    // Tried from a second thread because a re-entrant lock would let the owning thread in again
    // and so hide a lock left held by the debounced early return.
    std::thread([&] {
        lockFree = handler.tryEnterAccessMidiDeviceListNonBlocking();
        if (lockFree)
            handler.exitAccessMidiDeviceList();
    }).join();
    EXPECT_TRUE(lockFree);

    // Brings the distance to exactly 750 ms, which already lies outside the window; 749 was the
    // last value inside it.
    now += 1;
    handler.connectAvailableDevices();
    ASSERT_EQ(handler.getConnectedMidiDevices().size(), 1);
    EXPECT_NE(handler.getConnectedMidiDevices()[0], first[0]) << "first-generation devices are opened anew";
    first.clear(); // the last reference to the dropped entry: it closes its ports
    EXPECT_EQ(ports->registry->openInputCount(), 1);
}

TEST_F(MidiDeviceHandlerTest, TheDebounceNeedsEntriesAndAMatchingPortCount)
{
    ports->addDevice("Drum Kit", "20-0");
    handler.connectAvailableDevices();
    ports->addDevice("Pads", "21-0");
    // Ten milliseconds is well inside the window, so only the mismatch of two ports against one
    // entry can let this pass through.
    now += 10;
    handler.connectAvailableDevices();
    EXPECT_EQ(handler.getConnectedMidiDevices().size(), 2) << "port count differs: no debounce";

    ports->setPorts({}, {});
    now += 10;
    handler.connectAvailableDevices();
    EXPECT_TRUE(handler.getConnectedMidiDevices().isEmpty());
    ports->addDevice("Drum Kit", "20-0");
    now += 10;
    handler.connectAvailableDevices();
    EXPECT_EQ(handler.getConnectedMidiDevices().size(), 1) << "no entries: no debounce";
}

TEST_F(MidiDeviceHandlerTest, TheHandshakeFollowsThePortName)
{
    struct Case
    {
        const char* portName;
        bool secondGeneration;
    };
    // Leading spaces are ignored and "Korvanta" counts inside a name, while "KV2:" has to come
    // first: "XKV2:Relay" gets the first-generation hello.
    const Case cases[] { { "  KV2:Relay 7", true }, { "My Korvanta Box", true }, { "KV1 Stick", false },
                         { "E-Drums", false }, { "XKV2:Relay", false } };
    int index = 0;
    size_t firstGenerationDevices = 0;
    for (const auto& portCase : cases)
    {
        // Counted before connecting and never reset, because earlier devices stay connected and
        // their command threads are waited for as well: the three first-generation cases wait for
        // 1, 2 and 3 threads.
        if (!portCase.secondGeneration)
            ++firstGenerationDevices;
        SCOPED_TRACE(portCase.portName);
        const auto identifier = juce::String(30 + index) + "-0";
        ports->addDevice(portCase.portName, identifier);
        handler.connectToDevice(portCase.portName, identifier, index++);
        const auto entry = handler.getConnectedMidiDevices().getLast();
        ASSERT_NE(entry, nullptr);
        const auto& log = v2LogOf(entry);
        EXPECT_EQ(!log.empty() && log[0] == "beginHandshake", portCase.secondGeneration);
        EXPECT_EQ(helloSentTo(identifier, firstGenerationDevices), !portCase.secondGeneration);
        EXPECT_EQ(entry->getHandshakeState(), MidiDeviceEntry::handshakeRunning);
    }
}

TEST_F(MidiDeviceHandlerTest, TheConnectPassKeepsSecondGenerationEntriesAndReopensTheRest)
{
    ports->addDevice("KV2:Relay", "20-0");
    ports->addDevice("Drum Kit", "21-0");
    handler.connectAvailableDevices();
    auto before = handler.getConnectedMidiDevices();
    ASSERT_EQ(before.size(), 2);
    // The array's element access answers null out of range; the relay's entry is checked before it is used.
    const MidiDeviceEntry::Ptr relay = before[0];
    ASSERT_NE(relay, nullptr);
    // Set by hand, as no fake device answers the handshake. The second-generation name alone is
    // not what the test relies on to have the entry kept.
    relay->setV2(true);
    // A raw pointer into the old entry. It stays usable after the pass because `before` still
    // holds a reference to that entry, which is why `before` is cleared only at the end.
    auto* oldKitInput = ports->registry->findInput("21-0");

    now += 1000;
    handler.connectAvailableDevices();
    const auto after = handler.getConnectedMidiDevices();
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_NE(after[1], before[1]);
    EXPECT_FALSE(oldKitInput->isStarted()) << "the dropped entry's input was stopped";
    before.clear();
}

TEST_F(MidiDeviceHandlerTest, ThePollDropsVanishedSecondGenerationSensorsAndReconnectsOnAChangedCount)
{
    ports->addDevice("KV2:Relay A", "20-0");
    ports->addDevice("KV2:Relay B", "21-0");
    ports->addDevice("Drum Kit", "22-0");
    handler.connectAvailableDevices();
    for (auto* entry : handler.getConnectedMidiDevices())
        if (entry->getName().startsWith("KV2"))
            entry->setV2(true);
    const auto kit = handler.getConnectedMidiDevices()[2];

    // Two neighbouring entries vanish at once, so a removal loop that skips the element after a
    // removed one would leave "KV2:Relay B" behind.
    ports->removeDevice("20-0");
    ports->removeDevice("21-0");
    // The first poll runs with the list lock already held by this thread and the second one
    // without it; both ways of calling have to work.
    handler.enterAccessMidiDeviceListBlocking();
    handler.pollSensor();
    handler.exitAccessMidiDeviceList();
    EXPECT_EQ(entryNames(), juce::StringArray { "Drum Kit" });
    // After the two removals one entry faces one port, so the counts agree and the kit must still
    // be the same object, not a reopened one.
    EXPECT_EQ(handler.getConnectedMidiDevices()[0], kit) << "same count: no connect pass";

    ports->removeDevice("22-0");
    now += 1000;
    handler.pollSensor();
    EXPECT_TRUE(handler.getConnectedMidiDevices().isEmpty()) << "a first-generation device goes with the pass";
}

TEST_F(MidiDeviceHandlerTest, LookupsByNameFallBackToTheFirstEntry)
{
    EXPECT_EQ(handler.getDeviceByName("anything"), nullptr);
    ports->addDevice("Drum Kit", "20-0");
    ports->addDevice("Pads", "21-0");
    handler.connectAvailableDevices();
    EXPECT_EQ(handler.getDeviceByName("Pads")->getName(), "Pads");
    EXPECT_EQ(handler.getDeviceByName("pads")->getName(), "Drum Kit") << "exact and case-sensitive";
    EXPECT_EQ(handler.getDeviceByName("nobody")->getName(), "Drum Kit");
    // Holding a reference keeps the entry alive after the disconnect, so its address can still be
    // looked up.
    const auto listed = handler.getDeviceByName("Pads");
    EXPECT_TRUE(handler.isMidiDeviceEntryExisting(listed.get()));
    // The identifier alone selects the entry; the name plays no part, and an unknown identifier,
    // as tried below, leaves the list as it is.
    handler.disconnectToDevice("ignored", "21-0");
    EXPECT_FALSE(handler.isMidiDeviceEntryExisting(listed.get()));
    handler.disconnectToDevice("Drum Kit", "99-9");
    EXPECT_EQ(entryNames(), juce::StringArray { "Drum Kit" });
}

TEST_F(MidiDeviceHandlerTest, AnInputWhoseOutputCannotBeOpenedLeavesNothingOpen)
{
    ports->addDevice("Drum Kit", "20-0");
    ports->failingOutputs.insert("20-0");
    handler.connectAvailableDevices();
    EXPECT_TRUE(handler.getConnectedMidiDevices().isEmpty());
    EXPECT_EQ(ports->registry->openInputCount(), 0);
    // A device that fails halfway is never reported, so listeners do not see a list that grows and
    // shrinks again.
    EXPECT_TRUE(listener.listSizes.empty());
}

TEST_F(MidiDeviceHandlerTest, IncomingMessagesReachTheListenersWithTheEntryName)
{
    ports->addDevice("KV1 Stick", "20-0");
    ports->addDevice("Drum Kit", "21-0");
    handler.connectAvailableDevices();
    auto* sensorInput = ports->registry->findInput("20-0");
    auto* kitInput = ports->registry->findInput("21-0");
    const auto sensorName = handler.getConnectedMidiDevices()[0]->getName();
    EXPECT_EQ(sensorInput->getName(), sensorName) << "the input carries the entry's unique name";

    // Renames the port after connecting, to prove that listeners are given the name stored in the
    // entry and not the port's current one.
    kitInput->setName("DRUM KIT");
    SerialWorker midiThread;
    midiThread.post([&] {
        sensorInput->deliver(juce::MidiMessage::noteOn(10, 38, static_cast<uint8_t>(100)));
        kitInput->deliver(juce::MidiMessage::noteOn(10, 36, static_cast<uint8_t>(90)));
    });
    // The main loop has to be pumped while waiting, and the predicate locks because the callbacks
    // may still be writing. Both messages are posted in one task, so the checks below can rely on
    // sensor first, kit second.
    ASSERT_TRUE(runMainLoopUntil([&] {
        std::lock_guard lock(listener.mutex);
        return listener.messages.size() == 2;
    }));
    EXPECT_EQ(listener.messages[0].first, sensorName);
    EXPECT_EQ(listener.messages[1].first, "Drum Kit");
    EXPECT_EQ(listener.messages[1].second.getNoteNumber(), 36);
}

TEST_F(MidiDeviceHandlerTest, EveryListChangeIsReportedWithACopyOfTheList)
{
    ports->addDevice("Drum Kit", "20-0");
    ports->addDevice("Pads", "21-0");
    handler.connectAvailableDevices();
    handler.disconnectToDevice("", "20-0");
    // One pass over two ports reports twice, once after each opened device (1, then 2), and the
    // disconnect adds the final 1.
    EXPECT_EQ(listener.listSizes, (std::vector<int> { 1, 2, 1 }));
}

TEST_F(MidiDeviceHandlerTest, SecondGenerationCommandsReachOnlySecondGenerationEntries)
{
    ports->addDevice("KV2:Relay", "20-0");
    ports->addDevice("Drum Kit", "21-0");
    handler.connectAvailableDevices();
    const auto relay = handler.getConnectedMidiDevices()[0];
    const auto kit = handler.getConnectedMidiDevices()[1];
    relay->setV2(true);

    // The content is irrelevant, since the recorder logs the length and ignores the pointer.
    const uint8_t bytes[3] {};
    handler.updateDeviceInformation();
    handler.sendSessionRequest(bytes, 3);
    handler.startFota(bytes, 3, 2, 7);
    handler.connectToRawBLE();
    handler.setPedalPlayingStyle(true, 1, 2, 3);
    handler.setHaptics(4);
    handler.setPedalDrumkitRole(5, 6);
    // 0x1FF is 511 and does not fit in eight bits; the low byte, 255, is what reaches the
    // recorder.
    handler.setAlgorithm(0x1FF);
    handler.setDrumKitPad(3, 36, 0, 0, 0, 1, 2, 3, 4, 5, 6, 40, 0, true);
    // Compares the whole log, so a call that is missing, repeated or out of order fails. The first
    // line comes from connecting, not from the commands above.
    EXPECT_EQ(v2LogOf(relay),
              (std::vector<std::string> { "beginHandshake", "updateDeviceInformation", "sendSessionRequest 3",
                                          "startFOTA 3 2 7", "connectToRawBLE", "setPedalPlayingStyle 1123",
                                          "setHaptics 4", "setPedalDrumkitRole 5 6", "setAlgorithm 255",
                                          "setDrumKitPadV2 3 40 1" }));
    EXPECT_TRUE(v2LogOf(kit).empty());
}

TEST_F(MidiDeviceHandlerTest, TheSynthesisersRouterTakesSysexAndController21ToTheEntryOfTheDevice)
{
    ports->addDevice("KV1 Stick", "20-0");
    handler.connectAvailableDevices();
    const auto entry = handler.getConnectedMidiDevices()[0];
    // The command thread must be waiting on the fake clock before time is advanced, or the 500 ms
    // could pass before its timeout has started.
    ASSERT_TRUE(clock->waitUntilBlocked());
    ASSERT_TRUE([&] {
        clock->advance(500); // the hello times out: the legacy probe is pending
        return clock->waitUntilBlocked();
    }());
    TambrixSynth synth;
    SynthDeviceRouter router(handler, synth);
    // A name no entry has falls back to the first entry of the list.
    router.routeLegacyError("unknown name", 3);
    EXPECT_TRUE(entry->getIsLegacy());

    // A hello answer through the router makes the device a known sensor.
    kv_comm_hello_t hello {};
    std::copy(std::begin(KV_HANDSHAKE_VALUE), std::end(KV_HANDSHAKE_VALUE), hello.handshake);
    const auto message = sensorMessage(answerPayload(hello, kv_comm_codec_hello));
    router.routeSysex(entry->getName(), message.data(), static_cast<int>(message.size()));
    EXPECT_TRUE(entry->getIsKorvantaSensor());
}

TEST_F(MidiDeviceHandlerTest, TheSynthesisersRouterReachesNoEntryWhileTheListIsEmpty)
{
    TambrixSynth synth;
    SynthDeviceRouter router(handler, synth);
    const uint8_t payload[] { 0x66, 0x00 };
    // With no entries there is no first one to fall back to, so these calls must simply return,
    // the one with a length of -1 included.
    router.routeLegacyError("KV1 Stick", 3);
    router.routeSysex("KV1 Stick", payload, 2);
    router.routeSysex("KV1 Stick", payload, -1);
    EXPECT_EQ(router.macAddressOf("KV1 Stick"), "");
    EXPECT_FALSE(router.hasFirmwareVersion("KV1 Stick"));
}

TEST(MidiPortPairing, FindsTheOutputByIdentifierThenNameThenPosition)
{
    // Builds a port list from pairs written as name, then identifier.
    auto ports = [](std::initializer_list<std::pair<const char*, const char*>> list) {
        juce::Array<MidiPortInfo> result;
        for (const auto& [name, identifier] : list)
            result.add({ name, identifier });
        return result;
    };
    const auto inputs = ports({ { "Kit", "20-0" }, { "Stick", "21-0" }, { "Stick", "22-0" }, { "Lonely", "23-0" } });
    const auto outputs = ports({ { "Through", "14-0" }, { "Stick", "31-0" }, { "Stick", "32-0" }, { "Kit", "20-0" } });
    // Input 0 takes output 3, as both have identifier "20-0", although output 0 stands at its own
    // position.
    EXPECT_EQ(MidiPortPairing::findOutputFor(inputs, outputs, 0), 3) << "same identifier";
    EXPECT_EQ(MidiPortPairing::findOutputFor(inputs, outputs, 1), 1) << "first of its name";
    // Equal names are paired by their order of appearance: the second "Stick" input gets the
    // second "Stick" output, index 2.
    EXPECT_EQ(MidiPortPairing::findOutputFor(inputs, outputs, 2), 2) << "second of its name";
    // "Lonely" matches neither an identifier nor a name, so index 3 is used as it is, even though
    // that output already belongs to "Kit".
    EXPECT_EQ(MidiPortPairing::findOutputFor(inputs, outputs, 3), 3) << "by position";
    // Without outputs the position is out of range too, and -1 reports that nothing was found.
    EXPECT_EQ(MidiPortPairing::findOutputFor(inputs, {}, 0), -1);
    // An index beyond the input list is allowed: with no port to compare, only the position step
    // is left.
    EXPECT_EQ(MidiPortPairing::findOutputFor({}, outputs, 2), 2);
}

} // namespace
} // namespace tambrix::test
