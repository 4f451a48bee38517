#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

namespace tambrix {

// The time base of the command threads: "now" and the timed waits go through it, so that tests step a fake
// clock instead of sleeping.
class CommandClock
{
public:
    // What a waiting thread is woken by before its time is up.
    class WakeSignal
    {
    public:
        void raise()
        {
            {
                std::lock_guard lock(mutex);
                raised = true;
            }
            condition.notify_all();
        }

    private:
        friend class CommandClock;
        std::mutex mutex;
        std::condition_variable condition;
        bool raised = false;
    };

    virtual ~CommandClock() = default;

    virtual int64_t nowMs() = 0;
    // Returns after `ms` milliseconds of this clock or as soon as `signal` is raised; clears the signal.
    virtual void waitFor(WakeSignal& signal, int ms) = 0;

    // The steady clock of the machine.
    static std::shared_ptr<CommandClock> system();

protected:
    // For clocks of other kinds: the signal's parts.
    static std::mutex& mutexOf(WakeSignal& signal) { return signal.mutex; }
    static std::condition_variable& conditionOf(WakeSignal& signal) { return signal.condition; }
    static bool& raisedFlagOf(WakeSignal& signal) { return signal.raised; }
};

} // namespace tambrix
