/*
 * Checks that FrameTicker reports the time since the last frame and since the start, and that it
 * falls silent once stopped. One test steps frames by hand on a manual clock, the other lets real
 * frames arrive through the event loop.
 */
#include "AppTestSupport.h"
#include "utils/Clock.h"
#include "utils/FrameTicker.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

TEST(FrameTickerTest, ManualFramesCarryTheClocksStepsAndStopWhenStopped)
{
    QWidget view;
    ManualClock clock;
    FrameTicker ticker(&view, &clock, FrameTicker::Drive::manual);
    std::vector<std::pair<qint64, qint64>> frames;
    QObject::connect(&ticker, &FrameTicker::frame, [&](qint64 delta, qint64 elapsed) { frames.emplace_back(delta, elapsed); });

    ticker.advanceFrame(); // not running
    EXPECT_TRUE(frames.empty());
    // Time that passes before start() must not count, so the first frame carries 0 and 0.
    clock.advance(100);
    ticker.start();
    ticker.advanceFrame();
    clock.advance(16);
    ticker.advanceFrame();
    clock.advance(17);
    ticker.advanceFrame();
    ticker.stop();
    clock.advance(16);
    ticker.advanceFrame();
    // The second number is the running sum, 16 + 17 = 33, and the 16 ms after stop() add nothing.
    EXPECT_EQ(frames, (std::vector<std::pair<qint64, qint64>> { { 0, 0 }, { 16, 16 }, { 17, 33 } }));
    EXPECT_EQ(ticker.elapsedMs(), 33);
}

TEST(FrameTickerTest, AShownViewGetsFramesFromItsWindowAndAHiddenOneFromTheStandIn)
{
    for (const bool shown : { true, false })
    {
        SCOPED_TRACE(shown);
        QWidget view;
        view.resize(200, 100);
        if (shown)
            view.show();
        FrameTicker ticker(&view);
        int frames = 0;
        QObject::connect(&ticker, &FrameTicker::frame, [&] {
            if (++frames == 5)
                ticker.stop();
        });
        ticker.start();
        EXPECT_TRUE(tambrix::test::runEventLoopUntil([&] { return frames >= 5; }, 3000));
        EXPECT_FALSE(ticker.isRunning());
        // Waits on after the stop to catch a frame that was still queued.
        tambrix::test::runEventLoopUntil([] { return false; }, 60);
        EXPECT_EQ(frames, 5);
    }
}
