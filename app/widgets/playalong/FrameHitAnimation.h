#pragma once

#include "models/run/HitAnimation.h"

// The 500 ms hit animation of one judged entry, stepped by the playing area's frames: its value runs from 0
// to 1 and then it is done.
class FrameHitAnimation : public HitAnimation
{
public:
    static constexpr double durationMs = 500;

    double value() const override { return progress; }
    bool running() const override { return started && !done && !stopped; }
    bool completed() const override { return done; }
    void stop() override { stopped = true; }
    bool finished() const override { return done || stopped; }

    void start() { started = true; }
    // One frame; false once the animation has nothing more to show.
    bool advance(double elapsedMs)
    {
        if (!running())
            return !done && !stopped;
        progress += elapsedMs / durationMs;
        if (progress >= 1)
        {
            progress = 1;
            done = true;
        }
        return !done;
    }

private:
    double progress = 0;
    bool started = false;
    bool done = false;
    bool stopped = false;
};
