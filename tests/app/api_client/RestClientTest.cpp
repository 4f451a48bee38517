// The REST client against the account server's double: headers, the token refresh and its queue, and the
// mapping of failures to ErrorResponse.
#include "ApiTestFixture.h"

#include "models/responses/ErrorResponse.h"
#include "services/api/services/ProfileApiService.h"
#include "services/api/services/UserApiService.h"
#include "utils/JsonFormatError.h"

#include <QLoggingCategory>

#include <set>

using Json = nlohmann::ordered_json;

namespace {

// Gives an empty string for a header that was not sent, so comparing with "" checks its absence.
// The contains() test has to come first, because operator[] on a const json object needs an
// existing key.
std::string header(const Json& entry, const char* name)
{
    return entry["headers"].contains(name) ? entry["headers"][name].get<std::string>() : std::string();
}

// Runs the operation and hands back the ErrorResponse it throws, so the caller can check its
// message and state. Another kind of exception is not caught and fails the test through gtest.
// When nothing is thrown, the failure is added with ADD_FAILURE, since gtest's ASSERT macros
// cannot be used in a function that returns a value, and a placeholder is returned.
template <typename Operation>
ErrorResponse expectErrorResponse(Operation&& operation)
{
    try
    {
        operation();
    }
    catch (const ErrorResponse& error)
    {
        return error;
    }
    ADD_FAILURE() << "the operation did not fail with an ErrorResponse";
    return ErrorResponse("none");
}

} // namespace

class RestClientTest : public ApiTestFixture
{
protected:
    // Set in the constructor, which gtest runs before SetUp, so that even the sign-in request can
    // carry the language. A test that wants none resets it and installs the client anew.
    RestClientTest() { language = QStringLiteral("de"); }
};

TEST_F(RestClientTest, EveryRequestCarriesVersionBuildAndLanguageAndOnlyAuthenticatedOnesTheBareToken)
{
    signIn();
    run(ProfileApiService::getProfile());

    const Json journal = server->journal();
    // The sign-in and the profile call must both be in the journal, or the loop below could pass
    // without checking anything.
    ASSERT_GE(journal.size(), 2u);
    const std::optional<Tokens> tokens = run(ApiClient::instance().tokens().read());
    ASSERT_TRUE(tokens.has_value());
    for (const Json& entry : journal)
    {
        SCOPED_TRACE(entry["target"].get<std::string>());
        EXPECT_EQ(header(entry, "version"), "1.5.0");
        EXPECT_EQ(header(entry, "build"), "42");
        EXPECT_EQ(header(entry, "language"), "de");
        const bool isPublic = entry["target"] == "/security/signin";
        // Compares with the whole header value, so a prefix such as "Bearer " in front of the
        // token would fail here.
        EXPECT_EQ(header(entry, "Authentication"), isPublic ? "" : tokens->accessToken.toStdString());
    }
}

TEST_F(RestClientTest, WithoutALanguageTheHeaderIsLeftOut)
{
    // A client built while no language is known carries only version and build, until the language page
    // sets the header of the authenticated client.
    language.reset();
    installClient();
    signIn();
    for (const Json& entry : server->journal())
    {
        EXPECT_EQ(header(entry, "language"), "");
        EXPECT_EQ(header(entry, "version"), "1.5.0");
    }
    // Drops the earlier entries, so that the first profile request found below is the one sent
    // after the header was set.
    server->clearJournal();
    ApiClient::instance().authenticatedClient().setDefaultHeader("language", "ja");
    run(ProfileApiService::getProfile());
    EXPECT_EQ(header(server->requestsTo("GET", "/users/self/profile").at(0), "language"), "ja");
}

TEST_F(RestClientTest, TwoCallsMeetingAnExpiredTokenCauseOneRefreshAndTwoReplays)
{
    signIn();
    // Kept before the refresh replaces it in the store; further down it tells the first sends from
    // the replays.
    const std::string expiredToken = run(ApiClient::instance().tokens().read())->accessToken.toStdString();
    markStoredAccessTokenExpired();
    server->clearJournal();

    std::optional<ProfileUser> first;
    std::optional<ProfileUser> second;
    std::exception_ptr firstFailure;
    std::exception_ptr secondFailure;
    bool firstDone = false;
    bool secondDone = false;
    // The lambda captures nothing and gets pointers as parameters, because parameters are copied
    // into the coroutine frame while captures stay in the lambda object. The exception is stored
    // instead of leaving the coroutine, so the test can check each call by itself.
    auto a = [](std::optional<ProfileUser>* out, std::exception_ptr* failure, bool* done) -> QCoro::Task<> {
        try
        {
            *out = co_await ProfileApiService::getProfile();
        }
        catch (...)
        {
            *failure = std::current_exception();
        }
        *done = true;
    };
    // A QCoro task starts running when it is called, so both requests are under way before the
    // event loop turns and both can meet the expired token.
    auto taskA = a(&first, &firstFailure, &firstDone);
    auto taskB = a(&second, &secondFailure, &secondDone);
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return firstDone && secondDone; }, 15000));
    ASSERT_FALSE(firstFailure);
    ASSERT_FALSE(secondFailure);
    EXPECT_EQ(first->username, "demo");
    EXPECT_EQ(second->username, "demo");

    EXPECT_EQ(server->requestsTo("POST", "/security/get-access-token").size(), 1u);
    // The two first sends may reach the server in either order around the refresh and the first replay.
    const auto profileCalls = server->requestsTo("GET", "/users/self/profile");
    // Two first sends and two replays; a fifth request would mean that a call was replayed twice.
    ASSERT_EQ(profileCalls.size(), 4u);
    const std::optional<Tokens> renewed = run(ApiClient::instance().tokens().read());
    // A multiset ignores the order but keeps duplicates, so the old and the new token must each
    // turn up exactly twice.
    std::multiset<std::string> sentTokens;
    for (const Json& call : profileCalls)
        sentTokens.insert(header(call, "Authentication"));
    EXPECT_EQ(sentTokens, (std::multiset<std::string> { expiredToken, expiredToken, renewed->accessToken.toStdString(),
                              renewed->accessToken.toStdString() }));
    EXPECT_TRUE(renewed->accessTokenValid(QDateTime::currentDateTimeUtc()));
    // The cached headers have to follow the token store; left on the old token, they would send
    // the next call into another refresh.
    ASSERT_TRUE(ApiClient::instance().tokenHeaders().has_value());
    EXPECT_EQ(ApiClient::instance().tokenHeaders()->at("Authentication"), renewed->accessToken.toUtf8());

    const auto refreshBody = Json::parse(server->requestsTo("POST", "/security/get-access-token")[0]["body"].get<std::string>());
    EXPECT_EQ(refreshBody["timeZone"], "Europe/Berlin");
    EXPECT_EQ(refreshBody["platform"], "macos");
    // The refresh goes out without the Authentication header, so the expired access token is not
    // sent along with it.
    EXPECT_EQ(header(server->requestsTo("POST", "/security/get-access-token")[0], "Authentication"), "");
}

TEST_F(RestClientTest, ATokenTheServerExpiresEarlyIsRenewedOnTheFirstTokenExpiredAnswer)
{
    // The local clock still counts the access token valid (a clock behind, or a second window that renewed
    // it): the server's word decides, so the first "token-expired" renews once and the call goes through.
    signIn();
    const std::string before = run(ApiClient::instance().tokens().read())->accessToken.toStdString();
    // Only the server's view changes here; the expiration in the token store still lies in the
    // future.
    server->expireAccessTokens();
    server->clearJournal();

    EXPECT_EQ(run(ProfileApiService::getProfile()).username, "demo");
    EXPECT_EQ(server->requestsTo("POST", "/security/get-access-token").size(), 1u);
    const auto calls = server->requestsTo("GET", "/users/self/profile");
    // The first send with the old token and its replay with the new one.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(header(calls[0], "Authentication"), before);
    EXPECT_NE(header(calls[1], "Authentication"), before);

    // The second call starts from an empty journal: a refresh found after this point would mean
    // that the renewed token was not kept.
    server->clearJournal();
    EXPECT_EQ(run(ProfileApiService::getProfile()).username, "demo");
    EXPECT_TRUE(server->requestsTo("POST", "/security/get-access-token").empty()) << "the renewed token is kept";
}

TEST_F(RestClientTest, AnExpiredRefreshTokenClearsTheUserStateWithoutARefresh)
{
    signIn();
    markStoredAccessTokenExpired();
    std::optional<Tokens> tokens = run(ApiClient::instance().tokens().read());
    // Only the refresh token's expiration is moved, to a minute ago, and the whole record is
    // written back. With both tokens expired there is nothing left to renew with.
    tokens->refreshTokenExpiration = QDateTime::currentDateTimeUtc().addSecs(-60).toString(Qt::ISODateWithMs);
    ApiClient::instance().tokens().write(*tokens);
    bool expiredSignal = false;
    QObject::connect(&ApiClient::instance(), &ApiClient::sessionExpired, [&] { expiredSignal = true; });
    // Forgets what sign-in recorded, so a clearUserState found below can only come from the
    // failing call.
    session.calls.clear();

    const ErrorResponse error = expectErrorResponse([&] { run(ProfileApiService::getProfile()); });
    EXPECT_EQ(error.state(), FormValidationState::tokenExpired);
    EXPECT_TRUE(server->requestsTo("POST", "/security/get-access-token").empty());
    EXPECT_TRUE(session.calls.contains("clearUserState"));
    EXPECT_TRUE(expiredSignal);
    EXPECT_FALSE(storedTokenText().has_value());
    // The headers must be present but empty: they were rebuilt after the tokens were removed, as
    // clearUserState of the recording session does by awaiting getTokenHeaders last.
    ASSERT_TRUE(ApiClient::instance().tokenHeaders().has_value());
    EXPECT_TRUE(ApiClient::instance().tokenHeaders()->empty());
}

TEST_F(RestClientTest, AReplayThatMeetsAnExpiredTokenAgainFailsToItsCallerAndTheQueueGoesOn)
{
    signIn();
    markStoredAccessTokenExpired();
    // The first send and its replay both answer "token-expired".
    server->armFault({ { "path", "/users/self/followers/0" }, { "status", 403 }, { "code", "token-expired" }, { "times", 2 } });

    const ErrorResponse error = expectErrorResponse([&] { run(ProfileApiService::getOwnFollowers(0)); });
    EXPECT_EQ(error.state(), FormValidationState::tokenExpired);
    // The replay's "token-expired" must not start a second refresh; otherwise a server that keeps
    // giving this answer would hold the client in a loop of refreshes and replays.
    EXPECT_EQ(server->requestsTo("POST", "/security/get-access-token").size(), 1u);
    EXPECT_EQ(server->requestsTo("GET", "/users/self/followers/0").size(), 2u);

    // Both armed answers are used up by now, so this call goes through. It would not return if the
    // failed replay had left the queue blocked.
    EXPECT_EQ(run(ProfileApiService::getOwnFollowers(0)).size(), 20u);
}

TEST_F(RestClientTest, AFailedRefreshReleasesTheWaitingRequestsWithTheOriginalError)
{
    signIn();
    markStoredAccessTokenExpired();
    // The fault stays armed for the whole test, so the refresh of either attempt below meets it.
    server->armFault({ { "path", "/security/get-access-token" }, { "status", 500 }, { "code", "internal-error" }, { "times", -1 } });

    for (int attempt = 0; attempt < 2; ++attempt)
    {
        const ErrorResponse error = expectErrorResponse([&] { run(ProfileApiService::getProfile()); });
        // The caller sees the "token-expired" that its own request got, not the "internal-error"
        // of the refresh.
        EXPECT_EQ(error.state(), FormValidationState::tokenExpired);
    }
    // One refresh per attempt: the second call tries anew instead of waiting for the refresh that
    // failed.
    EXPECT_EQ(server->requestsTo("POST", "/security/get-access-token").size(), 2u);
}

TEST_F(RestClientTest, ATokenExpiredAnswerWithoutStoredTokensReachesTheCaller)
{
    // There is no signIn() here, so the token store is empty and the client has nothing to refresh
    // with. It must pass the answer on and leave the user state alone, unlike the case of an
    // expired refresh token.
    server->armFault({ { "path", "/users/self/profile" }, { "status", 403 }, { "code", "token-expired" } });
    const ErrorResponse error = expectErrorResponse([&] { run(ProfileApiService::getProfile()); });
    EXPECT_EQ(error.state(), FormValidationState::tokenExpired);
    EXPECT_TRUE(server->requestsTo("POST", "/security/get-access-token").empty());
    EXPECT_FALSE(session.calls.contains("clearUserState"));
}

TEST_F(RestClientTest, ADroppedConnectionIsANetworkIssue)
{
    signIn();
    // Armed without an end, so a repeated send would be dropped as well and could not hide the
    // failure.
    server->armFault({ { "path", "/users/self/profile" }, { "kind", "drop" }, { "times", -1 } });
    const ErrorResponse error = expectErrorResponse([&] { run(ProfileApiService::getProfile()); });
    EXPECT_EQ(error.message(), "network-issue");
    EXPECT_EQ(error.state(), FormValidationState::networkIssue);
}

TEST_F(RestClientTest, AnUnreachableServerIsANetworkIssue)
{
    // The address has to be read first, since reset() destroys the object that knows it.
    const QUrl address = server->url();
    server.reset();
    ApiClient::instance().setBaseUrl(address);
    const ErrorResponse error = expectErrorResponse([&] { run(ProfileApiService::getProfile()); });
    EXPECT_EQ(error.message(), "network-issue");
    // Puts a running server back, so the fixture does not go on with a null pointer.
    server = std::make_unique<AccountServerProcess>();
}

TEST_F(RestClientTest, TheTokenNeverFollowsARedirectToAnotherOrigin)
{
    // An origin is made up of scheme, host and port, so a second process on its own port is
    // already another origin.
    AccountServerProcess elsewhere;
    ASSERT_TRUE(elsewhere.isRunning());
    signIn();
    server->armFault({ { "path", "/users/self/profile" }, { "kind", "redirect" },
        { "location", elsewhere.url().toString().toStdString() + "/users/self/profile" } });
    EXPECT_EQ(expectErrorResponse([&] { run(ProfileApiService::getProfile()); }).message(), "network-issue");
    // An empty journal proves more than the error does: the request, and the token with it, did
    // not get there at all.
    EXPECT_TRUE(elsewhere.journal().empty());

    server->armFault({ { "path", "/users/self/profile" }, { "kind", "redirect" }, { "location", "/users/self/profile?again=1" } });
    EXPECT_EQ(run(ProfileApiService::getProfile()).username, "demo") << "a same-origin redirect is followed";
}

TEST_F(RestClientTest, APathThatWouldLeaveTheServerIsRefusedBeforeAnythingIsSent)
{
    signIn();
    server->clearJournal();
    for (const char* path : { "@127.0.0.2/users/self", "//127.0.0.2/users/self", "users/self", "" })
    {
        SCOPED_TRACE(path);
        EXPECT_THROW(run(ApiClient::instance().authenticatedClient().send(HttpRequest::get(path))), std::invalid_argument);
    }
    // The journal was emptied after sign-in, so an entry here could only come from one of the
    // refused paths.
    EXPECT_TRUE(server->journal().empty());
}

TEST_F(RestClientTest, AServerCodeBecomesItsFormState)
{
    server->armFault({ { "path", "/users/self/profile" }, { "status", 400 }, { "code", "email-invalid" } });
    EXPECT_EQ(expectErrorResponse([&] { run(ProfileApiService::getProfile()); }).state(), FormValidationState::wrongEmail);
    server->armFault({ { "path", "/users/self/profile" }, { "status", 409 }, { "code", "something-new" } });
    const ErrorResponse unknown = expectErrorResponse([&] { run(ProfileApiService::getProfile()); });
    EXPECT_EQ(unknown.message(), "something-new");
    // A code without a state still reaches the caller as its message; only the state stays empty.
    EXPECT_FALSE(unknown.state().has_value());
}

TEST_F(RestClientTest, AMalformedErrorBodyIsAFormatErrorNotACrash)
{
    signIn();
    // The bodies are no JSON at all, an array instead of an object, a status given as text, and a
    // missing message.
    for (const char* body : { "<html>gateway</html>", "[1,2]", R"({"message":"x","status":"400"})", R"({"status":400})" })
    {
        SCOPED_TRACE(body);
        server->armFault({ { "path", "/users/self/profile" }, { "kind", "malformed" }, { "status", 403 }, { "body", body } });
        EXPECT_THROW(run(ProfileApiService::getProfile()), JsonFormatError);
    }
    // The faults answer with 403, the status that the "token-expired" faults of this suite use
    // too. The status alone must therefore not start a refresh; the code in the body decides.
    EXPECT_TRUE(server->requestsTo("POST", "/security/get-access-token").empty());
}

TEST_F(RestClientTest, AHangingRequestDoesNotHoldUpOthers)
{
    signIn();
    server->armFault({ { "path", "/users/self/suggestions" }, { "kind", "hang" } });
    bool hungDone = false;
    std::exception_ptr failure;
    // The lambda object is gone at the end of this statement while the coroutine lives on, so its
    // state comes in through pointer parameters and not through captures.
    auto hung = [](bool* done, std::exception_ptr* error) -> QCoro::Task<> {
        try
        {
            co_await ProfileApiService::getFriendSuggestions();
        }
        catch (...)
        {
            *error = std::current_exception();
        }
        *done = true;
    }(&hungDone, &failure);
    EXPECT_EQ(run(ProfileApiService::getProfile()).username, "demo");
    // Shows that the first request was still open when the second had its answer.
    EXPECT_FALSE(hungDone);
    server->clearFaults();
    // The coroutine writes to hungDone and failure, which are locals of this test, so it must have
    // ended before they go out of scope. Whether the released request succeeds does not matter
    // here.
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return hungDone; }, 10000));
}

TEST_F(RestClientTest, TheTokenNeverReachesTheSettingsStoreOrTheLog)
{
    QLoggingCategory::setFilterRules("tambrix.api.debug=true");
    // Qt takes the message handler as a plain function pointer, so the lambda cannot capture and
    // needs a static list. The list outlives the test and is cleared in case the test is repeated.
    static QStringList lines;
    lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { lines << text; });
    signIn();
    // Forces a refresh, so that the log covers the sign-in, the renewal and the replay, not just a
    // plain call.
    markStoredAccessTokenExpired();
    run(ProfileApiService::getProfile());
    // The earlier handler comes back before the checks, so their own output does not end up in the
    // list.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    const std::optional<Tokens> tokens = run(ApiClient::instance().tokens().read());
    ASSERT_TRUE(tokens.has_value());
    // With an empty log, the loop below would prove nothing.
    EXPECT_FALSE(lines.isEmpty()) << "the request log was not written";
    for (const QString& line : lines)
    {
        EXPECT_FALSE(line.contains(tokens->accessToken)) << line.toStdString();
        EXPECT_FALSE(line.contains(tokens->refreshToken)) << line.toStdString();
        EXPECT_FALSE(line.contains("drumming1")) << line.toStdString();
    }
    // QSettings may keep changes in memory, so they are written out before the file is read.
    settings->sync();
    QFile file(home.path() + "/settings.ini");
    const QByteArray stored = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    EXPECT_FALSE(stored.contains(tokens->accessToken.toUtf8()));
    EXPECT_FALSE(stored.contains("tokenString"));
    // The counterpart to the checks above: the tokens were stored, in the secret store, so their
    // absence from the settings does not come from nothing having been saved.
    EXPECT_EQ(secrets->contents().count("tokenString"), 1u);
}
