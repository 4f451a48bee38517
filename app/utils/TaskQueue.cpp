/*
 * The queue's state lives in a shared block that the running coroutine co-owns, so a task can
 * outlast the queue object.
 */
#include "TaskQueue.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(taskQueueLog, "tambrix.tasks", QtInfoMsg)
}

TaskQueue::TaskQueue() : state(std::make_shared<State>()) {}

TaskQueue::~TaskQueue()
{
    // Read by runNext when a task ends later, so nothing more starts.
    state->alive = false;
    state->waiting.clear();
}

void TaskQueue::enqueue(Task task)
{
    state->waiting.push_back(std::move(task));
    runNext(state);
}

void TaskQueue::runNext(const std::shared_ptr<State>& state)
{
    if (!state->alive || state->running || state->waiting.empty())
        return;
    Task task = std::move(state->waiting.front());
    state->waiting.pop_front();
    // Set before the task starts, since the task may itself enqueue: the new one then waits
    // instead of overlapping.
    state->running = true;
    run(state, std::move(task)); // runs on by itself; the queue does not wait here
}

QCoro::Task<> TaskQueue::run(std::shared_ptr<State> state, Task task)
{
    try
    {
        co_await task();
    }
    catch (const std::exception& error)
    {
        qCWarning(taskQueueLog) << "A queued task failed:" << error.what();
    }
    catch (...)
    {
        qCWarning(taskQueueLog) << "A queued task failed";
    }
    state->running = false;
    runNext(state);
}
