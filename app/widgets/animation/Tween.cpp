#include "Tween.h"

#include <algorithm>

Tween::Tween(int durationMs, QObject* parent) : QObject(parent), durationMs(durationMs) {}

Tween::~Tween() { stop(); }

void Tween::forward() { animateTo(1.0, qRound(durationMs * (1.0 - current))); }

void Tween::reverse() { animateTo(0.0, qRound(durationMs * current)); }

void Tween::animateTo(double newTarget, int overMs, const QEasingCurve& curve)
{
    stop();
    from = current;
    target = newTarget;
    runMs = std::max(overMs, 1);
    elapsedMs = 0;
    runCurve = curve;
    scheduleStep();
}

void Tween::setValue(double value)
{
    stop();
    if (value == current)
        return;
    current = value;
    emit valueChanged(current);
}

void Tween::stop()
{
    if (tick == 0)
        return;
    tickScheduler->cancel(tick);
    tick = 0;
}

void Tween::scheduleStep()
{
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
    if (progress >= 1.0)
        current = target;
    emit valueChanged(current);
    if (progress >= 1.0)
        emit finished();
    else if (tick == 0)
        scheduleStep();
}
