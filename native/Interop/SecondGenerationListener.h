#pragma once

#include <cstdint>

class EngineDevice;

// What the second-generation sensor protocol reports to the engine's message sender.
class SecondGenerationListener
{
public:
    // One record of a device-information answer.
    struct DeviceRecord
    {
        int32_t role = 0; // 0 undefined, 1 stick A, 2 stick B, 3 left pedal, 4 right pedal, 5 sniffer, 6 relay
        uint32_t id = 0;
        int32_t slot = 0; // position 0..4 in the answer
        int32_t reserved = 0;
        int32_t applicationVersion = 0;
        int32_t bootVersion = 0;
        int32_t softDeviceVersion = 0;
        uint8_t charging = 0;
        uint8_t battery = 0;
    };

    virtual ~SecondGenerationListener() = default;

    virtual void onHandshakeDone(EngineDevice* device) = 0;
    virtual void onPolledStatus(EngineDevice* device, uint32_t status) = 0;
    virtual void onDeviceInformation(EngineDevice* device, const DeviceRecord* records, uint32_t count) = 0;
    virtual void onSessionValidation(EngineDevice* device, const uint8_t* data, uint32_t length) = 0;
    virtual void onFOTAStarted(EngineDevice* device) = 0;
    virtual void onFOTAProgress(EngineDevice* device, int percent) = 0;
    virtual void onFOTAResult(EngineDevice* device, int result) = 0;
    virtual void onFOTAEnded(EngineDevice* device) = 0;
    virtual void onFOTADebug(EngineDevice* device, const char* text) = 0;
    virtual void onRotateEvent(int16_t device, double yaw, double pitch) = 0;
    virtual void onMoveEvent(int16_t device, int16_t x, int16_t y, int16_t z) = 0;
    virtual void onButtonEvent(int16_t device, int16_t button, bool pressed) = 0;
    virtual void onHitEvent(int16_t x, int16_t y, int16_t z, int16_t extraA, int16_t device, int16_t extraB) = 0;
};
