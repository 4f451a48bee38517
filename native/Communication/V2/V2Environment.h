#pragma once

#include "Communication/V2/RepeatingTimer.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace tambrix {

// The time and thread services of the second-generation protocol, replaced in tests by a fake clock.
struct V2Environment
{
    // Runs the work on the message thread after the delay.
    std::function<void(int ms, std::function<void()>)> callAfterDelay;
    // Runs the work on the message thread soon; any thread.
    std::function<void(std::function<void()>)> postToMessageThread;
    std::function<std::unique_ptr<RepeatingTimer>()> createTimer;
    // The 32-bit id that marks one firmware transfer in its header.
    std::function<uint32_t()> nextTransferId;

    // JUCE's message thread, timers and the system's random numbers.
    static V2Environment system();
};

} // namespace tambrix
