#pragma once

#include "EngineBuffer.h"
#include "EngineDevice.h"
#include "SecondGenerationListener.h"

#include <array>

// The process-wide MIDI device handler as the facade drives it: the device list, its poll and the
// second-generation sensor operations. The defaults know no device.
class EngineDeviceHandler
{
public:
    // One stored pad zone: pad number, four MIDI notes, left x, y, z, right x, y, z, radius, flags.
    struct PadZone
    {
        std::array<int, 13> values {};
        bool enabled = false;

        bool operator==(const PadZone&) const = default;
    };

    virtual ~EngineDeviceHandler() = default;

    // Every device entry created from now on registers this listener with its second-generation handler.
    virtual void setSecondGenerationListener(SecondGenerationListener*) {}

    virtual EngineDeviceList getConnectedMidiDevices() { return {}; }
    virtual void connectAvailableDevices() {}

    // The device-list lock, taken by the poll without waiting.
    virtual bool tryEnterAccessMidiDeviceListNonBlocking() { return true; }
    virtual void exitAccessMidiDeviceList() {}
    // Drops vanished sensors and reconnects when the set of ports changed.
    virtual void pollSensor() {}

    virtual void updateDeviceInformation() {}
    virtual void sendSessionRequest(EngineBuffer) {}
    virtual void startFota(EngineBuffer /*image*/, int /*type*/, int /*version*/) {}
    virtual void connectToRawBLE() {}
    virtual void setPedalPlayingStyle(bool, int, int, int) {}
    virtual void setHaptics(int) {}
    virtual void setPedalDrumkitRole(int, int) {}
    virtual void setAlgorithm(int) {}
    virtual void setDrumKitPad(const PadZone&) {}
};
