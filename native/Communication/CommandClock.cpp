/*
 * Implements the clock with the steady system clock and a flag guarded by a mutex and condition
 * variable.
 */
#include "CommandClock.h"

#include <chrono>

namespace tambrix {

namespace {

class SystemCommandClock final : public CommandClock
{
public:
    int64_t nowMs() override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }

    void waitFor(WakeSignal& signal, int ms) override
    {
        std::unique_lock lock(signal.mutex);
        // The flag ends the wait at once if the signal was raised beforehand, and filters out
        // spurious wake-ups.
        signal.condition.wait_for(lock, std::chrono::milliseconds(ms), [&] { return signal.raised; });
        signal.raised = false;
    }

    void raise(WakeSignal& signal) override
    {
        {
            // Setting the flag under the mutex keeps a waiter from missing it between its check
            // and its sleep.
            std::lock_guard lock(signal.mutex);
            signal.raised = true;
        }
        signal.condition.notify_all();
    }
};

} // namespace

std::shared_ptr<CommandClock> CommandClock::system()
{
    static const std::shared_ptr<CommandClock> clock = std::make_shared<SystemCommandClock>();
    return clock;
}

} // namespace tambrix
