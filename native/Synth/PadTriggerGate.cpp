#include "PadTriggerGate.h"

#include <algorithm>
#include <chrono>
#include <thread>

bool PadTriggerGate::waitForKey(double blockMs) const
{
    if (!isOpen())
        return true;
    const auto until = std::chrono::steady_clock::now()
        + std::chrono::duration<double, std::milli>(std::clamp(blockMs / 4, 0.0, longestWaitMs));
    // A spin, not a sleep: the wait is tens of microseconds, far below a sleep's wake-up time.
    while (isOpen())
    {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::yield();
    }
    return true;
}
