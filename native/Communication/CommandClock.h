#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

namespace tambrix {

// The time base of the command threads: "now", the timed waits and their early wake-ups all go through it,
// so that tests step a fake clock instead of sleeping.
class CommandClock
{
public:
    // What one waiting thread is woken by before its time is up. Owned by the waiting side; the system
    // clock keeps its state in it.
    struct WakeSignal
    {
        std::mutex mutex;
        std::condition_variable condition;
        bool raised = false;
    };

    virtual ~CommandClock() = default;

    virtual int64_t nowMs() = 0;
    // Returns after `ms` milliseconds of this clock or as soon as `signal` is raised; clears the signal.
    virtual void waitFor(WakeSignal& signal, int ms) = 0;
    // Wakes the thread waiting on `signal`, or the next one that waits on it. Any thread.
    virtual void raise(WakeSignal& signal) = 0;

    // The steady clock of the machine.
    static std::shared_ptr<CommandClock> system();
};

} // namespace tambrix
