#pragma once

#include "utils/Clock.h"
#include "utils/Scheduler.h"

// A clock and a scheduler that move together, for models that time with one and wait with the other.
struct SteppedTime
{
    void advance(int ms)
    {
        clock.advance(ms);
        scheduler.advance(std::chrono::milliseconds(ms));
    }

    ManualClock clock;
    ManualScheduler scheduler;
};
