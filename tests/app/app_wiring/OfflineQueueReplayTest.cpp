// The offline queue replays at start and at every connectivity change, on the authenticated client.
#include "WiringFixture.h"

#include "models/requests/DrumKitUserUpdateRequest.h"
#include "models/responses/ErrorResponse.h"
#include "services/api/services/UserApiService.h"
#include "services/database/SyncDatabaseService.h"
#include "services/session/OfflineQueueReplay.h"

namespace {

using Json = nlohmann::ordered_json;

// A missing header gives an empty string. The check is needed because reading an absent key of a
// constant JSON object with the index operator is undefined behaviour.
std::string header(const Json& entry, const char* name)
{
    return entry["headers"].contains(name) ? entry["headers"][name].get<std::string>() : std::string();
}

} // namespace

class OfflineQueueReplayTest : public WiringFixture
{
protected:
    // Makes each choice fail on a dropped connection so that it is queued, then restores the
    // connection and empties the journal. Later choices replace earlier ones: kits 5 and 3 leave
    // one entry, for kit 3. Restoring the connection starts no replay by itself, so the test
    // decides when it happens.
    void chooseKitsOffline(const std::vector<qint64>& kitIds)
    {
        dropConnections("/users/self/drumkit");
        for (const qint64 id : kitIds)
            EXPECT_THROW(run(UserApiService::updateUserDrumKit(wiring->session(), DrumKitUserUpdateRequest { id })), ErrorResponse);
        server->clearFaults();
        server->clearJournal();
    }
    // Counts attempts, not successes: a request whose connection was dropped is in the list too.
    std::vector<Json> replayedKitChoices() { return server->requestsTo("PUT", "/users/self/drumkit"); }

    // A new start of the application over the same database and tokens, not yet started; its retries are
    // timed by the process or by the given scheduler.
    void rewire(Scheduler* retryTiming = nullptr)
    {
        // The old wiring is destroyed before the next one is built, so two of them never work on
        // the same database and the one ApiClient instance.
        wiring.reset();
        DataLayerWiring::Options options;
        options.session.userModel = userModel.get();
        options.session.settings = settings.get();
        options.session.clock = &clock;
        options.session.loadKit = [](const QString&, const QString&) {};
        auto monitor = std::make_unique<ConnectivityMonitor>();
        // The plain pointer is taken before the options take ownership. It lets a test report a
        // connectivity change and is good as long as the new wiring lives.
        connectivity = monitor.get();
        options.connectivity = std::move(monitor);
        options.retries = retryTiming;
        wiring = std::make_unique<DataLayerWiring>(std::move(options));
    }
    void rewireWithStepwiseRetries()
    {
        rewire(&retries);
        // The start runs a replay pass of its own. Waiting for its end keeps it from being
        // mistaken for one of the retries the test steps through.
        waitForReplay([this] { wiring->start(); });
    }

    // Time moves here only when a test advances it, so the backoff is checked without real
    // waiting.
    ManualScheduler retries;
};

TEST_F(OfflineQueueReplayTest, AConnectivityChangeReplaysTheLastChoiceWithTheTokenAndEmptiesTheQueue)
{
    signInThroughTheApplication();
    // Two choices while offline: the server only needs the one the user made last.
    chooseKitsOffline({ 5, 3 });
    ASSERT_EQ(queuedRequests(), 1);

    waitForReplay([this] { connectivity->report(); });

    const auto replayed = replayedKitChoices();
    ASSERT_EQ(replayed.size(), 1u);
    // The extra parentheses keep the comma between the braces from being read as a separator of
    // macro arguments.
    EXPECT_EQ(Json::parse(replayed[0]["body"].get<std::string>()), (Json { { "id", 3 } }));
    const std::optional<Tokens> tokens = run(ApiClient::instance().tokens().read());
    // The token is sent bare, with no scheme word in front, in a header named Authentication.
    EXPECT_EQ(header(replayed[0], "Authentication"), tokens->accessToken.toStdString());
    EXPECT_EQ(queuedRequests(), 0);
}

TEST_F(OfflineQueueReplayTest, AChoiceSentAfterAQueuedOneIsNotOverwrittenByTheReplay)
{
    // Rock fails offline, then Metal goes through: the next start must not send Rock after Metal.
    signInThroughTheApplication();
    chooseKitsOffline({ 3 });
    ASSERT_EQ(queuedRequests(), 1);
    run(UserApiService::updateUserDrumKit(wiring->session(), DrumKitUserUpdateRequest { 5 }));
    // The successful choice removes the older one from the queue at once, before any replay is
    // started.
    EXPECT_EQ(queuedRequests(), 0);
    server->clearJournal();

    waitForReplay([this] { connectivity->report(); });
    EXPECT_TRUE(replayedKitChoices().empty());
    EXPECT_EQ(run(UserApiService::getUser(wiring->session()))["selected_drum_kit_id"], 5) << "the server holds Metal";
}

TEST_F(OfflineQueueReplayTest, ARequestTheServerRefusesStaysForTheNextChange)
{
    signInThroughTheApplication();
    chooseKitsOffline({ 5 });
    // A second entry for another path is queued behind the kit choice. It must go through although
    // the one before it fails, so a failure does not end the pass.
    SyncDatabaseService::insertError("/drumkits/3/settings?applyToAll=false", "PUT", Json { { "id", 3 } }, FailedRequestType::updateDrumKit);
    // The fault answers one request only. The first pass therefore leaves kit 5 queued, and the
    // second pass can send it.
    server->armFault({ { "path", "/users/self/drumkit" }, { "method", "PUT" }, { "status", 500 }, { "times", 1 } });

    waitForReplay([this] { connectivity->report(); });
    ASSERT_EQ(replayedKitChoices().size(), 1u);
    const std::vector<FailedRequest> left = SyncDatabaseService::getErrors();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(Json::parse(left[0].body->toStdString()), (Json { { "id", 5 } }));

    waitForReplay([this] { connectivity->report(); });
    EXPECT_EQ(queuedRequests(), 0);
}

TEST_F(OfflineQueueReplayTest, StillNoNetworkKeepsEveryRequest)
{
    signInThroughTheApplication();
    chooseKitsOffline({ 5 });
    // The helper above restored the connection, so it has to be cut again for the replay to fail.
    dropConnections("/users/self/drumkit");

    waitForReplay([this] { connectivity->report(); });
    EXPECT_EQ(queuedRequests(), 1);
}

TEST_F(OfflineQueueReplayTest, TheStartReplaysWhatAnEarlierRunLeftQueued)
{
    signInThroughTheApplication();
    chooseKitsOffline({ 5 });
    // The queue and the tokens are kept in storage, not in the wiring, so they outlast the
    // exchange.
    rewire();

    waitForReplay([this] { wiring->start(); });
    EXPECT_EQ(replayedKitChoices().size(), 1u);
    EXPECT_EQ(queuedRequests(), 0);
}

TEST_F(OfflineQueueReplayTest, AnEmptyQueueSendsNothing)
{
    signInThroughTheApplication();
    server->clearJournal();
    // The pass ends even with nothing to send, otherwise this wait would not be met.
    waitForReplay([this] { connectivity->report(); });
    EXPECT_TRUE(server->journal().empty());
}

TEST_F(OfflineQueueReplayTest, AKitChoiceTheServerFailsIsQueuedAndOneItRefusesIsNot)
{
    signInThroughTheApplication();
    server->armFault({ { "path", "/users/self/drumkit" }, { "status", 500 }, { "code", "internal-error" }, { "times", 1 } });
    // The caller is told of the failure although the choice is queued; queueing does not turn the
    // error into a success.
    EXPECT_THROW(run(UserApiService::updateUserDrumKit(wiring->session(), DrumKitUserUpdateRequest { 5 })), ErrorResponse);
    ASSERT_EQ(queuedRequests(), 1) << "a server fault passes like a missing network";
    EXPECT_EQ(Json::parse(SyncDatabaseService::getErrors()[0].body->toStdString()), (Json { { "id", 5 } }));

    // A refusal would only be refused again.
    server->armFault({ { "path", "/users/self/drumkit" }, { "status", 400 }, { "code", "id-invalid" }, { "times", 1 } });
    EXPECT_THROW(run(UserApiService::updateUserDrumKit(wiring->session(), DrumKitUserUpdateRequest { 3 })), ErrorResponse);
    EXPECT_EQ(queuedRequests(), 1);
}

TEST_F(OfflineQueueReplayTest, AQueuedRequestIsTriedAgainOnAGrowingBackoffWithoutANetworkChange)
{
    // The rewiring comes first so that the failure below is queued under the wiring that takes its
    // time from the test's scheduler.
    rewireWithStepwiseRetries();
    signInThroughTheApplication();
    dropConnections("/users/self/drumkit");
    EXPECT_THROW(run(UserApiService::updateUserDrumKit(wiring->session(), DrumKitUserUpdateRequest { 5 })), ErrorResponse);
    ASSERT_EQ(queuedRequests(), 1);
    // Queueing the failed choice is enough to plan a retry; no connectivity report was made.
    ASSERT_TRUE(wiring->offlineQueue().retryScheduled());
    server->clearJournal();

    // Still no server: the first retry fails and the next one waits twice as long.
    waitForReplay([this] { retries.advance(OfflineQueueReplay::firstRetryDelay); });
    EXPECT_EQ(replayedKitChoices().size(), 1u);
    EXPECT_EQ(queuedRequests(), 1);
    server->clearFaults();
    // After one failure the wait is twice the first delay, so this advance covers only half of it.
    // The retries thus come at one and at three first delays after the choice was queued.
    retries.advance(OfflineQueueReplay::firstRetryDelay);
    QCoreApplication::processEvents();
    EXPECT_EQ(replayedKitChoices().size(), 1u) << "retried before the doubled wait";

    // Completes the doubled wait. The connection works again by now, so the second attempt empties
    // the queue.
    waitForReplay([this] { retries.advance(OfflineQueueReplay::firstRetryDelay); });
    EXPECT_EQ(replayedKitChoices().size(), 2u);
    EXPECT_EQ(queuedRequests(), 0);
    EXPECT_FALSE(wiring->offlineQueue().retryScheduled()) << "an empty queue waits for nothing";
}

TEST_F(OfflineQueueReplayTest, AnyAnswerOfTheServerSendsWhatWaits)
{
    rewireWithStepwiseRetries();
    signInThroughTheApplication();
    // Queued by an upload the server refused earlier: nothing is due to retry it.
    SyncDatabaseService::insertError("/users/self/drumkit", "PUT", Json { { "id", 5 } }, FailedRequestType::updateUserDrumKit);
    ASSERT_FALSE(wiring->offlineQueue().retryScheduled());
    // The start has already run a pass, and an answer starts another only after this spacing.
    // Without the advance the fetch below would send nothing from the queue.
    retries.advance(OfflineQueueReplay::answerPassSpacing);
    server->clearJournal();

    // The fetch has nothing to do with kits; its answer alone shows that the server can be reached
    // and starts the pass.
    waitForReplay([this] { run(UserApiService::fetchUser()); });
    EXPECT_EQ(replayedKitChoices().size(), 1u);
    EXPECT_EQ(queuedRequests(), 0);

    // An answer right after a pass starts none: a request the server keeps refusing is not sent after
    // every page's request.
    SyncDatabaseService::insertError("/users/self/drumkit", "PUT", Json { { "id", 3 } }, FailedRequestType::updateUserDrumKit);
    server->clearJournal();
    // The scheduler has not moved since the last pass, so this answer falls inside the spacing and
    // kit 3 stays queued.
    run(UserApiService::fetchUser());
    QCoreApplication::processEvents();
    EXPECT_TRUE(replayedKitChoices().empty());
}
