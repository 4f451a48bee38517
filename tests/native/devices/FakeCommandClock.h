#pragma once

#include "Communication/CommandClock.h"

#include <condition_variable>
#include <map>
#include <mutex>

namespace tambrix::test {

// A command clock whose time moves only when the test says so. Tests wait until the command thread is
// blocked on the clock (and no wake-up is pending) before they look at what it did, so every step is
// deterministic.
class FakeCommandClock final : public CommandClock
{
public:
    int64_t nowMs() override
    {
        std::lock_guard lock(mutex);
        return now;
    }

    void waitFor(WakeSignal& signal, int ms) override
    {
        std::unique_lock lock(mutex);
        bool& raised = raisedBySignal[&signal];
        if (!raised)
        {
            const int64_t deadline = now + ms;
            waiters[&signal] = deadline;
            condition.notify_all();
            condition.wait(lock, [&] { return raised || now >= deadline; });
            waiters.erase(&signal);
        }
        raised = false;
        condition.notify_all();
    }

    void raise(WakeSignal& signal) override
    {
        std::lock_guard lock(mutex);
        raisedBySignal[&signal] = true;
        condition.notify_all();
    }

    void advance(int64_t ms)
    {
        std::lock_guard lock(mutex);
        now += ms;
        condition.notify_all();
    }

    // Waits (up to a real-time bound) until `threads` waiting threads are blocked with no wake-up pending,
    // that is until they have done everything the last step of the test let them do; true when it happened.
    bool waitUntilBlocked(size_t threads = 1, int timeoutMs = 5000)
    {
        std::unique_lock lock(mutex);
        return condition.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                  [&] { return waiters.size() >= threads && (threads == 0 || isSettled()); });
    }

private:
    bool isSettled() const
    {
        if (waiters.empty())
            return false;
        for (const auto& [signal, deadline] : waiters)
        {
            const auto raised = raisedBySignal.find(signal);
            if ((raised != raisedBySignal.end() && raised->second) || now >= deadline)
                return false;
        }
        return true;
    }

    std::mutex mutex;
    std::condition_variable condition;
    int64_t now = 1'000'000;
    std::map<WakeSignal*, bool> raisedBySignal;
    std::map<WakeSignal*, int64_t> waiters;
};

} // namespace tambrix::test
