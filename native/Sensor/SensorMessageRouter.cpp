/*
 * Drops all but two kinds of message before looking up the device, so notes and other controllers
 * cost no lookup.
 */
#include "SensorMessageRouter.h"

namespace tambrix {

void SensorMessageRouter::route(const MidiDeviceHandler& handler, const juce::String& deviceName,
                                const juce::MidiMessage& message)
{
    const bool isErrorController = message.isController() && message.getControllerNumber() == legacyErrorController;
    if (!isErrorController && !message.isSysEx())
        return;
    const auto entry = handler.getDeviceByName(deviceName);
    if (entry == nullptr)
        return;
    // Past the check above, whatever is not the error controller is a SysEx message.
    if (isErrorController)
        entry->onCCErrorLegacy(message.getControllerValue());
    else
        entry->handleSysexData(message.getSysExData(), static_cast<uint32_t>(message.getSysExDataSize()));
}

} // namespace tambrix
