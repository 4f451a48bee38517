#pragma once

#include "Scheduler.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>
#include <QObject>

#include <optional>

class Clock;
class DisplayWakeLock;

// Keeps the display awake while an instrument is played. A call is accepted at most once a minute; each
// accepted call pushes the release to 600 s after it, and while held the lock is re-asserted every 20 s.
class WakeLockHandler : public QObject
{
    Q_OBJECT
public:
    static constexpr int ignoreWindowMs = 60'000;
    static constexpr int releaseAfterMs = 600'000;
    static constexpr int reassertEveryMs = 20'000;

    WakeLockHandler(Clock& clock, Scheduler& scheduler, DisplayWakeLock& lock);
    ~WakeLockHandler() override;

    // The process's handler over the desktop's screen saver service, created at its first use.
    static WakeLockHandler& instance();

    // Called on every hit and every device-list change.
    void updateWakeLock();

    bool isHeld() const { return releaseTimer != 0; }
    std::optional<QDateTime> ignoreUntil() const { return ignoreUntilTime; }

private:
    void scheduleReassert();
    QCoro::Task<> reassert();
    void release();

    Clock& clock;
    Scheduler& scheduler;
    DisplayWakeLock& lock;
    Scheduler::Id releaseTimer = 0;
    Scheduler::Id reassertTimer = 0;
    std::optional<QDateTime> ignoreUntilTime;
};
