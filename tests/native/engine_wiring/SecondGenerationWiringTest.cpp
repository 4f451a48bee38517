// The engine's side of the second-generation protocol on a device handler with fake ports: the facade's
// pad zones and the drum-kit configurator's pad settings reach the system's handler field by field, and
// the buffers the application handed over stay readable while the protocol reads them.
#include "FakeMidiPorts.h"
#include "Interop/DrumKitConfiguratorEngineAdapter.h"
#include "Interop/MidiDeviceHandlerEngineAdapter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace tambrix::test {
namespace {

using Values = std::vector<int32_t>;

// Keeps what the engine handed to the handler; the buffers are read at once, as the protocol reads them
// later (the test reads them again when it chooses).
class RecordingSecondGenerationHandler : public SecondGenerationHandler
{
public:
    void beginHandshake() override {}
    void updateDeviceInformation() override {}
    // Stores the pointer alone and copies nothing, so a later readBack succeeds only while the
    // adapter still keeps the buffer.
    void sendSessionRequest(const uint8_t* data, uint32_t length) override
    {
        session = data;
        sessionLength = length;
    }
    void startFOTA(const uint8_t* image, uint32_t size, int32_t, uint32_t) override
    {
        firmware = image;
        firmwareLength = size;
    }
    void connectToRawBLE() override {}
    void setPedalPlayingStyle(bool, int32_t, int32_t, int32_t) override {}
    void setHaptics(int32_t) override {}
    void setPedalDrumkitRole(int32_t, int32_t) override {}
    void setAlgorithm(uint8_t) override {}
    // Flattens the call into a row of 14 values in parameter order: pad index, four notes, the
    // left and right coordinates, radius, flags, then enabled as 1 or 0. Tests compare the whole
    // row, so swapped arguments show up at their positions.
    void setDrumKitPadV2(int32_t padIndex, int32_t note0, int32_t note1, int32_t note2, int32_t note3, int32_t leftX,
                         int32_t leftY, int32_t leftZ, int32_t rightX, int32_t rightY, int32_t rightZ, int32_t radius,
                         int32_t flags, bool enabled) override
    {
        zones.push_back({ padIndex, note0, note1, note2, note3, leftX, leftY, leftZ, rightX, rightY, rightZ, radius,
                          flags, enabled ? 1 : 0 });
    }
    // A row here has 16 values because yaw and pitch come before the radius: yaw is at position
    // 11, pitch at 12, radius at 13, reserved at 14 and enabled at 15. The drum-kit test relies on
    // these positions.
    void setDrumKitPad(int32_t padIndex, int32_t note0, int32_t note1, int32_t note2, int32_t note3, int32_t leftX,
                       int32_t leftY, int32_t leftZ, int32_t rightX, int32_t rightY, int32_t rightZ, int32_t yaw,
                       int32_t pitch, int32_t radius, int32_t reserved, bool enabled) override
    {
        pads.push_back({ padIndex, note0, note1, note2, note3, leftX, leftY, leftZ, rightX, rightY, rightZ, yaw, pitch,
                         radius, reserved, enabled ? 1 : 0 });
    }

    const uint8_t* session = nullptr;
    uint32_t sessionLength = 0;
    const uint8_t* firmware = nullptr;
    uint32_t firmwareLength = 0;
    std::vector<Values> zones;
    std::vector<Values> pads;
};

// Copies the bytes without a terminating zero, so the length has to travel with the pointer.
// Expects non-empty input, since malloc(0) may return null.
EngineBuffer handedOver(const std::string& bytes)
{
    auto* copy = static_cast<uint8_t*>(std::malloc(bytes.size()));
    std::memcpy(copy, bytes.data(), bytes.size());
    return EngineBuffer(copy, bytes.size());
}

// Reads through the stored pointer at the moment of the call, so it may only be used while the
// buffer is still held.
std::string readBack(const uint8_t* data, uint32_t length) { return std::string(data, data + length); }

class SecondGenerationWiringTest : public ::testing::Test
{
protected:
    SecondGenerationWiringTest()
    {
        // Set before the port connects, so that the handler made for the new device is the
        // recording one. Ownership passes to the caller; system remains as a plain pointer for
        // looking inside.
        devices.setSecondGenerationHandlerFactory([this](MidiDeviceEntry&) {
            auto made = std::make_unique<RecordingSecondGenerationHandler>();
            system = made.get();
            return made;
        });
        ports->addDevice("KV2:Relay", "20-0");
        devices.connectAvailableDevices();
        const auto connected = devices.getConnectedMidiDevices();
        // An ASSERT cannot be used in a constructor, so a failed connection is only recorded here
        // and each test checks system for null before using it.
        EXPECT_EQ(connected.size(), 1);
        if (auto* entry = connected.getFirst().get())
            entry->setV2(true); // its handshake is done
    }

    // Shuts the handler down while the fixture's members still exist; the adapter, declared last,
    // is then destroyed before the devices it refers to.
    ~SecondGenerationWiringTest() override { devices.shutdown(); }

    std::unique_ptr<FakeMidiPortProvider> portProvider = std::make_unique<FakeMidiPortProvider>();
    // Taken before the provider is moved into devices, after which portProvider is null; the order
    // of these three members matters.
    FakeMidiPortProvider* ports = portProvider.get();
    MidiDeviceHandler devices { std::move(portProvider) };
    RecordingSecondGenerationHandler* system = nullptr;
    // Collects the adapter's delayed work with its delay in milliseconds instead of running it, so
    // a test decides when the time has passed. Declared before the adapter, whose callback writes
    // to it.
    std::vector<std::pair<int, std::function<void()>>> delayed;
    MidiDeviceHandlerEngineAdapter adapter { devices, [this](int ms, std::function<void()> work) {
                                                delayed.emplace_back(ms, std::move(work));
                                            } };
};

TEST_F(SecondGenerationWiringTest, AStoredPadZoneReachesTheHandlerInItsOrder)
{
    ASSERT_NE(system, nullptr);
    EngineDeviceHandler::PadZone zone;
    // Thirteen different values, 100 to 112, make a field that lands in the wrong place visible.
    for (int i = 0; i < 13; ++i)
        zone.values[static_cast<size_t>(i)] = 100 + i;
    zone.enabled = true;
    adapter.setDrumKitPad(zone);
    ASSERT_EQ(system->zones.size(), 1u);
    EXPECT_EQ(system->zones[0], (Values { 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 1 }));
}

TEST_F(SecondGenerationWiringTest, TheSessionStaysReadableUntilAfterItIsSent)
{
    ASSERT_NE(system, nullptr);
    adapter.sendSessionRequest(handedOver("session-bytes"));
    ASSERT_NE(system->session, nullptr);
    EXPECT_EQ(readBack(system->session, system->sessionLength), "session-bytes");
    // The handler sends it 600 ms later; it is let go only after that.
    ASSERT_EQ(delayed.size(), 1u);
    EXPECT_GT(delayed[0].first, 600);
    EXPECT_EQ(readBack(system->session, system->sessionLength), "session-bytes");
    // Plays the elapsed delay by hand. The stored session pointer is not read after this point.
    delayed[0].second();
}

TEST_F(SecondGenerationWiringTest, TheFirmwareImageStaysReadableThroughTheTransfer)
{
    ASSERT_NE(system, nullptr);
    adapter.startFota(handedOver("first image"), 1, 7);
    EXPECT_EQ(readBack(system->firmware, system->firmwareLength), "first image");
    // A second transfer replaces the first; from here on only the new image is read, as nothing
    // here requires the old one to be kept.
    adapter.startFota(handedOver("second image"), 1, 8);
    EXPECT_EQ(readBack(system->firmware, system->firmwareLength), "second image");
}

TEST_F(SecondGenerationWiringTest, TheDrumKitGoesToTheSystemWithItsOwnYawAndPitch)
{
    ASSERT_NE(system, nullptr);
    DrumKitConfiguratorEngineAdapter configurator(devices);
    configurator.setupDrumKit(R"([{"note_normal":38,"note_left":40,"note_right":37,"yaw":30,"pitch":15}])", {});

    // One pad, then the other 15 slots cleared.
    ASSERT_EQ(system->pads.size(), 16u);
    const auto& pad = system->pads[0];
    // The normal, left and right notes fill the first three note places; the fourth, which the
    // JSON does not give, arrives as 0.
    EXPECT_EQ(Values(pad.begin(), pad.begin() + 5), (Values { 0, 38, 40, 37, 0 }));
    // Yaw changes sign on the way, 30 becoming -30, while pitch 15 arrives unchanged. Radius and
    // reserved are 0 and the pad is enabled.
    EXPECT_EQ(Values(pad.begin() + 11, pad.end()), (Values { -30, 15, 0, 0, 1 }));
    for (size_t i = 1; i < system->pads.size(); ++i)
    {
        EXPECT_EQ(system->pads[i][0], static_cast<int32_t>(i));
        EXPECT_EQ(system->pads[i].back(), 0) << "slot " << i << " is cleared";
    }
    EXPECT_TRUE(system->zones.empty()) << "the configurator's pads are not the application's stored zones";
}

} // namespace
} // namespace tambrix::test
