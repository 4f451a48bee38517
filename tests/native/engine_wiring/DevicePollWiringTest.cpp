// The facade's device poll over the real MIDI device handler: a tick finds the device list held by another
// thread and skips without waiting; a free tick drops and connects devices and then reports an empty list.
#include "FakeCommandClock.h"
#include "FakeMidiPorts.h"
#include "Interop/StandardEngineParts.h"
#include "Interop/UserActionHandler.h"
#include "RecordingPort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace tambrix::test {
namespace {

class DevicePollWiringTest : public ::testing::Test
{
protected:
    ~DevicePollWiringTest() override
    {
        facade.reset();
        devices.shutdown();
        EXPECT_TRUE(runMainLoopUntil([&] { return DeviceCommHandler::getLiveCount() == queuesBefore; }));
    }

    static MidiDeviceHandler::Environment quietEnvironment(std::shared_ptr<FakeCommandClock> clock)
    {
        MidiDeviceHandler::Environment environment;
        environment.nowMs = [] { return int64_t { 100'000 }; };
        environment.callAfterDelay = [](int, std::function<void()>) {};
        environment.commandClock = std::move(clock);
        return environment;
    }

    juce::StringArray entryNames()
    {
        juce::StringArray names;
        for (auto* entry : devices.getConnectedMidiDevices())
            names.add(entry->getName());
        return names;
    }

    size_t count(const std::string& name) const
    {
        const auto names = port.names();
        return static_cast<size_t>(std::count(names.begin(), names.end(), name));
    }

    const int queuesBefore = DeviceCommHandler::getLiveCount();
    std::unique_ptr<FakeMidiPortProvider> portProvider = std::make_unique<FakeMidiPortProvider>();
    FakeMidiPortProvider* ports = portProvider.get();
    MidiDeviceHandler devices { std::move(portProvider), quietEnvironment(std::make_shared<FakeCommandClock>()) };
    StandardEngineParts parts { devices };
    RecordingPort port;
    std::unique_ptr<UserActionHandler> facade = std::make_unique<UserActionHandler>(parts, port.target);
};

TEST_F(DevicePollWiringTest, ATickSkipsWhileAnotherThreadHoldsTheListAndPollsOnceItIsFree)
{
    std::atomic<bool> held { false };
    std::atomic<bool> release { false };
    std::thread holder([&] {
        devices.enterAccessMidiDeviceListBlocking();
        held = true;
        while (!release)
            std::this_thread::yield();
        devices.exitAccessMidiDeviceList();
    });
    while (!held)
        std::this_thread::yield();
    const int readsBefore = ports->inputListReads.load();
    facade->pollDevices(); // returns at once: the message thread never waits for the list
    EXPECT_EQ(ports->inputListReads.load(), readsBefore);
    release = true;
    holder.join();
    runMainLoopFor(20);
    EXPECT_EQ(count("handleDevicesEmpty"), 0u) << "a skipped tick reports nothing";

    // A free tick with nothing connected reports the empty list.
    facade->pollDevices();
    ASSERT_TRUE(runMainLoopUntil([&] { return count("handleDevicesEmpty") == 1; }));

    // The next one connects the port that appeared, and then has nothing empty to report.
    ports->addDevice("Drum Kit", "20-0");
    facade->pollDevices();
    EXPECT_EQ(entryNames(), juce::StringArray { "Drum Kit" });
    ASSERT_TRUE(runMainLoopUntil([&] { return count("handleAvailableMidiDevicesUpdated") == 1; }));
    EXPECT_EQ(count("handleDevicesEmpty"), 1u);
}

} // namespace
} // namespace tambrix::test
