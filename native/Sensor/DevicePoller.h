#pragma once

#include "Sensor/MidiDeviceHandler.h"

#include <juce_events/juce_events.h>

#include <functional>

namespace tambrix {

// The device poll of the engine: every 1000 ms, while the device list is free, drops vanished sensors and
// reconnects when the ports changed, then runs the follow-up step (the report of an empty device list).
// The tick is skipped when another thread holds the device list, so the message thread never waits for it.
class DevicePoller : private juce::Timer
{
public:
    static constexpr int intervalMs = 1000;

    DevicePoller(MidiDeviceHandler& handler, std::function<void()> afterPoll);
    ~DevicePoller() override;

    void start() { startTimer(intervalMs); }
    void stop() { stopTimer(); }
    bool isRunning() const { return isTimerRunning(); }

    // One tick; false when it was skipped.
    bool pollOnce();

private:
    void timerCallback() override { pollOnce(); }

    MidiDeviceHandler& handler;
    std::function<void()> afterPoll;
};

} // namespace tambrix
