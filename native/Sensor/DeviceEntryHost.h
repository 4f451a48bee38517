#pragma once

#include "Communication/CommandClock.h"
#include "Sensor/DirectLink.h"
#include "Sensor/SecondGenerationHandler.h"

#include <functional>
#include <memory>

namespace tambrix {

class MidiDeviceEntry;

// What a device entry needs of the device handler that made it. The host outlives its entries.
class DeviceEntryHost
{
public:
    virtual ~DeviceEntryHost() = default;

    // Whether that very entry is in the device list. Any thread.
    virtual bool isMidiDeviceEntryExisting(const MidiDeviceEntry* entry) const = 0;
    // MIDI input thread.
    virtual void pushHoverEvent(MidiDeviceEntry& entry, int value, int state) = 0;
    // Nothing where the second-generation protocol or the direct link is not available.
    virtual std::unique_ptr<SecondGenerationHandler> createSecondGenerationHandler(MidiDeviceEntry& entry) = 0;
    virtual std::unique_ptr<DirectLink> createDirectLink(MidiDeviceEntry& entry) = 0;
    // Runs `work` on the message thread after `ms` milliseconds.
    virtual void callAfterDelay(int ms, std::function<void()> work) = 0;
    virtual std::shared_ptr<CommandClock> getCommandClock() = 0;
};

} // namespace tambrix
