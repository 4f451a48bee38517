#pragma once

#include <QCoroTask>

#include <deque>
#include <functional>
#include <memory>

// Runs asynchronous tasks one at a time, in the order they were enqueued. A task is a function that starts
// some work and returns its completion; the next task starts when the one before it has completed, with or
// without an error. A task still running when the queue goes away finishes on its own and starts nothing.
class TaskQueue
{
public:
    using Task = std::function<QCoro::Task<>()>;

    TaskQueue();
    ~TaskQueue();
    TaskQueue(const TaskQueue&) = delete;
    TaskQueue& operator=(const TaskQueue&) = delete;

    // Appends the task and starts it at once when nothing is running.
    void enqueue(Task task);

    bool running() const { return state->running; }
    size_t waiting() const { return state->waiting.size(); }

private:
    struct State
    {
        std::deque<Task> waiting;
        bool running = false;
        bool alive = true;
    };

    static void runNext(const std::shared_ptr<State>& state);
    static QCoro::Task<> run(std::shared_ptr<State> state, Task task);

    std::shared_ptr<State> state;
};
