/*
 * Runs the callback on a dedicated thread that sleeps until the next due time. start, stop and the
 * destructor change the state under the mutex, raise the generation and wake the thread, which
 * then abandons its wait and reads the state afresh.
 */
#include "HighResolutionTickTimer.h"

#include <juce_core/juce_core.h>

#include <algorithm>

HighResolutionTickTimer::HighResolutionTickTimer(std::string threadName, Callback callback)
    : name(std::move(threadName)), onTick(std::move(callback))
{
    thread = std::thread([this] { run(); });
}

HighResolutionTickTimer::~HighResolutionTickTimer()
{
    {
        const std::scoped_lock lock(mutex);
        quitting = true;
        currentPeriod = 0;
        ++generation;
    }
    wakeUp.notify_one();
    thread.join(); // never deleted from its own callback
}

TickTimer::Factory HighResolutionTickTimer::factory(std::string threadName)
{
    return [threadName](Callback callback) -> std::unique_ptr<TickTimer> {
        return std::make_unique<HighResolutionTickTimer>(threadName, std::move(callback));
    };
}

void HighResolutionTickTimer::start(int periodMs)
{
    {
        const std::scoped_lock lock(mutex);
        // A period of 0 means stopped, so 0 or less becomes 1 ms.
        const int periodToUse = std::max(1, periodMs);
        currentPeriod = periodToUse;
        ++generation;
        nextTick = std::chrono::steady_clock::now() + std::chrono::milliseconds(periodToUse);
    }
    wakeUp.notify_one();
}

void HighResolutionTickTimer::stop()
{
    {
        const std::scoped_lock lock(mutex);
        currentPeriod = 0;
        ++generation;
    }
    wakeUp.notify_one();
}

void HighResolutionTickTimer::run()
{
    juce::Thread::setCurrentThreadName(name);
    std::unique_lock lock(mutex);
    while (!quitting)
    {
        if (currentPeriod == 0)
        {
            wakeUp.wait(lock, [this] { return quitting || currentPeriod != 0; });
            continue;
        }
        const auto due = nextTick;
        const auto dueGeneration = generation.load();
        if (wakeUp.wait_until(lock, due, [&] { return quitting || generation.load() != dueGeneration; }))
            continue; // stopped, restarted or quitting: look again
        nextTick = due + std::chrono::milliseconds(currentPeriod.load());
        // Missed ticks are dropped, not fired in a burst: with a 3 ms period, a tick due at 100
        // and handled at 110 sets the next to 113, not 103.
        if (nextTick < std::chrono::steady_clock::now())
            nextTick = std::chrono::steady_clock::now() + std::chrono::milliseconds(currentPeriod.load());
        tickGeneration = dueGeneration;
        // Unlocked, the callback may itself call start or stop; a call from another thread
        // meanwhile raises the generation, which turns isCurrentTick false.
        lock.unlock();
        onTick();
        lock.lock();
    }
}
