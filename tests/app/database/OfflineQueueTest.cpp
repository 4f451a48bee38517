/*
 * Drives the replay of queued requests from the stored rows through to a scripted sender, with no
 * network. Tests put rows into the queue, run one pass to its end on the event loop, then compare
 * what the sender recorded with what is left in failed_requests. A row leaves the queue when its
 * request succeeds or a newer one for the same address replaces it, and stays when sending fails.
 * The sender's script must be set before the pass starts, because the pass consumes it as it goes.
 */
#include "DatabaseFixture.h"

#include "services/api/services/SyncApiService.h"
#include "services/database/SyncDatabaseService.h"

#include <QCoro/QCoroTask>
#include <QCoro/QCoroTimer>
#include <QTimer>

#include <deque>
#include <functional>
#include <stdexcept>

namespace {

using Json = nlohmann::ordered_json;

// An empty body means the request was sent without one, which differs from a body holding JSON
// null.
struct SentRequest
{
    QString method;
    QString path;
    std::optional<Json> body;
};

// Answers each replayed request with the next scripted outcome (success when none is left), optionally after
// a turn of the event loop, and records what was sent.
class FakeSender : public FailedRequestSender
{
public:
    // The parameters are taken by value, so they live in the coroutine and survive its suspension.
    // The request is recorded before anything can fail, so requests that fail or throw are counted
    // in sent too.
    QCoro::Task<Outcome> send(QString method, QString path, std::optional<Json> body) override
    {
        sent.push_back({ method, path, body });
        // Runs while the request is under way: it is recorded but has no outcome yet. Tests use
        // this moment to change the queue in the middle of a pass.
        if (onSend)
            onSend();
        if (deferred)
        {
            // A zero timeout makes the coroutine suspend and come back through the event loop, as
            // a real reply would, so the caller's pass is left unfinished for a turn.
            QTimer timer;
            timer.setSingleShot(true);
            timer.start(0);
            co_await timer;
        }
        // Counts from 1, since the current request is already in sent: throwOn = 2 throws on the
        // second request. No scripted outcome is used up.
        if (throwOn && sent.size() == *throwOn)
            throw std::runtime_error("not an HTTP error");
        if (outcomes.empty())
            co_return Outcome::succeeded;
        const Outcome next = outcomes.front();
        outcomes.pop_front();
        co_return next;
    }

    std::vector<SentRequest> sent;
    std::deque<Outcome> outcomes;
    std::optional<size_t> throwOn;
    bool deferred = false;
    std::function<void()> onSend;
};

// Runs a task to its end on the event loop and rethrows what it threw.
void runToEnd(QCoro::Task<> task)
{
    // The coroutine below writes both locals by reference, so this function waits for done before
    // it returns.
    bool done = false;
    std::exception_ptr error;
    // The lambda is kept in a variable because its captures live in the lambda object, not in the
    // coroutine, and must still exist when the coroutine resumes.
    auto watch = [&](QCoro::Task<> inner) -> QCoro::Task<> {
        try
        {
            co_await inner;
        }
        catch (...)
        {
            // The exception is held here instead of escaping, so done is set in either case and
            // the wait below ends.
            error = std::current_exception();
        }
        done = true;
    };
    auto watching = watch(std::move(task));
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return done; }));
    // Rethrown outside the coroutine, so that EXPECT_THROW around sync() can see it.
    if (error)
        std::rethrow_exception(error);
}

} // namespace

class OfflineQueueTest : public DatabaseFixture
{
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        open();
    }

    // Every choice goes to the same address and method, so a later call replaces the row of an
    // earlier one.
    void queueKitChoice(int kit)
    {
        SyncDatabaseService::insertError("/users/drumkit", "PUT", Json { { "drumKitId", kit } },
                                         FailedRequestType::updateUserDrumKit);
    }
    // A settings save of one kit: each kit has its own address, so these never supersede each other.
    void queueKitSettings(int kit)
    {
        SyncDatabaseService::insertError("/drumkits/" + QString::number(kit) + "/settings?applyToAll=false", "PUT",
                                         Json { { "drumKitId", kit } }, FailedRequestType::updateDrumKit);
    }

    void sync() { runToEnd(service.syncFailedRequests()); }

    // Declared ahead of the service, which is built from it: members are constructed in this order
    // and destroyed in reverse.
    FakeSender sender;
    SyncApiService service { sender };
};

TEST_F(OfflineQueueTest, StoredRowCarriesPathMethodBodyAndType)
{
    SyncDatabaseService::insertError("/drumkits/3/settings?applyToAll=true", "PUT", std::nullopt,
                                     FailedRequestType::updateDrumKit);
    const auto queued = SyncDatabaseService::getErrors();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].url, "/drumkits/3/settings?applyToAll=true");
    // A missing body is stored as the JSON text null, which the replay turns back into no body.
    EXPECT_EQ(queued[0].body, "null");
    EXPECT_EQ(queued[0].type, 1);
}

TEST_F(OfflineQueueTest, ReplaysInOrderAndDeletesWhatSucceeded)
{
    queueKitSettings(2);
    queueKitSettings(5);
    SyncDatabaseService::insertError("/drumkits/3/settings?applyToAll=true", "PUT", std::nullopt,
                                     FailedRequestType::updateDrumKit);
    sync();
    ASSERT_EQ(sender.sent.size(), 3u);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(sender.sent[0].body, (Json { { "drumKitId", 2 } }));
    EXPECT_EQ(sender.sent[1].body, (Json { { "drumKitId", 5 } }));
    EXPECT_EQ(sender.sent[2].path, "/drumkits/3/settings?applyToAll=true"); // the query is kept
    EXPECT_FALSE(sender.sent[2].body);                                      // stored null: no body
    EXPECT_EQ(sender.sent[0].method, "PUT");
    EXPECT_TRUE(SyncDatabaseService::getErrors().empty());
}

TEST_F(OfflineQueueTest, KeepsWhatFailedAndGoesOn)
{
    queueKitSettings(2);
    queueKitSettings(5);
    // Kit 2 takes the first outcome and fails, kit 5 takes the second and succeeds. The pass goes
    // on after the failure, and only the row of kit 2 is left.
    sender.outcomes = { FailedRequestSender::Outcome::failed, FailedRequestSender::Outcome::succeeded };
    sync();
    EXPECT_EQ(sender.sent.size(), 2u);
    const auto left = SyncDatabaseService::getErrors();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].body, R"({"drumKitId":2})");
}

TEST_F(OfflineQueueTest, AnotherErrorEndsThePassAndKeepsWhatWasNotSent)
{
    queueKitSettings(1);
    queueKitSettings(2);
    queueKitSettings(3);
    // An exception, unlike a failed outcome, ends the pass: kit 1 is sent, kit 2 throws and kit 3
    // is not tried.
    sender.throwOn = 2;
    EXPECT_THROW(sync(), std::runtime_error);
    EXPECT_EQ(sender.sent.size(), 2u);
    // The first went through and is gone; the one that threw and the one never sent stay.
    const auto left = SyncDatabaseService::getErrors();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].body, R"({"drumKitId":2})");
    // The running mark has to be cleared on this path too, otherwise later calls would return at
    // once and the queue would no longer be replayed.
    EXPECT_FALSE(service.isReplaying());
}

TEST_F(OfflineQueueTest, EmptyQueueSendsNothing)
{
    sync();
    EXPECT_TRUE(sender.sent.empty());
}

TEST_F(OfflineQueueTest, QueueOf150IsEmptiedByOnePass)
{
    // Each number gives a different address, so none of the 150 rows replaces another.
    for (int i = 0; i < 150; ++i)
        queueKitSettings(i);
    sync();
    EXPECT_EQ(sender.sent.size(), 150u);
    EXPECT_EQ(rows("failed_requests"), 0);
}

TEST_F(OfflineQueueTest, OnlyServerPathsAreReplayedAndBadBodiesAreKept)
{
    // Written with SQL to get rows of a chosen shape. The first two name another host, the third
    // has a body that does not parse, and the fourth has an SQL NULL body, which counts as no
    // body. Only the fourth is sent, leaving 4 - 1 = 3 rows.
    db().exec("INSERT INTO failed_requests (url, method, body, type) VALUES "
              "('https://elsewhere.example/steal', 'PUT', 'null', 0), "
              "('//elsewhere.example/steal', 'PUT', 'null', 0), "
              "('/drumkits/1/settings', 'PUT', '{broken', 1), "
              "('/users/drumkit', 'PUT', NULL, 0)");
    sync();
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_FALSE(sender.sent[0].body);
    EXPECT_EQ(SyncDatabaseService::getErrors().size(), 3u);
}

TEST_F(OfflineQueueTest, ASecondEventDuringAPassRunsOneMorePassInsteadOfSendingTwice)
{
    queueKitSettings(1);
    queueKitSettings(2);
    // Keeps the first pass suspended in its request across a turn of the event loop.
    sender.deferred = true;
    bool secondStarted = false;
    sender.onSend = [&] {
        // The callback runs for each request sent; the flag limits the extra entry and the second
        // call to the first one.
        if (!secondStarted)
        {
            secondStarted = true;
            queueKitSettings(3); // failed while the first pass runs
            runToEnd(service.syncFailedRequests()); // returns at once: a pass is running
        }
    };
    sync();
    // Kits 1 and 2 once each, then kit 3 from the follow-up pass. A second pass running beside the
    // first would have sent some twice.
    ASSERT_EQ(sender.sent.size(), 3u);
    EXPECT_EQ(sender.sent[2].body, (Json { { "drumKitId", 3 } }));
    EXPECT_TRUE(SyncDatabaseService::getErrors().empty());
}

TEST_F(OfflineQueueTest, SignOutEmptiesTheQueueAndStopsAPassRunning)
{
    queueKitSettings(1);
    queueKitSettings(2);
    // Empties the table during the first request, so the pass must check that an entry is still
    // stored before sending it.
    sender.onSend = [] { SyncDatabaseService::clearQueue(); };
    sync();
    EXPECT_EQ(sender.sent.size(), 1u); // the second entry went with the sign-out
    EXPECT_EQ(rows("failed_requests"), 0);
}

TEST_F(OfflineQueueTest, ANewerValueForTheSameAddressSupersedesTheQueuedOne)
{
    // Each case queues or sends kit choices in order; only what the user chose last may reach the server.
    struct Case
    {
        const char* name;
        std::function<void()> steps;
        std::vector<int> replayed; // kit ids the pass sends
    };
    // In the last case choice 3 is replaced by 5, and the new row goes to the end, behind the
    // settings of kit 4. Hence 4, 5 and not 5, 4.
    const Case cases[] = {
        { "two choices offline: the newer one only", [this] { queueKitChoice(3); queueKitChoice(7); }, { 7 } },
        { "a newer choice went through: the queued one is dropped",
            [this] {
                queueKitChoice(3);
                SyncDatabaseService::removeSuperseded("/users/drumkit", "PUT"); // what a sent choice does
            },
            {} },
        { "rows of an earlier version for one address: the newest one only",
            [this] {
                // SQL is needed here because insertError would have removed the first row when
                // adding the second.
                db().exec("INSERT INTO failed_requests (url, method, body, type) VALUES "
                            "('/users/drumkit', 'PUT', '{\"drumKitId\":3}', 0), ('/users/drumkit', 'PUT', '{\"drumKitId\":8}', 0)");
            },
            { 8 } },
        { "another kit's settings are kept beside the choice",
            [this] { queueKitChoice(3); queueKitSettings(4); queueKitChoice(5); }, { 4, 5 } },
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // The cases share one database and one sender, so both are emptied before each.
        SyncDatabaseService::clearQueue();
        sender.sent.clear();
        test.steps();
        sync();
        std::vector<int> replayed;
        for (const SentRequest& sent : sender.sent)
            replayed.push_back(sent.body->at("drumKitId").get<int>());
        EXPECT_EQ(replayed, test.replayed);
        // Superseded rows must be deleted, not merely skipped, or a later pass would find them.
        EXPECT_EQ(rows("failed_requests"), 0);
    }
}

TEST_F(OfflineQueueTest, APassCutShortDoesNotSendWhatItSentAgain)
{
    // The process ends while the third request is under way: the next start's pass begins there.
    for (int kit = 1; kit <= 4; ++kit)
        queueKitSettings(kit);
    sender.throwOn = 3; // stands in for the pass never coming back
    EXPECT_THROW(sync(), std::runtime_error);
    // Also restarts the count that throwOn is compared with.
    sender.sent.clear();
    sender.throwOn.reset();
    sync();
    // Kits 1 and 2 are absent because each row is deleted as soon as its request succeeds, not at
    // the end of the pass. Kit 3 is sent again, as its outcome was never learned.
    ASSERT_EQ(sender.sent.size(), 2u);
    EXPECT_EQ(sender.sent[0].body, (Json { { "drumKitId", 3 } }));
    EXPECT_EQ(sender.sent[1].body, (Json { { "drumKitId", 4 } }));
}

// A path has to begin with a single slash. Two slashes introduce a host name in a URL, and many
// URL parsers read a backslash as a slash, so both forms could lead to another server.
TEST(SyncApiServicePaths, RelativeServerPathsOnly)
{
    EXPECT_TRUE(SyncApiService::isRelativePath("/users/drumkit"));
    EXPECT_TRUE(SyncApiService::isRelativePath("/drumkits/3/settings?applyToAll=true"));
    EXPECT_FALSE(SyncApiService::isRelativePath("users/drumkit"));
    EXPECT_FALSE(SyncApiService::isRelativePath("//host/x"));
    EXPECT_FALSE(SyncApiService::isRelativePath("http://host/x"));
    EXPECT_FALSE(SyncApiService::isRelativePath("/\\host"));
    EXPECT_FALSE(SyncApiService::isRelativePath(""));
}
