#pragma once

#include "utils/Scheduler.h"

#include <QMetaObject>
#include <QObject>

#include <chrono>
#include <coroutine>

// Listens for the model's first change notification from its construction on; `co_await notification.wait()`
// resumes at it (true) or once the limit has passed without one (false). Either way the listener is removed before the
// coroutine goes on, so a late notification reaches nobody.
class SongNotification
{
public:
    template <class Model>
    SongNotification(Model& model, Scheduler& scheduler, std::chrono::milliseconds limit)
        : scheduler(scheduler), limit(limit)
    {
        connection = QObject::connect(&model, &Model::changed, [this] { finish(true); });
        context = &model;
    }
    ~SongNotification()
    {
        QObject::disconnect(connection);
        if (timer != 0)
            scheduler.cancel(timer);
    }
    SongNotification(const SongNotification&) = delete;
    SongNotification& operator=(const SongNotification&) = delete;

    struct Awaiter
    {
        SongNotification* notification;

        bool await_ready() const noexcept { return notification->done; }
        void await_suspend(std::coroutine_handle<> handle) const { notification->suspend(handle); }
        bool await_resume() const noexcept { return notification->arrived; }
    };

    Awaiter wait() { return Awaiter { this }; }

private:
    void suspend(std::coroutine_handle<> handle)
    {
        waiter = handle;
        timer = scheduler.schedule(limit, context, [this] {
            timer = 0;
            finish(false);
        });
    }
    void finish(bool notified)
    {
        if (done)
            return;
        done = true;
        arrived = notified;
        QObject::disconnect(connection);
        if (timer != 0)
        {
            scheduler.cancel(timer);
            timer = 0;
        }
        if (waiter)
            std::exchange(waiter, nullptr).resume();
    }

    Scheduler& scheduler;
    std::chrono::milliseconds limit;
    QObject* context = nullptr;
    QMetaObject::Connection connection;
    std::coroutine_handle<> waiter;
    Scheduler::Id timer = 0;
    bool done = false;
    bool arrived = false;
};
