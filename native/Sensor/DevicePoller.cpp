/*
 * Runs each poll while holding the device list, which it takes without waiting.
 */
#include "DevicePoller.h"

namespace tambrix {

DevicePoller::DevicePoller(MidiDeviceHandler& handlerToPoll, std::function<void()> afterEachPoll)
    : handler(handlerToPoll), afterPoll(std::move(afterEachPoll))
{
}

DevicePoller::~DevicePoller()
{
    stopTimer();
}

bool DevicePoller::pollOnce()
{
    if (!handler.tryEnterAccessMidiDeviceListNonBlocking())
        return false;
    handler.pollSensor();
    // Runs before the list is released; an empty function is skipped, as calling it would throw.
    if (afterPoll)
        afterPoll();
    handler.exitAccessMidiDeviceList();
    return true;
}

} // namespace tambrix
