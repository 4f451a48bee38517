// The application's user session behind the REST client: sign-in fills the user store, the user model and
// the engine; every way out of a session (sign-out, an expired refresh token) clears the same state,
// the offline queue with it.
#include "WiringFixture.h"

#include "models/requests/DrumKitUserUpdateRequest.h"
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
    QSettings file(path, QSettings::IniFormat);
    return file.allKeys();
}

} // namespace

class UserSessionTest : public WiringFixture
{
protected:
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
    QObject::connect(userModel.get(), &UserModel::changed, [&] { ++notifications; });

    signInThroughTheApplication();

    const std::optional<User> stored = UserDatabaseService::getUserFromDatabase();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->email, "demo@tambrix.example");
    ASSERT_TRUE(userModel->user().has_value());
    EXPECT_EQ(userModel->user()->email, "demo@tambrix.example");
    EXPECT_GE(notifications, 1);
    // The demo user chose the server's kit 3, the built-in Rock kit.
    EXPECT_EQ(stored->selectedDrumKitId, 3);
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
    EXPECT_EQ(Json::parse(queued.body->toStdString()), (Json { { "id", 5 } }));
}

TEST_F(UserSessionTest, SignOutClearsTheUserTheTokensTheSettingsAndTheQueueAndLoadsTheStandardKit)
{
    signInThroughTheApplication();
    settings->setString("selectedDrumKit", "3");
    queueOneKitChange();
    const QString signedInKit = engineKits.back().drumKit;
    engineKits.clear();

    run(SecurityApiService::logoutUser(wiring->session()));

    EXPECT_FALSE(userModel->user().has_value());
    EXPECT_FALSE(UserDatabaseService::getUserFromDatabase().has_value());
    EXPECT_FALSE(storedTokenText().has_value());
    ASSERT_TRUE(ApiClient::instance().tokenHeaders().has_value());
    EXPECT_TRUE(ApiClient::instance().tokenHeaders()->empty());
    EXPECT_EQ(queuedRequests(), 0);
    settings->sync();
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
    EXPECT_TRUE(server->requestsTo("POST", "/security/get-access-token").empty());
    EXPECT_FALSE(userModel->user().has_value());
    EXPECT_FALSE(UserDatabaseService::getUserFromDatabase().has_value());
    EXPECT_FALSE(storedTokenText().has_value());
    EXPECT_EQ(queuedRequests(), 0);
}

TEST_F(UserSessionTest, TheSessionLeavesTheClientWithTheWiring)
{
    EXPECT_EQ(ApiClient::instance().userSession(), &wiring->session());
    wiring.reset();
    EXPECT_EQ(ApiClient::instance().userSession(), nullptr);
}

// A database moved aside and built afresh keeps no user row, while the stored tokens still open the account.
class StoredSignInTest : public UserSessionTest
{
protected:
    void rebuildTheDamagedDatabase()
    {
        const QString path = home.path() + "/data/korvanta_database.db";
        DatabaseHandler::close();
        ASSERT_TRUE(tambrix::test::damageDatabasePages(path));
        openDatabase();
        ASSERT_FALSE(UserDatabaseService::getUserFromDatabase().has_value()) << "the rebuilt file holds no user";
        userModel->clear();
    }

    DataLayerWiring::SignInRestore restore() { return run(DataLayerWiring::restoreStoredSignIn(wiring.get())); }
    bool tokensStored() { return run(ApiClient::instance().tokens().read()).has_value(); }
};

TEST_F(StoredSignInTest, TheUserAndTheirDataComeBackFromTheServerWithTheStoredTokens)
{
    signInThroughTheApplication();
    rebuildTheDamagedDatabase();
    engineKits.clear();

    EXPECT_EQ(restore(), DataLayerWiring::SignInRestore::restored);
    const std::optional<User> stored = UserDatabaseService::getUserFromDatabase();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->email, "demo@tambrix.example");
    ASSERT_TRUE(userModel->user().has_value()) << "the window shows the user signed in";
    EXPECT_EQ(stored->selectedDrumKitId, 3) << "the user's kit comes back with the record";
    EXPECT_FALSE(engineKits.empty()) << "and reaches the engine";
    EXPECT_TRUE(tokensStored());
    EXPECT_EQ(restore(), DataLayerWiring::SignInRestore::nothingToRestore) << "a stored user is left alone";
}

TEST_F(StoredSignInTest, AServerThatCannotAnswerKeepsTheTokensAndOneThatRefusesThemSignsOut)
{
    struct Case
    {
        const char* name;
        nlohmann::ordered_json fault;
        DataLayerWiring::SignInRestore outcome;
        bool tokensKept;
    };
    const Case cases[] = {
        { "a failing server", { { "status", 500 } }, DataLayerWiring::SignInRestore::unreachable, true },
        { "no answer", { { "kind", "drop" } }, DataLayerWiring::SignInRestore::unreachable, true },
        { "tokens refused", { { "status", 401 }, { "body", R"({"message":"unauthorized","status":401})" } },
            DataLayerWiring::SignInRestore::signedOut, false },
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        signInThroughTheApplication();
        rebuildTheDamagedDatabase();
        nlohmann::ordered_json fault = test.fault;
        fault["path"] = "/users/self";
        fault["method"] = "GET";
        fault["times"] = -1;
        server->armFault(fault);

        EXPECT_EQ(restore(), test.outcome);
        server->clearFaults();
        EXPECT_FALSE(UserDatabaseService::getUserFromDatabase().has_value());
        EXPECT_FALSE(userModel->user().has_value());
        EXPECT_EQ(tokensStored(), test.tokensKept);
    }
}

TEST_F(StoredSignInTest, NoStoredTokensMeansNothingToRestore)
{
    EXPECT_FALSE(tokensStored());
    EXPECT_EQ(restore(), DataLayerWiring::SignInRestore::nothingToRestore);
}
