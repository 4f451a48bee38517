#pragma once

#include <QEasingCurve>

#include <functional>

// The song clock of a run: a value from 0 to 1 over a duration, run forwards from a given value or animated
// to a target along a curve, stepped by the frames of the playing area. Every change of the value (a
// frame's step or a direct set) calls the listener, as the views redraw on each.
class SongClock
{
public:
    using Listener = std::function<void()>;

    void setListener(Listener listener) { onChange = std::move(listener); }

    double value() const { return current; }
    bool isRunning() const { return mode != Mode::idle; }
    bool isAnimatingTo() const { return mode == Mode::towards; }
    int durationMs() const { return duration; }
    void setDurationMs(int milliseconds) { duration = milliseconds; }

    // Stops any motion and jumps, telling the listener.
    void setValue(double value);
    void stop() { mode = Mode::idle; }
    // Runs linearly towards 1 from the value, taking the whole duration for 0 to 1.
    void forward(double from);
    // While running forwards: takes the value as the song's place now without telling the listener, as the
    // next frame shows it; otherwise as forward().
    void correct(double value);
    // Animates from the value it has to the target over the duration along the curve; `onEnd` runs once the
    // target is reached (not when stopped on the way).
    void animateTo(double target, QEasingCurve curve, std::function<void()> onEnd);

    // One frame: advances the value by the time passed. Returns whether the clock moved.
    bool advance(double elapsedMs);

private:
    enum class Mode
    {
        idle,
        forwards,
        towards,
    };

    void notify()
    {
        if (onChange)
            onChange();
    }

    Listener onChange;
    double current = 0;
    int duration = 0;
    Mode mode = Mode::idle;
    double from = 0;
    double target = 0;
    double progress = 0;
    QEasingCurve curve;
    std::function<void()> onEnd;
};
