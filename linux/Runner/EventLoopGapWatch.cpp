/*
 * Measures how long the event loop was kept from running, using a repeating timer whose lateness
 * is the gap. mark records each timeout, the getters report since the last reset, and long gaps
 * can be logged to a file.
 */
#include "EventLoopGapWatch.h"

#include <QFile>
#include <QTimer>

#include <time.h>

#include <algorithm>

EventLoopGapWatch::EventLoopGapWatch(QObject* parent) : QObject(parent), timer(new QTimer(this))
{
    // A coarse timer may fire somewhat late by itself, which would count as a gap.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(periodMs);
    connect(timer, &QTimer::timeout, this, &EventLoopGapWatch::mark);
    logPath = qEnvironmentVariable("TAMBRIX_GAP_LOG");
    sinceMark.start();
    sinceReset.start();
    timer->start();
}

double EventLoopGapWatch::longestGapMs() const
{
    // A gap still going on (the request is answered inside the turn that ends it) counts as well.
    const qint64 open = sinceMark.nsecsElapsed() - periodMs * 1'000'000LL;
    return double(std::max(longestNs, open)) / 1e6;
}

double EventLoopGapWatch::latestTurnSinceResetMs() const
{
    return latestTurnNs < 0 ? -1.0 : double(latestTurnNs) / 1e6;
}

void EventLoopGapWatch::reset()
{
    longestNs = 0;
    latestTurnNs = -1;
    // The timer itself keeps running, so the first mark may come early and give a negative gap;
    // the maximum with 0 discards it.
    sinceMark.restart();
    sinceReset.restart();
}

void EventLoopGapWatch::mark()
{
    // With a period of 10 ms, a mark 45 ms after the last one gives a gap of 35 ms.
    const qint64 gapNs = sinceMark.nsecsElapsed() - periodMs * 1'000'000LL;
    longestNs = std::max(longestNs, gapNs);
    sinceMark.restart();
    latestTurnNs = sinceReset.nsecsElapsed();
    if (!logPath.isEmpty() && gapNs > 20'000'000)
        logGap(gapNs);
}

void EventLoopGapWatch::logGap(qint64 gapNs) const
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Microseconds are padded to six digits: 12 s and 3456789 ns print as 12.003456.
    QFile log(logPath);
    if (log.open(QIODevice::Append | QIODevice::Text))
        log.write(QStringLiteral("gap %1 end %2.%3\n").arg(gapNs / 1e6, 0, 'f', 1).arg(now.tv_sec)
                .arg(now.tv_nsec / 1000, 6, 10, QChar('0')).toUtf8());
}
