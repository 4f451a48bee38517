// The application's user session behind the REST client: sign-in fills the user store, the user model and
// the engine; every way out of a session (sign-out, an expired or refused refresh token) clears the same
// state. A sign-out by choice empties the user's offline queue; a session the server ended keeps it for the
// same user's next sign-in.
#include "WiringFixture.h"

#include "models/requests/DrumKitUserUpdateRequest.h"
#include "models/requests/LoginRequest.h"
#include "models/responses/ErrorResponse.h"
#include "services/api/services/SecurityApiService.h"
#include "services/api/services/UserApiService.h"
#include "services/database/SyncDatabaseService.h"
#include "services/database/DatabaseHandler.h"
#include "services/database/UserDatabaseService.h"

#include <QSettings>

namespace {

using Json = nlohmann::ordered_json;

// Every key of the settings file, as it is on disk.
QStringList settingsKeys(const QString& path)
{
    // A second reader on the same path sees the keys by file and not through the SettingsStore, so
    // the store has to be synced before this is called.
    QSettings file(path, QSettings::IniFormat);
    return file.allKeys();
}

} // namespace

class UserSessionTest : public WiringFixture
{
protected:
    // Leaves exactly one queued change, kit 5, for the signed-in user, and restores the connection
    // so that later requests reach the server. Sign in first: the queue belongs to a user.
    void queueOneKitChange()
    {
        dropConnections("/users/self/drumkit");
        EXPECT_THROW(run(UserApiService::updateUserDrumKit(wiring->session(), DrumKitUserUpdateRequest { 5 })), ErrorResponse);
        server->clearFaults();
        ASSERT_EQ(queuedRequests(), 1);
    }
};

TEST_F(UserSessionTest, SignInStoresTheUserFillsTheModelAndLoadsTheUsersKitIntoTheEngine)
{
    int notifications = 0;
    // Connected before the sign-in, as changes announced earlier than this would not be counted.
    QObject::connect(userModel.get(), &UserModel::changed, [&] { ++notifications; });

    signInThroughTheApplication();

    const std::optional<User> stored = UserDatabaseService::getUserFromDatabase();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->email, "demo@tambrix.example");
    ASSERT_TRUE(userModel->user().has_value());
    EXPECT_EQ(userModel->user()->email, "demo@tambrix.example");
    // The number of signals is left open; the test asks only that the model announced its new user
    // at all.
    EXPECT_GE(notifications, 1);
    // The demo user chose the server's kit 3, the built-in Rock kit.
    EXPECT_EQ(stored->selectedDrumKitId, 3);
    // The list must not be empty before back() is read, which is why this is an assertion that
    // ends the test.
    ASSERT_FALSE(engineKits.empty());
    EXPECT_FALSE(engineKits.back().instruments.isEmpty());
    EXPECT_FALSE(engineKits.back().drumKit.isEmpty());
}

TEST_F(UserSessionTest, AKitChoiceThatFindsNoNetworkWaitsInTheOfflineQueue)
{
    signInThroughTheApplication();
    queueOneKitChange();

    const FailedRequest queued = SyncDatabaseService::getErrors().at(0);
    EXPECT_EQ(queued.url, "/users/self/drumkit");
    EXPECT_EQ(queued.method, "PUT");
    ASSERT_TRUE(queued.body.has_value());
    // The queued body is parsed and compared as JSON, so its spacing does not matter.
    EXPECT_EQ(Json::parse(queued.body->toStdString()), (Json { { "id", 5 } }));
}

TEST_F(UserSessionTest, SignOutClearsTheUserTheTokensTheSettingsAndTheQueueAndLoadsTheStandardKit)
{
    signInThroughTheApplication();
    // Gives the sign-out a setting of the user's to remove; the key list further down would show
    // it if it stayed.
    settings->setString("selectedDrumKit", "3");
    queueOneKitChange();
    // The kit's name is kept and the list emptied, so that exactly one load, of a different kit,
    // can be put down to the sign-out.
    const QString signedInKit = engineKits.back().drumKit;
    engineKits.clear();

    run(SecurityApiService::logoutUser(wiring->session()));

    EXPECT_FALSE(userModel->user().has_value());
    EXPECT_FALSE(UserDatabaseService::getUserFromDatabase().has_value());
    EXPECT_FALSE(storedTokenText().has_value());
    // Signed out, the client still gives a header set, only an empty one. An empty optional would
    // be a different answer, so the two are checked apart.
    ASSERT_TRUE(ApiClient::instance().tokenHeaders().has_value());
    EXPECT_TRUE(ApiClient::instance().tokenHeaders()->empty());
    EXPECT_EQ(queuedRequests(), 0);
    // Writes pending changes out before the file is opened by its path on the next line.
    settings->sync();
    // The whole key list is compared, so any leftover key fails the test. The onboarding mark
    // belongs to the computer's use and not to the session, and it stays.
    EXPECT_EQ(settingsKeys(home.path() + "/settings.ini"), QStringList { "tried_onboarding" });
    EXPECT_EQ(settings->getBool("tried_onboarding"), true);
    ASSERT_EQ(engineKits.size(), 1u);
    EXPECT_NE(engineKits.back().drumKit, signedInKit);
}

TEST_F(UserSessionTest, AnExpiredRefreshTokenSignsOutThroughTheSameClearing)
{
    signInThroughTheApplication();
    queueOneKitChange();
    server->expireRefreshTokens();
    std::optional<Tokens> tokens = run(ApiClient::instance().tokens().read());
    // Sixty seconds in the past, so the client's own clock finds both tokens expired without
    // asking the server.
    tokens->accessTokenExpiration = QDateTime::currentDateTimeUtc().addSecs(-60).toString(Qt::ISODateWithMs);
    tokens->refreshTokenExpiration = tokens->accessTokenExpiration;
    ApiClient::instance().tokens().write(*tokens);
    bool expired = false;
    QObject::connect(&ApiClient::instance(), &ApiClient::sessionExpired, [&] { expired = true; });

    try
    {
        run(UserApiService::getUser(wiring->session()));
        ADD_FAILURE() << "the request went through";
    }
    catch (const ErrorResponse& error)
    {
        EXPECT_EQ(error.state(), FormValidationState::tokenExpired);
    }

    EXPECT_TRUE(expired);
    // The client already knows that the refresh token has run out, so it ends the session without
    // sending a refresh. When only the server knows, as in RefusedSessionTest, one refresh does go
    // out.
    EXPECT_TRUE(server->requestsTo("POST", "/security/get-access-token").empty());
    EXPECT_FALSE(userModel->user().has_value());
    EXPECT_FALSE(UserDatabaseService::getUserFromDatabase().has_value());
    EXPECT_FALSE(storedTokenText().has_value());
    EXPECT_EQ(queuedRequests(), 1) << "the user did not choose to leave: the change waits for them";
    // The entry is still stored but does not count as replayable while its user is signed out. The
    // two calls therefore answer different questions: what is kept, and what may be sent now.
    EXPECT_FALSE(SyncDatabaseService::hasReplayable()) << "nobody else's token carries it";
}

// The server ends the session while the program's own clock still takes the tokens for valid (revoked, or
// the clocks disagree): the refresh is refused.
class RefusedSessionTest : public UserSessionTest
{
protected:
    void SetUp() override
    {
        UserSessionTest::SetUp();
        // Connected after the base set-up, so the count covers what happens in the test itself.
        QObject::connect(&ApiClient::instance(), &ApiClient::sessionExpired, [this] { ++endings; });
    }

    // A request that meets the refused session; it fails to its caller as "token-expired".
    void requestTheOwnProfile()
    {
        try
        {
            run(UserApiService::getUser(wiring->session()));
            ADD_FAILURE() << "the request went through";
        }
        catch (const ErrorResponse& error)
        {
            // The state is the same whether the refresh was refused or could not be completed, so
            // callers cannot tell from it that the session has ended. The tests look at the count
            // of endings for that.
            EXPECT_EQ(error.state(), FormValidationState::tokenExpired);
        }
    }

    // Counted and not just flagged, because a refused session must be announced once and not again
    // by later requests.
    int endings = 0;
};

TEST_F(RefusedSessionTest, ARefusedRefreshSignsOutOnceKeepsTheQueueAndAsksNoMore)
{
    signInThroughTheApplication();
    queueOneKitChange();
    // Only the server's view changes. The stored expiry times still look valid, so the client
    // tries a refresh and learns of the end from the refusal.
    server->expireRefreshTokens();
    server->clearJournal();

    requestTheOwnProfile();
    EXPECT_EQ(endings, 1);
    // One refresh request, without a repeat: a refusal is final, unlike a dropped connection.
    EXPECT_EQ(server->requestsTo("POST", "/security/get-access-token").size(), 1u);
    EXPECT_FALSE(userModel->user().has_value());
    EXPECT_FALSE(UserDatabaseService::getUserFromDatabase().has_value());
    EXPECT_FALSE(storedTokenText().has_value());
    EXPECT_EQ(settings->getBool("tried_onboarding"), true);
    // The queue is checked for size first because the next line reads its first entry.
    ASSERT_EQ(queuedRequests(), 1);
    EXPECT_EQ(SyncDatabaseService::getErrors()[0].url, "/users/self/drumkit");

    // Signed out now: later requests go without a token and never ask for one again.
    EXPECT_THROW(run(UserApiService::fetchUser()), ErrorResponse);
    // Still the one request from before. The tokens are gone, so the failing fetch has nothing to
    // refresh with, and the session is not ended a second time.
    EXPECT_EQ(server->requestsTo("POST", "/security/get-access-token").size(), 1u);
    EXPECT_EQ(endings, 1);
}

TEST_F(RefusedSessionTest, TheHeldQueueGoesOutAtTheSameUsersNextSignInAndNeverWithAnothersToken)
{
    signInThroughTheApplication();
    queueOneKitChange();
    server->expireRefreshTokens();
    // This request ends the first user's session and leaves their change held in the queue.
    requestTheOwnProfile();
    ASSERT_EQ(queuedRequests(), 1);

    // Another user on the same computer: the held change is not theirs.
    run(SecurityApiService::loginUser(wiring->session(),
        LoginRequest { "coach@tambrix.example", "drumming1", "Europe/Berlin", ApiClient::platform }));
    // The failed attempt that queued the change is in the journal as well, so it is cleared before
    // counting what the second user's replay sends.
    server->clearJournal();
    waitForReplay([this] { connectivity->report(); });
    EXPECT_TRUE(server->requestsTo("PUT", "/users/self/drumkit").empty());
    // The held change is neither sent nor dropped while someone else is signed in.
    EXPECT_EQ(queuedRequests(), 1);
    run(SecurityApiService::logoutUser(wiring->session()));
    EXPECT_EQ(queuedRequests(), 1) << "the other user's sign-out empties only their own queue";

    // The first user is back, so the held entry becomes replayable and goes out with their own
    // token.
    signInThroughTheApplication();
    waitForReplay([this] { connectivity->report(); });
    const auto sent = server->requestsTo("PUT", "/users/self/drumkit");
    // The journal was not cleared again, so this count also covers the other user's time: one
    // request in all.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Json::parse(sent[0]["body"].get<std::string>()), (Json { { "id", 5 } }));
    EXPECT_EQ(queuedRequests(), 0);
}

TEST_F(RefusedSessionTest, ARefreshWithoutAnAnswerOrWithAServerFaultKeepsTheSession)
{
    signInThroughTheApplication();
    // Only the access tokens expire, so the next request needs a refresh that could still succeed.
    server->expireAccessTokens();
    // First the refresh gets no answer at all, then it is answered with 500. Neither says that the
    // token is invalid, so neither may end the session.
    for (const char* kind : { "drop", "status" })
    {
        SCOPED_TRACE(kind);
        // One fault object serves both rounds: the status matters for the "status" kind, while
        // "drop" cuts the connection without an answer.
        server->armFault({ { "path", "/security/get-access-token" }, { "kind", kind }, { "status", 500 }, { "times", -1 } });
        // The request itself still fails as "token-expired" for its caller, although the session
        // and its tokens are kept.
        requestTheOwnProfile();
        EXPECT_EQ(endings, 0);
        EXPECT_TRUE(storedTokenText().has_value());
        EXPECT_TRUE(UserDatabaseService::getUserFromDatabase().has_value());
        server->clearFaults();
    }
    // The server well again: the same session goes on.
    EXPECT_NO_THROW(run(UserApiService::getUser(wiring->session())));
    EXPECT_EQ(endings, 0);
}

TEST_F(UserSessionTest, TheSessionLeavesTheClientWithTheWiring)
{
    // The client holds a plain pointer to a session that the wiring owns.
    EXPECT_EQ(ApiClient::instance().userSession(), &wiring->session());
    wiring.reset();
    // The pointer must be withdrawn when the wiring goes, or the client, which lives on, would use
    // a destroyed session.
    EXPECT_EQ(ApiClient::instance().userSession(), nullptr);
}

// A database moved aside and built afresh keeps no user row, while the stored tokens still open the account.
class StoredSignInTest : public UserSessionTest
{
protected:
    // Brings about the state after a rebuilt database: no user row and no user in the model, but
    // the tokens still in their store. It needs a signed-in user, whose tokens are what remains.
    void rebuildTheDamagedDatabase()
    {
        const QString path = home.path() + "/data/korvanta_database.db";
        // The database is closed before its file is damaged, so that opening it again meets the
        // damaged pages and not an open handle.
        DatabaseHandler::close();
        ASSERT_TRUE(tambrix::test::damageDatabasePages(path));
        openDatabase();
        ASSERT_FALSE(UserDatabaseService::getUserFromDatabase().has_value()) << "the rebuilt file holds no user";
        // The model still holds the user from the sign-in and is emptied too, as a newly started
        // program would have it.
        userModel->clear();
    }

    DataLayerWiring::SignInRestore restore() { return run(DataLayerWiring::restoreStoredSignIn(wiring.get())); }
    // Asks for decoded tokens, so a text that cannot be decoded counts as not stored.
    bool tokensStored() { return run(ApiClient::instance().tokens().read()).has_value(); }
};

TEST_F(StoredSignInTest, TheUserAndTheirDataComeBackFromTheServerWithTheStoredTokens)
{
    signInThroughTheApplication();
    rebuildTheDamagedDatabase();
    // Forgets the kit loaded at sign-in, so a kit found further down must come from the restore.
    engineKits.clear();

    EXPECT_EQ(restore(), DataLayerWiring::SignInRestore::restored);
    const std::optional<User> stored = UserDatabaseService::getUserFromDatabase();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->email, "demo@tambrix.example");
    ASSERT_TRUE(userModel->user().has_value()) << "the window shows the user signed in";
    EXPECT_EQ(stored->selectedDrumKitId, 3) << "the user's kit comes back with the record";
    EXPECT_FALSE(engineKits.empty()) << "and reaches the engine";
    EXPECT_TRUE(tokensStored());
    // The user row is back, so a second restore has nothing to do although the tokens are still
    // stored.
    EXPECT_EQ(restore(), DataLayerWiring::SignInRestore::nothingToRestore) << "a stored user is left alone";
}

TEST_F(StoredSignInTest, AServerThatCannotAnswerKeepsTheTokensAndOneThatRefusesThemSignsOut)
{
    // One way for the user request to fail, with the result the restore must report and whether
    // the tokens may stay.
    struct Case
    {
        const char* name;
        nlohmann::ordered_json fault;
        DataLayerWiring::SignInRestore outcome;
        bool tokensKept;
    };
    // The faults name only what differs between the cases; path, method and times are added in the
    // loop. Only the refusal with 401 costs the tokens, since the first two say nothing about
    // whether they are valid.
    const Case cases[] = {
        { "a failing server", { { "status", 500 } }, DataLayerWiring::SignInRestore::unreachable, true },
        { "no answer", { { "kind", "drop" } }, DataLayerWiring::SignInRestore::unreachable, true },
        { "tokens refused", { { "status", 401 }, { "body", R"({"message":"unauthorized","status":401})" } },
            DataLayerWiring::SignInRestore::signedOut, false },
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Each round signs in anew, because the one before it left the database without a user.
        signInThroughTheApplication();
        rebuildTheDamagedDatabase();
        // A copy is completed here because the table is constant.
        nlohmann::ordered_json fault = test.fault;
        fault["path"] = "/users/self";
        fault["method"] = "GET";
        // Stays armed for repeated attempts too, so a retry inside the restore cannot succeed by
        // chance.
        fault["times"] = -1;
        server->armFault(fault);

        EXPECT_EQ(restore(), test.outcome);
        // Cleared before the next round, whose sign-in would otherwise meet the same fault on its
        // user request.
        server->clearFaults();
        // No user is stored in any of the cases, even when the tokens are kept: a later restore
        // can then try again.
        EXPECT_FALSE(UserDatabaseService::getUserFromDatabase().has_value());
        EXPECT_FALSE(userModel->user().has_value());
        EXPECT_EQ(tokensStored(), test.tokensKept);
    }
}

TEST_F(StoredSignInTest, NoStoredTokensMeansNothingToRestore)
{
    // No sign-in has happened. This confirms that the test begins without tokens, so the result
    // below is due to their absence and not to a stored user.
    EXPECT_FALSE(tokensStored());
    EXPECT_EQ(restore(), DataLayerWiring::SignInRestore::nothingToRestore);
}
