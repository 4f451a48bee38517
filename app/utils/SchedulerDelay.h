#pragma once

#include "Scheduler.h"

#include <chrono>
#include <coroutine>

// co_await SchedulerDelay { scheduler, 1s }: resumes the coroutine when the scheduler runs the delay out, so
// tests step the time instead of waiting for it.
struct SchedulerDelay
{
    Scheduler& scheduler;
    std::chrono::milliseconds delay;

    bool await_ready() const noexcept { return delay.count() <= 0; }
    void await_suspend(std::coroutine_handle<> waiter) const
    {
        scheduler.schedule(delay, nullptr, [waiter] { waiter.resume(); });
    }
    void await_resume() const noexcept {}
};
