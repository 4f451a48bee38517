#include "Scheduler.h"

#include "utils/WorkerPool.h"

#include <QTimer>

#include <utility>

namespace {
Scheduler* replacement = nullptr;
}

Scheduler& Scheduler::shared()
{
    static QtScheduler real;
    // A task still waiting at the quit may hold an object whose destructor hands work to the worker pool (a
    // video player's shutdown). Dropped as the application object goes, while the pool still stands, and
    // waited for there; left to the process's end, it met the pool already destroyed.
    static const bool dropping = [] {
        finishBeforeTheApplicationEnds([] {
            real.dropPending();
            workerPool().waitForDone();
        });
        return true;
    }();
    static_cast<void>(dropping);
    return replacement != nullptr ? *replacement : real;
}

void Scheduler::setShared(Scheduler* scheduler) { replacement = scheduler; }

QtScheduler::~QtScheduler() { dropPending(); }

void QtScheduler::dropPending()
{
    // Taken out first: a task's captures may schedule or cancel while they are destroyed.
    const std::map<Id, QPointer<QObject>> pending = std::exchange(timers, {});
    for (const auto& [id, timer] : pending)
        delete timer.data();
}

Scheduler::Id QtScheduler::schedule(std::chrono::milliseconds delay, QObject* context, Task task)
{
    const Id id = nextId++;
    auto* timer = new QTimer;
    timer->setSingleShot(true);
    timer->setInterval(delay);
    QObject::connect(timer, &QTimer::timeout, context != nullptr ? context : timer,
                     [this, id, timer, task = std::move(task)] {
                         timers.erase(id);
                         timer->deleteLater();
                         task();
                     });
    if (context != nullptr)
        QObject::connect(context, &QObject::destroyed, timer, [this, id, timer] {
            timers.erase(id);
            timer->deleteLater();
        });
    timers[id] = timer;
    timer->start();
    return id;
}

void QtScheduler::cancel(Id id)
{
    const auto it = timers.find(id);
    if (it == timers.end())
        return;
    if (auto* timer = qobject_cast<QTimer*>(it->second.data()))
    {
        timer->stop();
        timer->deleteLater();
    }
    timers.erase(it);
}

Scheduler::Id ManualScheduler::schedule(std::chrono::milliseconds delay, QObject* context, Task task)
{
    const Id id = nextId++;
    tasks[id] = { current + delay, context, context != nullptr, std::move(task) };
    return id;
}

void ManualScheduler::cancel(Id id) { tasks.erase(id); }

void ManualScheduler::advance(std::chrono::milliseconds by)
{
    const auto target = current + by;
    for (;;)
    {
        // The earliest due task (ties in scheduling order); tasks may schedule further tasks.
        auto next = tasks.end();
        for (auto it = tasks.begin(); it != tasks.end(); ++it)
            if (it->second.due <= target && (next == tasks.end() || it->second.due < next->second.due))
                next = it;
        if (next == tasks.end())
            break;
        Pending pending = std::move(next->second);
        tasks.erase(next);
        current = pending.due;
        if (pending.hasContext && pending.context.isNull())
            continue;
        pending.task();
    }
    current = target;
}
