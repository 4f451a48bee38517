#pragma once

#include "TickTimer.h"

#include <functional>

// The clocks and timers the song engine runs on. The real ones follow the steady clock; tests pass manual
// ones so that they step time instead of waiting for it.
struct MusicClock
{
    // Milliseconds of a monotonic high-resolution counter.
    std::function<double()> nowMs;
    // Blocks the calling thread for about the given number of milliseconds.
    std::function<void(int)> sleepMs;
    // Makes the timers of the guide-note player and the metronome.
    TickTimer::Factory makeGuideTimer;
    TickTimer::Factory makeMetronomeTimer;

    static MusicClock realTime();
};
