#pragma once

#include <QDateTime>
#include <QTimeZone>

// "Now", injectable: code that times or dates things asks a Clock, so tests step time instead of sleeping.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Milliseconds on a steady count, for measuring durations.
    virtual qint64 elapsedMs() const = 0;

    // The process's clock for code that is handed none (pages): the system's unless a test put its own in place.
    static const Clock& shared();
    static void setShared(const Clock* clock); // nullptr restores the system clock
};

class SystemClock : public Clock
{
public:
    QDateTime now() const override;
    qint64 elapsedMs() const override;
};

// A clock that moves only when told to.
class ManualClock : public Clock
{
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2026, 1, 5), QTime(12, 0), QTimeZone::utc()));

    QDateTime now() const override { return current; }
    qint64 elapsedMs() const override { return elapsed; }

    void advance(qint64 ms);
    void set(const QDateTime& time) { current = time; }

private:
    QDateTime current;
    qint64 elapsed = 0;
};
