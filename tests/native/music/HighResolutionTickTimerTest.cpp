#include "Music/HighResolutionTickTimer.h"
#include "NativeTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

using namespace tambrix::test;

// The real timer thread: short periods, waited for by polling, never by a fixed sleep.
TEST(HighResolutionTickTimer, TicksUntilStoppedAndStopNeverWaitsForTheCallback)
{
    std::mutex ownerLock; // the lock a client holds while it stops the timer, and its callback takes
    std::atomic<int> ticks { 0 };
    std::atomic<int> staleTicks { 0 };
    HighResolutionTickTimer* self = nullptr;
    HighResolutionTickTimer timer("TestTimer", [&] {
        const std::scoped_lock lock(ownerLock);
        if (!self->isCurrentTick())
            ++staleTicks;
        else
            ++ticks;
    });
    self = &timer;

    EXPECT_FALSE(timer.isRunning());
    timer.start(1);
    EXPECT_EQ(timer.period(), 1);
    ASSERT_TRUE(runMainLoopUntil([&] { return ticks.load() >= 5; }));

    {
        const std::scoped_lock lock(ownerLock); // a callback may be waiting for this lock right now
        timer.stop();
        EXPECT_FALSE(timer.isRunning());
    }
    const int afterStop = ticks.load();
    runMainLoopFor(20);
    EXPECT_EQ(ticks.load(), afterStop); // a tick under way when stop came counts as stale, not as a tick

    timer.start(2);
    ASSERT_TRUE(runMainLoopUntil([&] { return ticks.load() >= afterStop + 3; }));
}

TEST(HighResolutionTickTimer, AOneShotRestartFromItsOwnCallbackKeepsTicking)
{
    std::atomic<int> ticks { 0 };
    HighResolutionTickTimer* self = nullptr;
    HighResolutionTickTimer timer("TestTimer", [&] {
        self->stop();
        if (++ticks < 4)
            self->start(1);
    });
    self = &timer;
    timer.start(1);
    ASSERT_TRUE(runMainLoopUntil([&] { return ticks.load() == 4; }));
    runMainLoopFor(10);
    EXPECT_EQ(ticks.load(), 4);
    EXPECT_FALSE(timer.isRunning());
}
