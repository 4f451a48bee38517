/*
 * Supplies dates and a steady millisecond count, either from the system or from a clock stepped by
 * hand.
 */
#include "Clock.h"

#include <QElapsedTimer>

namespace {
// Not owned: a clock put here must stay alive until it is replaced.
const Clock* replacement = nullptr;
} // namespace

const Clock& Clock::shared()
{
    static const SystemClock system;
    return replacement != nullptr ? *replacement : system;
}

void Clock::setShared(const Clock* clock) { replacement = clock; }

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

qint64 SystemClock::elapsedMs() const
{
    // Started by the first call, so only differences between two readings mean anything.
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

ManualClock::ManualClock(QDateTime start) : current(std::move(start)) {}

// Moves the date and the steady count together, whereas set() changes the date alone.
void ManualClock::advance(qint64 ms)
{
    current = current.addMSecs(ms);
    elapsed += ms;
}
