/*
 * Turns the Qt event loop by hand, the timed waits pairing short bursts of events with a 200 µs
 * sleep so that they do not spin a core.
 */
#include "EventLoopWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace tambrix::test {

bool runMainLoopUntil(const std::function<bool()>& predicate, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!predicate())
    {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
    }
    return true;
}

void runMainLoopFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
    }
}

void deliverPostedWork()
{
    // A few rounds: delivering a message posts its reply, whose coroutine may post again.
    for (int round = 0; round < 8; ++round)
    {
        QCoreApplication::sendPostedEvents();
        // A plain flush holds back a deleteLater issued at this same loop level, so deferred
        // deletes are asked for by type.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace tambrix::test
