#pragma once

#include "Communication/V2/V2Handler.h"
#include "Interop/SecondGenerationListener.h"

#include <functional>
#include <memory>

namespace tambrix {

// Passes a second-generation handler's events on to the engine's message sender, which knows devices by
// their engine face: `deviceFor` finds it for an entry (null when there is none; the sender copes). The
// face it returns lives for the one call it is made for.
class SecondGenerationListenerBridge final : public V2Handler::Listener
{
public:
    using DeviceLookup = std::function<std::shared_ptr<EngineDevice>(MidiDeviceEntry*)>;

    SecondGenerationListenerBridge(SecondGenerationListener& target, DeviceLookup deviceFor)
        : target(target), deviceFor(std::move(deviceFor))
    {
    }

    void onHandshakeDone(MidiDeviceEntry* entry) override { target.onHandshakeDone(device(entry).get()); }
    void onPolledStatus(MidiDeviceEntry* entry, uint32_t status) override
    {
        target.onPolledStatus(device(entry).get(), status);
    }
    void onDeviceInformation(MidiDeviceEntry* entry, const V2Handler::Device* records, uint32_t count) override
    {
        target.onDeviceInformation(device(entry).get(), records, count);
    }
    void onSessionValidation(MidiDeviceEntry* entry, const uint8_t* data, uint32_t length) override
    {
        target.onSessionValidation(device(entry).get(), data, length);
    }
    void onFOTAStarted(MidiDeviceEntry* entry) override { target.onFOTAStarted(device(entry).get()); }
    void onFOTAProgress(MidiDeviceEntry* entry, int percent) override
    {
        target.onFOTAProgress(device(entry).get(), percent);
    }
    void onFOTAResult(MidiDeviceEntry* entry, int code) override { target.onFOTAResult(device(entry).get(), code); }
    void onFOTAEnded(MidiDeviceEntry* entry) override { target.onFOTAEnded(device(entry).get()); }
    void onFOTADebug(MidiDeviceEntry* entry, const char* text) override
    {
        target.onFOTADebug(device(entry).get(), text);
    }
    void onRotateEvent(int16_t id, double yaw, double pitch) override { target.onRotateEvent(id, yaw, pitch); }
    void onMoveEvent(int16_t id, int16_t x, int16_t y, int16_t z) override { target.onMoveEvent(id, x, y, z); }
    void onButtonEvent(int16_t id, int16_t button, bool pressed) override { target.onButtonEvent(id, button, pressed); }
    void onHitEvent(int16_t x, int16_t y, int16_t z, int16_t extraA, int16_t id, int16_t extraB) override
    {
        target.onHitEvent(x, y, z, extraA, id, extraB);
    }

private:
    std::shared_ptr<EngineDevice> device(MidiDeviceEntry* entry) const
    {
        return deviceFor ? deviceFor(entry) : nullptr;
    }

    SecondGenerationListener& target;
    DeviceLookup deviceFor;
};

} // namespace tambrix
