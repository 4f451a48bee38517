// The MIDI device handler behind the real exports: a first-generation sensor on fake ports connects, its
// device list, notes and hover changes reach the application through the synthesiser and the facade, its
// notes sound, and the drum kit and placement reach the sensor.
#include "Interop/TambrixExports.h"
#include "SysexTestSupport.h"
#include "WiredEngine.h"

#include <gtest/gtest.h>

namespace tambrix::test {
namespace {

constexpr const char* sensorAddress = "a:0:ff:10:1:2"; // the fake sensor's MAC address as the engine writes it

class DeviceWiringTest : public ::testing::Test
{
protected:
    // Connects the fake sensor once per process and waits until the application sees it.
    void connectSensor()
    {
        if (engine.devices->getConnectedMidiDevices().isEmpty())
        {
            engine.ports->addDevice("KV1 Stick", "20-0");
            performHandshake();
        }
        ASSERT_TRUE(runMainLoopUntil([&] {
            const auto lists = engine.messagesSince(0, "handleAvailableMidiDevicesUpdated");
            return !lists.empty()
                   && juce::String(lists.back()[1].as<std::string>()).contains(sensorAddress);
        }));
    }

    // Delivers a message on the stand-in MIDI input thread, as the device's port would.
    void deviceSends(const juce::MidiMessage& message, const juce::String& identifier = "20-0")
    {
        engine.midiThread.post([this, identifier, stamped = message]() mutable {
            stamped.setTimeStamp(juce::Time::getMillisecondCounterHiRes() * 0.001);
            if (auto* input = engine.ports->registry->findInput(identifier))
                input->deliver(stamped);
        });
    }

    static juce::MidiMessage sysex(const Bytes& payload)
    {
        const auto message = sensorMessage(payload);
        return juce::MidiMessage::createSysExMessage(message.data(), static_cast<int>(message.size()));
    }

    WiredEngine& engine = WiredEngine::get();
};

TEST_F(DeviceWiringTest, TheConnectedSensorsListReachesTheApplication)
{
    connectSensor();
    const auto lists = engine.messagesSince(0, "handleAvailableMidiDevicesUpdated");
    const auto json = juce::JSON::parse(juce::String(lists.back()[1].as<std::string>()));
    const auto device = json["0"];
    EXPECT_TRUE(device["name"].toString().startsWith("KV1 Stick-"));
    EXPECT_EQ(device["uuid"].toString(), sensorAddress);
    EXPECT_EQ(device["identifier"].toString(), "20-0");
    EXPECT_EQ(static_cast<int>(device["battery"]), 88);
    // The first report came before the sensor's status was read: the application was told of no device.
    EXPECT_FALSE(engine.messagesSince(0, "handleAvailableMidiDevicesEmpty").empty());

    // With a sensor connected the poll reports nothing empty.
    const auto from = engine.mark();
    stopRequestingDevices();
    runMainLoopFor(50);
    EXPECT_TRUE(engine.messagesSince(from, "handleDevicesEmpty").empty());
}

TEST_F(DeviceWiringTest, ASensorsNoteIsReportedWithItsAddressAndSounds)
{
    connectSensor();
    engine.loadStandardKit();
    setVolume(3, 1.0);
    ASSERT_TRUE(engine.waitForSilence());

    const auto from = engine.mark();
    const auto hit = juce::MidiMessage::noteOn(10, 38, juce::uint8(100));
    const float peak = engine.recordPeak([&] { deviceSends(hit); }, 300);
    const auto note = engine.waitFor("handleNoteOn", from);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->at(1).as<std::string>(), sensorAddress);
    EXPECT_EQ(note->at(2).as<int32_t>(), 10);
    EXPECT_EQ(note->at(3).as<int32_t>(), 38);
    EXPECT_DOUBLE_EQ(note->at(4).as<double>(), 100.0);
    EXPECT_GT(peak, 0.01f) << "the collected input note renders on the audio thread";
    EXPECT_TRUE(engine.waitForSilence()) << "an input note plays once, not again with every block";
}

TEST_F(DeviceWiringTest, AnElectronicKitAssignmentRemapsTheReportedNote)
{
    connectSensor();
    // Kit part id 11 is the snare; this electronic kit sends it as note 60.
    sendDrumKitAssignment(heapText(R"([{"device_name":"kit","assignment_part_id":11,"midi_note":60}])"));
    const auto from = engine.mark();
    deviceSends(juce::MidiMessage::noteOn(10, 60, juce::uint8(90)));
    const auto note = engine.waitFor("handleNoteOn", from);
    sendDrumKitAssignment(heapText("[]"));
    ASSERT_TRUE(note);
    EXPECT_EQ(note->at(3).as<int32_t>(), 38);
}

TEST_F(DeviceWiringTest, AHoverDebugAnswerReachesTheApplicationWithTheSensorsAddress)
{
    connectSensor();
    const auto from = engine.mark();
    deviceSends(sysex(answerPayload(kv_comm_debug_t { 0, 0x80000000u, 0x1F05 }, kv_comm_codec_debug)));
    const auto hover = engine.waitFor("handleHoverStateChanged", from);
    ASSERT_TRUE(hover);
    EXPECT_EQ(hover->at(1).as<std::string>(), sensorAddress);
    EXPECT_EQ(hover->at(2).as<int32_t>(), 5);
    EXPECT_EQ(hover->at(3).as<int32_t>(), 31);
}

TEST_F(DeviceWiringTest, TheDrumKitAndThePlacementReachTheSensor)
{
    connectSensor();
    const auto before = engine.sensor->receivedCommands().size();
    // The fake sensor is a foot sensor: its foot pad is configured, the other 15 slots removed, then a commit.
    setupDrumKitWithDevice(heapText(R"([{"type":"Foot","note_normal":36},{"type":"HandRow1","note_normal":38}])"),
                           heapText(sensorAddress));
    ASSERT_TRUE(runMainLoopUntil([&] { return engine.sensor->receivedCommands().size() >= before + 17; }));
    auto commands = engine.sensor->receivedCommands();
    Bytes expected(17, KV_COMM_PAD_REMOVE);
    expected.front() = KV_COMM_PAD_CONFIG_SET;
    expected.back() = KV_COMM_CONFIG_COMMIT;
    EXPECT_EQ(Bytes(commands.begin() + static_cast<long>(before), commands.begin() + static_cast<long>(before) + 17),
              expected);

    // The placement goes to the sensor of that address only, with a commit.
    const auto beforePlacement = engine.sensor->receivedCommands().size();
    setSensorPlacement(1, heapText("00:11"));
    setSensorPlacement(0, heapText(sensorAddress));
    ASSERT_TRUE(runMainLoopUntil([&] { return engine.sensor->receivedCommands().size() >= beforePlacement + 2; }));
    runMainLoopFor(50);
    commands = engine.sensor->receivedCommands();
    EXPECT_EQ(Bytes(commands.begin() + static_cast<long>(beforePlacement), commands.end()),
              (Bytes { KV_COMM_KIT_CONFIG_SET, KV_COMM_CONFIG_COMMIT }));
}

TEST_F(DeviceWiringTest, ASecondGenerationSystemReportsItsHandshakeAndTakesTheApplicationsCommands)
{
    engine.ports->addDevice("KV2:Relay", "30-0");
    performHandshake();
    ASSERT_TRUE(runMainLoopUntil([&] { return engine.ports->registry->findOutput("30-0") != nullptr; }));
    auto* relay = engine.ports->registry->findOutput("30-0");
    ASSERT_TRUE(runMainLoopUntil([&] { return !relay->sentMessages().empty(); })) << "the hello goes out";

    // The system's device information ends its handshake; the application hears of it.
    const auto from = engine.mark();
    deviceSends(sysex({ 0x00, 0x4B, 0x56, 0x32, 0x41 }), "30-0");
    deviceSends(sysex({ 0x20 }), "30-0");
    ASSERT_TRUE(engine.waitFor("onHandshakeDone", from));

    const auto sentBefore = relay->sentMessages().size();
    updateDeviceInformation();
    ASSERT_TRUE(runMainLoopUntil([&] { return relay->sentMessages().size() > sentBefore; }));
    const auto request = relay->sentMessages().back();
    ASSERT_TRUE(request.isSysEx());
    // The request for an update of the device information.
    EXPECT_EQ(payloadOf(request.getSysExData(), static_cast<size_t>(request.getSysExDataSize())), Bytes { 0x23 });
}

} // namespace
} // namespace tambrix::test
