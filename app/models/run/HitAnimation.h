#pragma once

// The hit animation of one judged entry: a value running from 0 to 1 that the highway draws the hit with.
// The run driver makes the real one; judging only reads it and stops it when the same drum is hit again.
class HitAnimation
{
public:
    virtual ~HitAnimation() = default;
    virtual double value() const = 0;
    virtual bool running() const = 0;
    virtual bool completed() const = 0;
    virtual void stop() = 0;
    // Will never run again (ended or stopped), so judging need not look at it any more.
    virtual bool finished() const { return completed(); }
};
