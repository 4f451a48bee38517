#pragma once

#include <functional>
#include <memory>

namespace tambrix {

// A timer that calls back on the message thread every period until stopped. `stop` may be called from any
// thread; a callback already under way still runs.
class RepeatingTimer
{
public:
    virtual ~RepeatingTimer() = default;
    virtual void start(int periodMs, std::function<void()> callback) = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;

    // The message thread's timer.
    static std::unique_ptr<RepeatingTimer> createJuceTimer();
};

} // namespace tambrix
