#include "RecordingUserSession.h"

#include "EventLoopWait.h"

#include <QCoroTimer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Answers whether a state is held only on a later turn of the event loop, as the token store does when it
// has to ask the keyring.
class SlowStoreSession : public RecordingUserSession
{
public:
    explicit SlowStoreSession(bool held) : held(held) {}

    QCoro::Task<bool> holdsUserState() override
    {
        co_await nextTurn();
        co_return held;
    }
    QCoro::Task<> clearUserState() override
    {
        co_await nextTurn();
        calls << "clearUserState";
    }

private:
    static QCoro::Task<> nextTurn()
    {
        QTimer timer;
        timer.setSingleShot(true);
        timer.start(0);
        co_await timer;
    }

    bool held;
};

QCoro::Task<> clearAndMark(UserSession& session, bool& finished)
{
    co_await session.clearHeldUserState();
    finished = true;
}

TEST(HeldUserStateTest, AStoreThatAnswersLaterStillDecidesWhetherTheStateIsCleared)
{
    for (const bool held : { true, false })
    {
        SCOPED_TRACE(held ? "a state is held" : "nothing is held");
        SlowStoreSession session(held);
        bool finished = false;
        clearAndMark(session, finished);
        ASSERT_TRUE(tambrix::test::runMainLoopUntil([&] { return finished; }));
        EXPECT_EQ(session.calls, held ? QStringList { "clearUserState" } : QStringList {});
    }
}

} // namespace
