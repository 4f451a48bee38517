// A first-generation sensor behind fake ports goes through the whole chain: connect pass, hello, status,
// kit configuration, dynamic status; then the engine's device list shows it and configuration reaches it.
#include "FakeFirstGenerationSensor.h"
#include "NativeTestSupport.h"
#include "Sensor/DeviceListReport.h"
#include "Sensor/MidiDeviceHandler.h"
#include "Sensor/SensorMessageRouter.h"

#include <gtest/gtest.h>

namespace tambrix::test {
namespace {

// Does with the handler's reports what the synthesiser does: routes the sensors' messages to their entries
// and keeps the device lists as the application would receive them.
class SynthesiserStandIn : public MidiDeviceHandler::Listener
{
public:
    explicit SynthesiserStandIn(MidiDeviceHandler& handlerToUse) : handler(handlerToUse) {}

    void handleIncomingMidiMessage(const juce::String& deviceName, MidiInputPort&,
                                   const juce::MidiMessage& message) override
    {
        SensorMessageRouter::route(handler, deviceName, message);
    }

    void handleAvailableMidiDevicesUpdated(const MidiDeviceEntry::List& entries) override
    {
        const auto report = DeviceListReport::build(entries);
        std::lock_guard lock(mutex);
        reports.push_back(report);
    }

    void handleHoverStateChanged(MidiDeviceEntry*, int, int) override {}

    std::vector<std::optional<juce::String>> deviceReports()
    {
        std::lock_guard lock(mutex);
        return reports;
    }

private:
    MidiDeviceHandler& handler;
    std::mutex mutex;
    std::vector<std::optional<juce::String>> reports;
};

class FirstGenerationChainTest : public ::testing::Test
{
protected:
    FirstGenerationChainTest()
    {
        ports->onOutputOpened = [this](FakeMidiOutput& output) { sensor.attachIfMine(output); };
        ports->addDevice("KV1 Stick", "20-0");
        handler.addListener(&synthesiser);
    }

    ~FirstGenerationChainTest() override
    {
        handler.shutdown();
        EXPECT_TRUE(runMainLoopUntil([&] { return DeviceCommHandler::getLiveCount() == queuesBefore; }));
    }

    MidiDeviceEntry::Ptr readySensor()
    {
        handler.connectAvailableDevices();
        MidiDeviceEntry::Ptr entry;
        const bool ready = runMainLoopUntil([&] {
            entry = handler.getDeviceByName("");
            return entry != nullptr && entry->getHandshakeState() == MidiDeviceEntry::sensorReady;
        });
        return ready ? entry : nullptr;
    }

    const int queuesBefore = DeviceCommHandler::getLiveCount();
    SerialWorker midiThread;
    std::unique_ptr<FakeMidiPortProvider> portProvider = std::make_unique<FakeMidiPortProvider>();
    FakeMidiPortProvider* ports = portProvider.get();
    FakeFirstGenerationSensor sensor { *ports->registry, "20-0", {}, midiThread };
    MidiDeviceHandler handler { std::move(portProvider) };
    SynthesiserStandIn synthesiser { handler };
};

TEST_F(FirstGenerationChainTest, TheSensorAnswersItsWayToReadyAndReportsItself)
{
    const auto entry = readySensor();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->getIsKorvantaSensor());
    EXPECT_EQ(entry->getMacAddress(), "a:0:ff:10:1:2");
    EXPECT_EQ(entry->getBattery(), 88);
    EXPECT_EQ(entry->getFirmwareVersion(), "17");
    EXPECT_EQ(entry->getHardwareVersion(), "3");
    EXPECT_TRUE(entry->getIsFootSensor());
    EXPECT_EQ(sensor.receivedCommands(),
              (Bytes { KV_COMM_HELLO, KV_COMM_STATUS_STATIC, KV_COMM_KIT_CONFIG_GET, KV_COMM_STATUS_DYNAMIC }));

    ASSERT_TRUE(runMainLoopUntil([&] { return synthesiser.deviceReports().size() == 2; }));
    const auto reports = synthesiser.deviceReports();
    EXPECT_FALSE(reports[0].has_value()) << "a sensor whose status is unread is left out";
    ASSERT_TRUE(reports[1].has_value());
    const auto json = juce::JSON::parse(*reports[1]);
    const auto device = json["0"];
    EXPECT_TRUE(device["name"].toString().startsWith("KV1 Stick-"));
    EXPECT_EQ(device["uuid"].toString(), "a:0:ff:10:1:2");
    EXPECT_EQ(device["identifier"].toString(), "20-0");
    EXPECT_EQ(static_cast<int>(device["battery"]), 88);
    EXPECT_TRUE(static_cast<bool>(device["placement"]));
    EXPECT_EQ(device["firmware"].toString(), "17");
    EXPECT_EQ(device["hardware"].toString(), "3");
}

TEST_F(FirstGenerationChainTest, AReadySensorTakesPadsPlacementAndCommit)
{
    const auto entry = readySensor();
    ASSERT_NE(entry, nullptr);
    entry->sendPadConfig(0, 10, 20, 36, 255, 38, 0, 0, 0, 1, 0xFF0000, "Snare");
    entry->setIsFootSensor(false);
    entry->commitSensorConfig();
    ASSERT_TRUE(runMainLoopUntil([&] { return sensor.receivedCommands().size() == 7; }));
    const auto commands = sensor.receivedCommands();
    EXPECT_EQ(Bytes(commands.begin() + 4, commands.end()),
              (Bytes { KV_COMM_PAD_CONFIG_SET, KV_COMM_KIT_CONFIG_SET, KV_COMM_CONFIG_COMMIT }));
    EXPECT_FALSE(entry->getIsFootSensor());
}

} // namespace
} // namespace tambrix::test
