#pragma once

#include "Communication/SysexHandler.h"
#include "Sensor/DeviceEntryHost.h"
#include "Sensor/MidiDeviceEntry.h"

#include <atomic>
#include <memory>
#include <thread>

namespace tambrix::test {

// A second-generation handler reduced to what matters for its lifetime: it becomes the data listener of
// its entry's SysEx handler, as the real one does, and counts the calls that reach it after it has ended.
class ProbeSecondGenerationHandler : public SecondGenerationHandler, public SysexHandler::SysexDataListener
{
public:
    explicit ProbeSecondGenerationHandler(MidiDeviceEntry& entry) : sysex(entry.getSysexHandler()) {}

    ~ProbeSecondGenerationHandler() override
    {
        if (callsInside.load() > 0)
            destroyedDuringCall.fetch_add(1);
        alive.store(false);
    }

    void beginHandshake() override { sysex->setSysexDataListener(this, nullptr); }
    void updateDeviceInformation() override {}
    void sendSessionRequest(const uint8_t*, uint32_t) override {}
    void startFOTA(const uint8_t*, uint32_t, int32_t, uint32_t) override {}
    void connectToRawBLE() override {}
    void setPedalPlayingStyle(bool, int32_t, int32_t, int32_t) override {}
    void setHaptics(int32_t) override {}
    void setPedalDrumkitRole(int32_t, int32_t) override {}
    void setAlgorithm(uint8_t) override {}
    void setDrumKitPadV2(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                         int32_t, int32_t, int32_t, bool) override
    {
    }

    void onSysexData(void*, const uint8_t*, uint32_t) override
    {
        callsInside.fetch_add(1);
        if (!alive.load())
            destroyedDuringCall.fetch_add(1);
        deliveries.fetch_add(1);
        // Widens the window in which the handler is in use, as decoding a real stream does.
        for (int i = 0; i < 20; ++i)
            std::this_thread::yield();
        callsInside.fetch_sub(1);
    }

    // Over every handler of the test run.
    static inline std::atomic<int> destroyedDuringCall { 0 };
    static inline std::atomic<int> deliveries { 0 };

private:
    const SysexHandler::Ptr sysex;
    std::atomic<int> callsInside { 0 };
    std::atomic<bool> alive { true };
};

// Stands for the device handler: every entry it made counts as listed, hover events go nowhere.
class LifetimeTestHost : public DeviceEntryHost
{
public:
    bool isMidiDeviceEntryExisting(const MidiDeviceEntry*) const override { return true; }
    void pushHoverEvent(MidiDeviceEntry&, int, int) override {}
    std::unique_ptr<SecondGenerationHandler> createSecondGenerationHandler(MidiDeviceEntry& entry) override
    {
        return std::make_unique<ProbeSecondGenerationHandler>(entry);
    }
    std::unique_ptr<DirectLink> createDirectLink(MidiDeviceEntry&) override { return nullptr; }
    void callAfterDelay(int, std::function<void()>) override {}
    std::shared_ptr<CommandClock> getCommandClock() override { return CommandClock::system(); }
};

} // namespace tambrix::test
