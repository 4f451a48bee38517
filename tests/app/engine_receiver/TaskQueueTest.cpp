/*
 * Checks that the queue runs asynchronous tasks one at a time, goes on after failures and can be
 * destroyed while a task runs. Tasks stop at gates, so each test decides when one ends, then runs
 * the event loop until the queue has caught up.
 */
#include "AppTestSupport.h"
#include "RecordingTargets.h"
#include "utils/TaskQueue.h"

#include <gtest/gtest.h>

namespace {

// The gate and record are references and must outlive the task; the name is a copy, so it survives
// the wait.
QCoro::Task<> heldTask(Gate& gate, QStringList& record, QString name)
{
    record << name + " started";
    co_await qCoro(&gate, &Gate::opened);
    record << name + " done";
}

} // namespace

TEST(TaskQueueTest, TasksRunOneAtATimeInArrivalOrder)
{
    TaskQueue queue;
    Gate first;
    Gate second;
    QStringList record;
    queue.enqueue([&] { return heldTask(first, record, "first"); });
    queue.enqueue([&] { return heldTask(second, record, "second"); });
    EXPECT_EQ(record, QStringList({ "first started" }));
    EXPECT_TRUE(queue.running());
    EXPECT_EQ(queue.waiting(), 1u);

    first.open();
    // Three entries mean that the first task ended and the second began.
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return record.size() == 3; }));
    EXPECT_EQ(record, QStringList({ "first started", "first done", "second started" }));
    second.open();
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return !queue.running(); }));
    EXPECT_EQ(queue.waiting(), 0u);
}

TEST(TaskQueueTest, ATaskThatFailsAtOnceOrLaterStillStartsTheNext)
{
    TaskQueue queue;
    Gate gate;
    QStringList record;
    // Not a coroutine, so it throws before any task exists; the next one fails after a wait.
    queue.enqueue([]() -> QCoro::Task<> { throw std::runtime_error("before it returns a task"); });
    queue.enqueue([&gate]() -> QCoro::Task<> {
        co_await qCoro(&gate, &Gate::opened);
        throw std::runtime_error("after a wait");
    });
    queue.enqueue([&record]() -> QCoro::Task<> {
        record << "third";
        co_return;
    });
    // The second task still waits at the gate, so the third may not have started.
    EXPECT_TRUE(record.isEmpty());
    gate.open();
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return !queue.running(); }));
    EXPECT_EQ(record, QStringList({ "third" }));
}

TEST(TaskQueueTest, ATaskStillRunningWhenTheQueueGoesAwayFinishesAlone)
{
    Gate gate;
    QStringList record;
    {
        // Declared after the gate and record, which the running task still uses once the queue is
        // gone.
        TaskQueue queue;
        queue.enqueue([&] { return heldTask(gate, record, "kept"); });
        queue.enqueue([&] { return heldTask(gate, record, "dropped"); });
    }
    gate.open();
    // The condition is never true, so the loop runs its full time and a dropped task would have
    // the chance to show up.
    tambrix::test::runEventLoopUntil([] { return false; }, 50);
    EXPECT_EQ(record, QStringList({ "kept started", "kept done" }));
}
