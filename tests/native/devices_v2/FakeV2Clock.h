#pragma once

#include "Communication/V2/V2Environment.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>

namespace tambrix::test {

// Virtual time for the second-generation protocol: delayed work runs when the test advances the clock,
// posted work when it drains the queue, and the transfer's repeating timer only records whether it runs
// (the test calls the period itself).
class FakeV2Clock
{
public:
    class Timer final : public RepeatingTimer
    {
    public:
        explicit Timer(FakeV2Clock& clock) : clock(clock) {}
        void start(int periodMs, std::function<void()>) override
        {
            running = true;
            clock.timerPeriodMs = periodMs;
            ++clock.timerStarts;
        }
        void stop() override { running = false; }
        bool isRunning() const override { return running; }

    private:
        FakeV2Clock& clock;
        bool running = false;
    };

    V2Environment environment()
    {
        V2Environment environment;
        environment.callAfterDelay = [this](int ms, std::function<void()> work) {
            timers.emplace(now + ms, std::move(work));
        };
        environment.postToMessageThread = [this](std::function<void()> work) { posted.push_back(std::move(work)); };
        environment.createTimer = [this] {
            auto timer = std::make_unique<Timer>(*this);
            lastTimer = timer.get();
            return timer;
        };
        environment.nextTransferId = [this] { return transferId; };
        return environment;
    }

    // Runs every posted task, also those posted meanwhile.
    void drainPosted()
    {
        while (!posted.empty())
        {
            auto work = std::move(posted.front());
            posted.pop_front();
            work();
        }
    }

    // Moves the clock on, running delayed work in the order it falls due.
    void advance(int64_t ms)
    {
        const int64_t end = now + ms;
        while (!timers.empty() && timers.begin()->first <= end)
        {
            auto node = timers.extract(timers.begin());
            now = node.key();
            node.mapped()();
            drainPosted();
        }
        now = end;
        drainPosted();
    }

    bool transferTimerRunning() const { return lastTimer != nullptr && lastTimer->isRunning(); }

    int64_t now = 0;
    std::multimap<int64_t, std::function<void()>> timers;
    std::deque<std::function<void()>> posted;
    Timer* lastTimer = nullptr;
    int timerPeriodMs = 0;
    int timerStarts = 0;
    uint32_t transferId = 0x11223344;
};

} // namespace tambrix::test
