#pragma once

#include "utils/Scheduler.h"

#include <QEasingCurve>
#include <QObject>

// An animation controller: a value that runs between two numbers over a duration, one step per display
// frame. Its frames come from the shared Scheduler, so tests step animations with a manual scheduler
// instead of waiting for them.
class Tween : public QObject
{
    Q_OBJECT
public:
    static constexpr int frameMs = 16;

    // At rest at 0, running towards 1, running towards 0, at rest at 1. A stopped run keeps its direction.
    enum class Status
    {
        dismissed,
        forward,
        reverse,
        completed,
    };
    Q_ENUM(Status)

    explicit Tween(int durationMs, QObject* parent = nullptr);
    ~Tween() override;

    double value() const { return current; }
    // The value through a curve, as the animations built on this controller read it.
    double curved(const QEasingCurve& curve) const { return curve.valueForProgress(current); }
    bool isRunning() const { return tick != 0; }
    Status status() const { return currentStatus; }
    int duration() const { return durationMs; }
    // The duration of the next forward, reverse or repeat run; a run under way keeps its pace.
    void setDuration(int ms) { durationMs = ms; }

    // Runs the value to 1 (forward) or 0 (reverse) over the part of the duration still left.
    void forward();
    void reverse();
    // Runs the value from where it is to the target over the given time, shaped by the curve.
    void animateTo(double target, int overMs, const QEasingCurve& curve = QEasingCurve::Linear);
    // Runs to 1 over the part of the duration still left, then jumps back to 0 and runs again, until stopped.
    void repeat();
    // Jumps to a value at once, stopping any run; at 0 or 1 the status comes to rest there.
    void setValue(double value);
    void stop();

signals:
    void valueChanged(double value);
    // A run reached its target (not emitted for stop or setValue).
    void finished();
    void statusChanged(Tween::Status status);

private:
    void step();
    void scheduleStep();
    void setStatus(Status status);

    int durationMs;
    double current = 0;
    double from = 0;
    double target = 0;
    int runMs = 0;
    int elapsedMs = 0;
    QEasingCurve runCurve;
    Scheduler::Id tick = 0;
    Scheduler* tickScheduler = nullptr; // the scheduler that holds the pending frame
    Status currentStatus = Status::dismissed;
    bool repeating = false;
};
