/*
 * Awaits a Tween's finished signal in a coroutine and checks the result when the signal comes,
 * when the tween is deleted during the wait, and when the pointer is null from the start.
 */
#include "utils/SignalOrGone.h"
#include "widgets/animation/Tween.h"

#include "EventLoopWait.h"

#include <QCoroTask>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// The outcome is written through a reference after the coroutine resumes, so the caller's optional
// must outlive the wait.
QCoro::Task<> awaitFinish(Tween* tween, std::optional<bool>& outcome)
{
    SignalOrGone finished(tween, &Tween::finished);
    const bool came = co_await finished.wait();
    outcome = came;
}

TEST(SignalOrGoneTest, TheWaitEndsWithTheSignalOrWithTheSendersEnd)
{
    enum class Ending
    {
        signalled,
        destroyed,
        goneBefore,
    };
    struct Case
    {
        Ending ending;
        bool came;
    };
    for (const Case c : { Case { Ending::signalled, true }, Case { Ending::destroyed, false },
                          Case { Ending::goneBefore, false } })
    {
        SCOPED_TRACE(int(c.ending));
        auto tween = std::make_unique<Tween>(100);
        std::optional<bool> outcome;
        if (c.ending == Ending::goneBefore)
            tween.reset();
        // A QCoro task starts at once, so the body is already suspended in its wait when the
        // signal or deletion below happens.
        awaitFinish(tween.get(), outcome);
        if (c.ending == Ending::signalled)
            emit tween->finished();
        else if (c.ending == Ending::destroyed)
            tween.reset();
        ASSERT_TRUE(tambrix::test::runMainLoopUntil([&] { return outcome.has_value(); }))
            << "a waiting coroutine is never left behind";
        EXPECT_EQ(*outcome, c.came);
    }
}

} // namespace
