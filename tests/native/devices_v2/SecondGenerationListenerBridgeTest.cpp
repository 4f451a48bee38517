// The bridge from a handler's events to the engine's message sender.
#include "Communication/V2/SecondGenerationListenerBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tambrix::test {
namespace {

// Turns each call into a short text, so that one comparison covers the order, the kind and the
// main argument of the events.
class RecordingSender final : public SecondGenerationListener
{
public:
    std::vector<std::string> calls;
    // Rotate, move, button and hit events carry no device, so this list can be shorter than the
    // calls and its indices do not match theirs.
    std::vector<EngineDevice*> devices;

    void onHandshakeDone(EngineDevice* device) override { record("handshake", device); }
    void onPolledStatus(EngineDevice* device, uint32_t) override { record("poll", device); }
    void onDeviceInformation(EngineDevice* device, const DeviceRecord* records, uint32_t count) override
    {
        // Reads the first record whatever the count says, so a test must pass at least one.
        record("info " + std::to_string(count) + " " + std::to_string(records[0].id), device);
    }
    void onSessionValidation(EngineDevice* device, const uint8_t*, uint32_t length) override
    {
        record("validation " + std::to_string(length), device);
    }
    void onFOTAStarted(EngineDevice* device) override { record("started", device); }
    void onFOTAProgress(EngineDevice* device, int percent) override { record("progress " + std::to_string(percent), device); }
    void onFOTAResult(EngineDevice* device, int code) override { record("result " + std::to_string(code), device); }
    void onFOTAEnded(EngineDevice* device) override { record("ended", device); }
    void onFOTADebug(EngineDevice* device, const char*) override { record("debug", device); }
    void onRotateEvent(int16_t id, double, double) override { calls.push_back("rotate " + std::to_string(id)); }
    void onMoveEvent(int16_t id, int16_t, int16_t, int16_t) override { calls.push_back("move " + std::to_string(id)); }
    void onButtonEvent(int16_t id, int16_t, bool) override { calls.push_back("button " + std::to_string(id)); }
    void onHitEvent(int16_t, int16_t, int16_t, int16_t, int16_t id, int16_t) override
    {
        calls.push_back("hit " + std::to_string(id));
    }

private:
    void record(const std::string& call, EngineDevice* device)
    {
        calls.push_back(call);
        devices.push_back(device);
    }
};

TEST(SecondGenerationListenerBridgeTest, ForwardsEveryEventWithTheEntrysEngineDevice)
{
    RecordingSender sender;
    // Made-up addresses that serve as identities. The sender stores them and the test compares
    // them, but neither may follow them.
    auto* const engineDevice = reinterpret_cast<EngineDevice*>(0x1000);
    auto* const entry = reinterpret_cast<MidiDeviceEntry*>(0x2000);
    // The lookup knows one entry and gives null for others. Its handle shares ownership with an
    // empty pointer, so it holds the address without a reference count and frees nothing when
    // dropped. An ordinary shared pointer would try to delete the made-up address.
    SecondGenerationListenerBridge bridge(sender, [&](MidiDeviceEntry* e) {
        // a face the test owns: the bridge's handle does not own it
        return e == entry ? std::shared_ptr<EngineDevice>(std::shared_ptr<void>(), engineDevice) : nullptr;
    });

    V2Handler::Device record;
    record.id = 42;
    const uint8_t data[16] {};
    bridge.onHandshakeDone(entry);
    bridge.onDeviceInformation(entry, &record, 1);
    bridge.onSessionValidation(entry, data, 16);
    bridge.onFOTAProgress(entry, 40);
    // A result without an entry still has to reach the sender, with a null device. That is the
    // last item in the device list below.
    bridge.onFOTAResult(nullptr, 5);
    // The id is the fifth argument, which is why the text expected is "hit 2" and not "hit 1".
    bridge.onHitEvent(1, 2, 3, 4, 2, 6);
    bridge.onRotateEvent(1, 0, 0);
    EXPECT_EQ(sender.calls, (std::vector<std::string> { "handshake", "info 1 42", "validation 16", "progress 40",
                                                        "result 5", "hit 2", "rotate 1" }));
    // Five devices for seven calls, since the hit and the rotation bring none.
    EXPECT_EQ(sender.devices, (std::vector<EngineDevice*> { engineDevice, engineDevice, engineDevice, engineDevice, nullptr }));
}

} // namespace
} // namespace tambrix::test
