#pragma once

#include <QCoroTask>

// Marks the flag once the task completes; a coroutine's arguments live in its frame.
inline QCoro::Task<> markWhenDone(QCoro::Task<> task, bool* done)
{
    co_await std::move(task);
    *done = true;
}
