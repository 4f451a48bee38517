/*
 * Every run goes through animateTo(), which stops the old run, records start, target and length,
 * and schedules the first frame. Each frame advances elapsedMs by the time it was scheduled for,
 * not by a measured clock, then step() computes the value and schedules the next. At most one
 * frame is pending, and a nonzero tick marks it.
 */
#include "Tween.h"

#include <algorithm>

Tween::Tween(int durationMs, QObject* parent) : QObject(parent), durationMs(durationMs) {}

Tween::~Tween() { stop(); }

// From 0.25 with a duration of 300, forward takes 225 ms and reverse 75.
void Tween::forward() { animateTo(1.0, qRound(durationMs * (1.0 - current))); }

void Tween::reverse() { animateTo(0.0, qRound(durationMs * current)); }

void Tween::repeat()
{
    animateTo(1.0, qRound(durationMs * (1.0 - current)));
    // Set after animateTo(), because the stop() inside it clears the flag.
    repeating = isRunning(); // a status listener may already have stopped it
}

void Tween::animateTo(double newTarget, int overMs, const QEasingCurve& curve)
{
    stop();
    const Status direction = newTarget >= current ? Status::forward : Status::reverse;
    from = current;
    target = newTarget;
    runMs = std::max(overMs, 1);
    elapsedMs = 0;
    runCurve = curve;
    // The frame is scheduled before the status is announced, so listeners see a running tween and
    // can stop it.
    scheduleStep();
    setStatus(direction);
}

void Tween::setValue(double value)
{
    stop();
    if (value != current)
    {
        current = value;
        emit valueChanged(current);
    }
    // A value strictly between 0 and 1 leaves the status as it was.
    if (current <= 0)
        setStatus(Status::dismissed);
    else if (current >= 1)
        setStatus(Status::completed);
}

void Tween::setStatus(Status status)
{
    if (status == currentStatus)
        return;
    currentStatus = status;
    emit statusChanged(status);
}

void Tween::stop()
{
    repeating = false;
    if (tick == 0)
        return;
    // Cancelled on the scheduler that issued the id, even if the shared one has since been
    // replaced.
    tickScheduler->cancel(tick);
    tick = 0;
}

void Tween::scheduleStep()
{
    // The last frame is shortened to end on time: 300 ms is 18 frames of 16 and one of 12.
    const int wait = std::min(frameMs, runMs - elapsedMs);
    tickScheduler = &Scheduler::shared();
    tick = tickScheduler->schedule(std::chrono::milliseconds(std::max(wait, 1)), this, [this, wait] {
        tick = 0;
        elapsedMs += std::max(wait, 1);
        step();
    });
}

void Tween::step()
{
    const double progress = std::min(1.0, static_cast<double>(elapsedMs) / runMs);
    current = from + (target - from) * runCurve.valueForProgress(progress);
    // Lands exactly on the target even where the curve ends slightly off 1.
    if (progress >= 1.0)
        current = target;
    if (progress >= 1.0 && repeating)
    {
        // Back to the start at once, and round again over the whole duration.
        current = 0;
        emit valueChanged(current);
        from = 0;
        runMs = std::max(durationMs, 1);
        elapsedMs = 0;
        // A listener that called stop() during the signal has cleared repeating, so no new round
        // starts.
        if (tick == 0 && repeating)
            scheduleStep();
        return;
    }
    emit valueChanged(current);
    if (progress >= 1.0)
    {
        // Where a run ends decides the status: at a bound, or by the run's direction.
        setStatus(current >= 1 ? Status::completed
                : current <= 0 ? Status::dismissed
                : currentStatus == Status::reverse ? Status::dismissed : Status::completed);
        emit finished();
    }
    else if (tick == 0)
        scheduleStep();
}
