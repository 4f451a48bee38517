/*
 * Moves one value between 0 and 1, either linearly to the end or along a curve to a target, as the
 * caller feeds frame times to advance().
 */
#include "SongClock.h"

#include <algorithm>

void SongClock::setValue(double value)
{
    mode = Mode::idle;
    current = std::clamp(value, 0.0, 1.0);
    notify();
}

void SongClock::forward(double start)
{
    current = std::clamp(start, 0.0, 1.0);
    // A start at 1 leaves the clock idle at once.
    mode = current < 1.0 ? Mode::forwards : Mode::idle;
    notify();
}

void SongClock::correct(double value)
{
    if (mode != Mode::forwards)
    {
        forward(value);
        return;
    }
    current = std::clamp(value, 0.0, 1.0);
    // At the end no later frame needs to come, so forward() stops the clock and tells the
    // listener.
    if (current >= 1.0)
        forward(current);
}

void SongClock::animateTo(double to, QEasingCurve easing, std::function<void()> ended)
{
    from = current;
    target = std::clamp(to, 0.0, 1.0);
    progress = 0;
    curve = easing;
    onEnd = std::move(ended);
    mode = Mode::towards;
}

bool SongClock::advance(double elapsedMs)
{
    if (mode == Mode::idle || elapsedMs < 0)
        return false;
    if (mode == Mode::forwards)
    {
        // With a duration of 2000, a 16 ms frame adds 0.008; a duration of 0 jumps to the end.
        current = duration > 0 ? std::min(1.0, current + elapsedMs / duration) : 1.0;
        if (current >= 1.0)
            mode = Mode::idle;
        notify();
        return true;
    }
    progress = duration > 0 ? std::min(1.0, progress + elapsedMs / duration) : 1.0;
    current = from + (target - from) * curve.valueForProgress(progress);
    const bool reached = progress >= 1.0;
    if (reached)
    {
        current = target;
        mode = Mode::idle;
    }
    notify();
    if (reached && onEnd)
    {
        // Moved out first, so that the callback may start another animateTo() without its new
        // callback being cleared.
        auto ended = std::move(onEnd);
        onEnd = nullptr;
        ended();
    }
    return true;
}
