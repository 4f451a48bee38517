#include "RepeatingTimer.h"

#include <juce_events/juce_events.h>

namespace tambrix {

namespace {

class JuceRepeatingTimer final : public RepeatingTimer, private juce::Timer
{
public:
    ~JuceRepeatingTimer() override { juce::Timer::stopTimer(); }

    void start(int periodMs, std::function<void()> work) override
    {
        callback = std::move(work);
        startTimer(periodMs);
    }

    void stop() override { juce::Timer::stopTimer(); }
    bool isRunning() const override { return isTimerRunning(); }

private:
    void timerCallback() override
    {
        if (callback)
            callback();
    }

    std::function<void()> callback;
};

} // namespace

std::unique_ptr<RepeatingTimer> RepeatingTimer::createJuceTimer() { return std::make_unique<JuceRepeatingTimer>(); }

} // namespace tambrix
