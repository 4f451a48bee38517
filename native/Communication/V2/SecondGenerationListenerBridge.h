#pragma once

#include "Communication/V2/V2Handler.h"
#include "Interop/SecondGenerationListener.h"

#include <functional>

namespace tambrix {

// Passes a second-generation handler's events on to the engine's message sender, which knows devices by
// their engine face: `deviceFor` finds it for an entry (null when there is none; the sender copes).
class SecondGenerationListenerBridge final : public V2Handler::Listener
{
public:
    using DeviceLookup = std::function<EngineDevice*(MidiDeviceEntry*)>;

    SecondGenerationListenerBridge(SecondGenerationListener& target, DeviceLookup deviceFor)
        : target(target), deviceFor(std::move(deviceFor))
    {
    }

    void onHandshakeDone(MidiDeviceEntry* entry) override { target.onHandshakeDone(device(entry)); }
    void onPolledStatus(MidiDeviceEntry* entry, uint32_t status) override { target.onPolledStatus(device(entry), status); }
    void onDeviceInformation(MidiDeviceEntry* entry, const V2Handler::Device* records, uint32_t count) override
    {
        target.onDeviceInformation(device(entry), records, count);
    }
    void onSessionValidation(MidiDeviceEntry* entry, const uint8_t* data, uint32_t length) override
    {
        target.onSessionValidation(device(entry), data, length);
    }
    void onFOTAStarted(MidiDeviceEntry* entry) override { target.onFOTAStarted(device(entry)); }
    void onFOTAProgress(MidiDeviceEntry* entry, int percent) override { target.onFOTAProgress(device(entry), percent); }
    void onFOTAResult(MidiDeviceEntry* entry, int code) override { target.onFOTAResult(device(entry), code); }
    void onFOTAEnded(MidiDeviceEntry* entry) override { target.onFOTAEnded(device(entry)); }
    void onFOTADebug(MidiDeviceEntry* entry, const char* text) override { target.onFOTADebug(device(entry), text); }
    void onRotateEvent(int16_t id, double yaw, double pitch) override { target.onRotateEvent(id, yaw, pitch); }
    void onMoveEvent(int16_t id, int16_t x, int16_t y, int16_t z) override { target.onMoveEvent(id, x, y, z); }
    void onButtonEvent(int16_t id, int16_t button, bool pressed) override { target.onButtonEvent(id, button, pressed); }
    void onHitEvent(int16_t x, int16_t y, int16_t z, int16_t extraA, int16_t id, int16_t extraB) override
    {
        target.onHitEvent(x, y, z, extraA, id, extraB);
    }

private:
    EngineDevice* device(MidiDeviceEntry* entry) const { return deviceFor ? deviceFor(entry) : nullptr; }

    SecondGenerationListener& target;
    DeviceLookup deviceFor;
};

} // namespace tambrix
