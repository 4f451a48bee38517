#include "WakeLockHandler.h"

#include "Clock.h"
#include "DisplayWakeLock.h"
#include "FreedesktopScreenSaverInhibitor.h"

#include <QPointer>

WakeLockHandler::WakeLockHandler(Clock& clock, Scheduler& scheduler, DisplayWakeLock& lock)
    : clock(clock), scheduler(scheduler), lock(lock)
{
}

WakeLockHandler::~WakeLockHandler()
{
    if (releaseTimer != 0)
        scheduler.cancel(releaseTimer);
    if (reassertTimer != 0)
        scheduler.cancel(reassertTimer);
}

WakeLockHandler& WakeLockHandler::instance()
{
    static SystemClock systemClock;
    static FreedesktopScreenSaverInhibitor inhibitor;
    static auto* handler = new WakeLockHandler(systemClock, Scheduler::shared(), inhibitor); // never released
    return *handler;
}

void WakeLockHandler::updateWakeLock()
{
    const QDateTime now = clock.now();
    // Within a minute of the last accepted call: ignored, and the release does not move.
    if (ignoreUntilTime.has_value() && now <= *ignoreUntilTime)
        return;
    lock.enable(); // not waited for
    if (reassertTimer == 0)
        scheduleReassert();
    if (releaseTimer != 0)
        scheduler.cancel(releaseTimer);
    ignoreUntilTime = now.addMSecs(ignoreWindowMs);
    releaseTimer = scheduler.schedule(std::chrono::milliseconds(releaseAfterMs), this, [this] {
        releaseTimer = 0;
        release();
    });
}

void WakeLockHandler::scheduleReassert()
{
    reassertTimer = scheduler.schedule(std::chrono::milliseconds(reassertEveryMs), this, [this] {
        scheduleReassert();
        reassert();
    });
}

QCoro::Task<> WakeLockHandler::reassert()
{
    // Some desktops drop an inhibition after a while; turning it off and on again renews it.
    const QPointer<WakeLockHandler> self(this);
    try
    {
        const bool enabled = co_await lock.isEnabled(); // named: see UserSession::clearHeldUserState
        if (enabled && self)
        {
            co_await lock.disable();
            if (self)
                co_await lock.enable();
        }
    }
    catch (const std::exception& error)
    {
        qWarning("Renewing the display wake lock failed: %s", error.what()); // ends this tick only
    }
}

void WakeLockHandler::release()
{
    if (reassertTimer != 0)
        scheduler.cancel(reassertTimer);
    reassertTimer = 0;
    ignoreUntilTime.reset();
    lock.disable();
}
