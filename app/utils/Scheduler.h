#pragma once

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <map>

// One-shot delayed work on the main thread, injectable so tests step time instead of sleeping.
class Scheduler
{
public:
    using Task = std::function<void()>;
    using Id = quint64;

    virtual ~Scheduler() = default;

    // Runs the task once after the delay. When a context is given and it is destroyed first, the task is
    // dropped. The id cancels the task.
    virtual Id schedule(std::chrono::milliseconds delay, QObject* context, Task task) = 0;
    virtual void cancel(Id id) = 0;

    // The process's scheduler: the real one unless a test put its own in place.
    static Scheduler& shared();
    static void setShared(Scheduler* scheduler); // nullptr restores the real one
};

class QtScheduler : public Scheduler
{
public:
    ~QtScheduler() override;
    Id schedule(std::chrono::milliseconds delay, QObject* context, Task task) override;
    void cancel(Id id) override;
    // Drops every task still waiting, with what it holds.
    void dropPending();

private:
    std::map<Id, QPointer<QObject>> timers;
    Id nextId = 1;
};

// Runs nothing until advanced; then runs every task that has come due, in order of due time.
class ManualScheduler : public Scheduler
{
public:
    Id schedule(std::chrono::milliseconds delay, QObject* context, Task task) override;
    void cancel(Id id) override;

    void advance(std::chrono::milliseconds by);
    std::chrono::milliseconds now() const { return current; }
    size_t pendingCount() const { return tasks.size(); }

private:
    struct Pending
    {
        std::chrono::milliseconds due;
        QPointer<QObject> context;
        bool hasContext;
        Task task;
    };

    std::map<Id, Pending> tasks;
    std::chrono::milliseconds current { 0 };
    Id nextId = 1;
};
