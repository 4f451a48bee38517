#pragma once

#include <coroutine>
#include <deque>

// Lets asynchronous work run strictly one at a time, in order of arrival, on the main thread.
class AsyncSerialQueue
{
public:
    // Held while it is one's turn; releasing it (or destroying it) lets the next waiter run.
    class Turn
    {
    public:
        explicit Turn(AsyncSerialQueue* queue) : owner(queue) {}
        Turn(Turn&& other) noexcept : owner(other.owner) { other.owner = nullptr; }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        Turn& operator=(Turn&&) = delete;
        ~Turn() { release(); }
        void release()
        {
            if (owner != nullptr)
                owner->next();
            owner = nullptr;
        }
        // For a turn whose queue is gone: nothing is left to hand on to.
        void abandon() { owner = nullptr; }

    private:
        AsyncSerialQueue* owner;
    };

    struct Awaiter
    {
        AsyncSerialQueue* queue;
        bool await_ready() const noexcept
        {
            if (queue->busy)
                return false;
            queue->busy = true;
            return true;
        }
        void await_suspend(std::coroutine_handle<> waiter) { queue->waiting.push_back(waiter); }
        Turn await_resume() const noexcept { return Turn(queue); }
    };

    // co_await queue.wait() gives a Turn once every earlier one has been released.
    Awaiter wait() { return Awaiter { this }; }
    bool isBusy() const { return busy; }

private:
    void next();

    bool busy = false;
    std::deque<std::coroutine_handle<>> waiting;
};
