#pragma once

#include <functional>
#include <memory>

// A timer that calls back on a thread of its own. Unlike JUCE's high-resolution timer, stop() never waits
// for a callback in progress, so it can be called while holding a lock that the callback takes; a callback
// that was already under way when stop() or start() was called sees isCurrentTick() false and should
// leave it at that. Destroying the timer waits for a running callback to end.
class TickTimer
{
public:
    using Callback = std::function<void()>;
    using Factory = std::function<std::unique_ptr<TickTimer>(Callback)>;

    virtual ~TickTimer() = default;

    // (Re)starts the timer: the first callback comes periodMs from now (1 ms at least), then every periodMs.
    virtual void start(int periodMs) = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    // The period last started, 0 while stopped.
    virtual int period() const = 0;
    // Only meaningful inside the callback: false when the timer was stopped or restarted since this
    // callback became due.
    virtual bool isCurrentTick() const = 0;
};
