#pragma once

#include "Music/MusicClock.h"
#include "Music/TickTimer.h"

#include <memory>
#include <vector>

namespace tambrix::test {

// A TickTimer that ticks only when the test says so.
class ManualTickTimer final : public TickTimer
{
public:
    ManualTickTimer(Callback callback, const double* clockMs) : onTick(std::move(callback)), clock(clockMs) {}
    void start(int periodMs) override
    {
        currentPeriod = periodMs < 1 ? 1 : periodMs;
        startedAtMs = clock != nullptr ? *clock : 0.0;
        ++startCount;
    }
    void stop() override { currentPeriod = 0; }
    bool isRunning() const override { return currentPeriod != 0; }
    int period() const override { return currentPeriod; }
    bool isCurrentTick() const override { return true; }

    // Runs one tick if the timer runs; true when it did.
    bool fire()
    {
        if (currentPeriod == 0)
            return false;
        onTick();
        return true;
    }

    // Ticks when the period has passed on the manual clock; a periodic timer then waits a period more.
    bool fireIfDue()
    {
        if (!isDue())
            return false;
        const int starts = startCount;
        onTick();
        if (currentPeriod != 0 && startCount == starts)
            startedAtMs += currentPeriod;
        return true;
    }

    // True when the period has passed on the manual clock since the last start.
    bool isDue() const { return currentPeriod != 0 && clock != nullptr && *clock >= startedAtMs + currentPeriod; }

    int startCount = 0;
    double startedAtMs = 0.0;

private:
    Callback onTick;
    const double* clock;
    int currentPeriod = 0;
};

// A clock that moves only when the test steps it, and keeps every timer it made (the latest last).
class ManualTiming
{
public:
    double now = 1000.0;
    std::vector<int> sleeps;

    MusicClock clock();
    TickTimer::Factory factory(std::vector<ManualTickTimer*>& into);

    ManualTickTimer* latestGuideTimer() const { return guideTimers.empty() ? nullptr : guideTimers.back(); }
    ManualTickTimer* metronomeTimer() const { return metronomeTimers.empty() ? nullptr : metronomeTimers.back(); }

    std::vector<ManualTickTimer*> guideTimers;
    std::vector<ManualTickTimer*> metronomeTimers;
};

} // namespace tambrix::test
