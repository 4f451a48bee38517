#pragma once

#include <cstdint>

namespace tambrix {

// What the device handler and the entry need of the second-generation protocol of one device. The entry
// gets its handler from the factory the device handler was given; the handler offers itself the entry's
// SysEx payloads by registering as the data listener of the entry's SysEx handler when `beginHandshake`
// runs, and marks the entry as second-generation (`MidiDeviceEntry::setV2`) when its handshake is done.
// Its destructor must not use the entry: it may run after the entry is gone.
class SecondGenerationHandler
{
public:
    virtual ~SecondGenerationHandler() = default;

    virtual void beginHandshake() = 0;
    virtual void updateDeviceInformation() = 0;
    // The caller keeps `data` alive for 600 ms.
    virtual void sendSessionRequest(const uint8_t* data, uint32_t length) = 0;
    // The image is read throughout the transfer.
    virtual void startFOTA(const uint8_t* image, uint32_t size, int32_t type, uint32_t version) = 0;
    virtual void connectToRawBLE() = 0;
    virtual void setPedalPlayingStyle(bool heelUp, int32_t a, int32_t b, int32_t c) = 0;
    virtual void setHaptics(int32_t strength) = 0;
    virtual void setPedalDrumkitRole(int32_t role, int32_t pedal) = 0;
    virtual void setAlgorithm(uint8_t algorithm) = 0;
    virtual void setDrumKitPadV2(int32_t padIndex, int32_t note0, int32_t note1, int32_t note2, int32_t note3,
                                 int32_t leftX, int32_t leftY, int32_t leftZ, int32_t rightX, int32_t rightY,
                                 int32_t rightZ, int32_t radius, int32_t flags, bool enabled) = 0;
    // The drum-kit configurator's full pad setting, with its own yaw and pitch (reserved is 0). A handler
    // without the full record form leaves the pad as it is.
    virtual void setDrumKitPad(int32_t /*padIndex*/, int32_t /*note0*/, int32_t /*note1*/, int32_t /*note2*/,
                               int32_t /*note3*/, int32_t /*leftX*/, int32_t /*leftY*/, int32_t /*leftZ*/,
                               int32_t /*rightX*/, int32_t /*rightY*/, int32_t /*rightZ*/, int32_t /*yaw*/,
                               int32_t /*pitch*/, int32_t /*radius*/, int32_t /*reserved*/, bool /*enabled*/)
    {
    }
};

} // namespace tambrix
