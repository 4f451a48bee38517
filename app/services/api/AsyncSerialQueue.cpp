#include "AsyncSerialQueue.h"

#include <QCoreApplication>
#include <QTimer>

void AsyncSerialQueue::next()
{
    if (waiting.empty())
    {
        busy = false;
        return;
    }
    // The turn passes on directly (busy stays set); the waiter resumes from the event loop, not from
    // inside the releasing coroutine.
    const std::coroutine_handle<> waiter = waiting.front();
    waiting.pop_front();
    QTimer::singleShot(0, QCoreApplication::instance(), [waiter] { waiter.resume(); });
}
