#include "EventLoopGapWatch.h"

#include <QTimer>

#include <algorithm>

EventLoopGapWatch::EventLoopGapWatch(QObject* parent) : QObject(parent), timer(new QTimer(this))
{
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(periodMs);
    connect(timer, &QTimer::timeout, this, &EventLoopGapWatch::mark);
    sinceMark.start();
    timer->start();
}

double EventLoopGapWatch::longestGapMs() const
{
    // A gap still going on (the request is answered inside the turn that ends it) counts as well.
    const qint64 open = sinceMark.nsecsElapsed() - periodMs * 1'000'000LL;
    return double(std::max(longestNs, open)) / 1e6;
}

void EventLoopGapWatch::reset()
{
    longestNs = 0;
    sinceMark.restart();
}

void EventLoopGapWatch::mark()
{
    longestNs = std::max(longestNs, sinceMark.nsecsElapsed() - periodMs * 1'000'000LL);
    sinceMark.restart();
}
