/*
 * Makes clocks and timers that all read the one field now, so a sleep is recorded and added to it
 * without blocking. The lambdas hold this, so the ManualTiming must outlive them.
 */
#include "ManualTiming.h"

namespace tambrix::test {

TickTimer::Factory ManualTiming::factory(std::vector<ManualTickTimer*>& into)
{
    return [this, &into](TickTimer::Callback callback) -> std::unique_ptr<TickTimer> {
        auto timer = std::make_unique<ManualTickTimer>(std::move(callback), &now);
        // The list only borrows the timer; the caller owns it.
        into.push_back(timer.get());
        return timer;
    };
}

MusicClock ManualTiming::clock()
{
    MusicClock result;
    result.nowMs = [this] { return now; };
    result.sleepMs = [this](int ms) {
        sleeps.push_back(ms);
        now += ms;
    };
    result.makeGuideTimer = factory(guideTimers);
    result.makeMetronomeTimer = factory(metronomeTimers);
    return result;
}

} // namespace tambrix::test
