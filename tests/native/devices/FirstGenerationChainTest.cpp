// A first-generation sensor behind fake ports goes through the whole chain: connect pass, the synthesiser's
// routing of its answers (hello, status, kit configuration, dynamic status); then the engine's device list
// shows it and configuration reaches it.
#include "FakeFirstGenerationSensor.h"
#include "Interop/HostInteropSender.h"
#include "Interop/SynthesiserListener.h"
#include "Interop/TambrixSynthEngineAdapter.h"
#include "NativeTestSupport.h"
#include "Sensor/MidiDeviceHandler.h"

#include <gtest/gtest.h>

namespace tambrix::test {
namespace {

// Stands where the facade stands behind the synthesiser: keeps the device lists as the message sender
// would write them for the application (nothing when no device is visible).
class DeviceReports : public SynthesiserListener
{
public:
    void handleAvailableMidiDevicesUpdated(EngineDeviceList devices) override
    {
        // Filtering happens before the lock is taken; the mutex guards only the stored reports.
        const auto visible = HostInteropSender::withoutFirstHiddenDevice(std::move(devices));
        std::lock_guard lock(mutex);
        // An update with no visible device still adds an element, an empty optional, so the number
        // of reports equals the number of updates.
        reports.push_back(visible.empty() ? std::nullopt
                                          : std::optional(HostInteropSender::deviceListJson(visible)));
    }

    void handleDrumkitLoaded(double) override {}
    void handleDevicesEmpty() override {}
    void handleHoverStateChanged(EngineDevice*, int, int) override {}
    void handleNoteOn(const juce::String&, int, int, float, double) override {}
    void handleControllerMessage(const juce::String&, int, int, int, double) override {}
    void handleLogMessage(const juce::String&) override {}
    void handleSampleRateUpdate(double) override {}

    std::vector<std::optional<juce::String>> deviceReports()
    {
        std::lock_guard lock(mutex);
        return reports;
    }

private:
    std::mutex mutex;
    std::vector<std::optional<juce::String>> reports;
};

// Wires the real handler and synthesiser adapter to fake ports. A request runs from the entry to
// the fake output and the sensor; the answer returns on the worker thread through the fake input
// and the synthesiser to the entry. Device lists then reach the recording listener.
class FirstGenerationChainTest : public ::testing::Test
{
protected:
    FirstGenerationChainTest()
    {
        // Has to be in place before the connect pass opens the output, otherwise the first hello
        // would go unanswered.
        ports->onOutputOpened = [this](FakeMidiOutput& output) { sensor.attachIfMine(output); };
        // The identifier must equal the one given to the sensor below; attachIfMine() and the
        // answer's input lookup both go by it.
        ports->addDevice("KV1 Stick", "20-0");
        // The synthesiser routes the sensor's answers to its entry, as in the engine.
        synthesiser.addListener(&deviceLists);
        synthesiser.initialize();
    }

    ~FirstGenerationChainTest() override
    {
        // Shutting down comes before the wait, since the command handlers can only disappear once
        // the device handler has given up its entries.
        handler.shutdown();
        EXPECT_TRUE(runMainLoopUntil([&] { return DeviceCommHandler::getLiveCount() == queuesBefore; }));
    }

    // Starts the connect pass and runs the main loop until the entry is ready. Gives null when
    // that does not happen within the loop's limit, so callers must check the result before using
    // it.
    MidiDeviceEntry::Ptr readySensor()
    {
        handler.connectAvailableDevices();
        MidiDeviceEntry::Ptr entry;
        const bool ready = runMainLoopUntil([&] {
            // The entry's own name ends in a random suffix, so no fixed name could be used here.
            // The result may be null until the device has been connected.
            entry = handler.getDeviceByName("");
            return entry != nullptr && entry->getHandshakeState() == MidiDeviceEntry::sensorReady;
        });
        return ready ? entry : nullptr;
    }

    const int queuesBefore = DeviceCommHandler::getLiveCount();
    SerialWorker midiThread;
    std::unique_ptr<FakeMidiPortProvider> portProvider = std::make_unique<FakeMidiPortProvider>();
    // Taken before the provider is moved into the handler, after which portProvider is null. The
    // handler then owns the object, and this pointer serves for as long as the handler keeps it.
    FakeMidiPortProvider* ports = portProvider.get();
    // The empty braces select the default identity: hardware 3, firmware 17, battery 88, foot
    // sensor. The first test expects exactly these values back.
    FakeFirstGenerationSensor sensor { *ports->registry, "20-0", {}, midiThread };
    MidiDeviceHandler handler { std::move(portProvider) };
    DeviceReports deviceLists;
    // Declared after the handler and the listener, so it is destroyed before both of the objects
    // it refers to.
    TambrixSynthEngineAdapter synthesiser { handler, nullptr };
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
    // One request per stage and in this order: the chain repeats nothing and skips nothing.
    EXPECT_EQ(sensor.receivedCommands(),
              (Bytes { KV_COMM_HELLO, KV_COMM_STATUS_STATIC, KV_COMM_KIT_CONFIG_GET, KV_COMM_STATUS_DYNAMIC }));

    // Two updates are expected: one while the status is still unread, which shows no device, and
    // one after the answers have filled the entry.
    ASSERT_TRUE(runMainLoopUntil([&] { return deviceLists.deviceReports().size() == 2; }));
    const auto reports = deviceLists.deviceReports();
    EXPECT_FALSE(reports[0].has_value()) << "a sensor whose status is unread is left out";
    ASSERT_TRUE(reports[1].has_value());
    const auto json = juce::JSON::parse(*reports[1]);
    const auto device = json["0"];
    // Only the start can be compared, because the rest of the name is random.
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
    // Seven is the four requests of the handshake plus the three sent above.
    ASSERT_TRUE(runMainLoopUntil([&] { return sensor.receivedCommands().size() == 7; }));
    const auto commands = sensor.receivedCommands();
    // Skips the four handshake requests, leaving the pad, the placement and the commit in the
    // order of the calls.
    EXPECT_EQ(Bytes(commands.begin() + 4, commands.end()),
              (Bytes { KV_COMM_PAD_CONFIG_SET, KV_COMM_KIT_CONFIG_SET, KV_COMM_CONFIG_COMMIT }));
    EXPECT_FALSE(entry->getIsFootSensor());
}

} // namespace
} // namespace tambrix::test
