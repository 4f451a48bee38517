#pragma once

#include "Configuration/DrumKitSensor.h"

#include <functional>
#include <memory>

// Writes the application's virtual drum kit into the connected motion sensors: where every pad lies and
// which notes it sends. Calls that follow each other within 1.5 s are merged into one run, 1.6 s after the
// first call that had to wait, with the newest description, to every sensor.
class DrumKitConfigurator
{
public:
    using Clock = std::function<juce::int64()>;                                      // milliseconds
    using Scheduler = std::function<void(int delayMs, std::function<void()> run)>;  // on the message thread

    static constexpr juce::int64 mergeWindowMs = 1500;
    static constexpr int postponedRunDelayMs = 1600;
    static constexpr int padSlotCount = 16;

    // Without a clock or scheduler: the system clock and JUCE's one-shot timers.
    explicit DrumKitConfigurator(DrumKitSensorProvider& sensors, Clock clock = {}, Scheduler scheduler = {});
    ~DrumKitConfigurator();

    // message thread; an empty address means every sensor
    void setupDrumKit(const juce::String& description, const juce::String& deviceAddress);

private:
    void setupSecondGeneration(DrumKitSensor& system, const juce::var& pads);
    void setupFirstGeneration(DrumKitSensor& sensor, const juce::var& pads);

    DrumKitSensorProvider& sensors;
    Clock clock;
    Scheduler scheduler;
    juce::int64 lastSetupTime = 0;
    juce::String pendingDescription;
    // lets a postponed run that outlives the configurator do nothing
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
