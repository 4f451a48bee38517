/*
 * Builds the application's data layer around the test's own user model, settings and clock, and
 * starts it under a wait for the first replay pass. Sign-in then runs through that wiring's
 * session, while two helpers cut connections on the server double and count the stored sync
 * errors. Teardown takes things apart in the opposite order.
 */
#include "WiringFixture.h"

#include "models/requests/LoginRequest.h"
#include "services/api/services/SecurityApiService.h"
#include "services/database/DatabaseHandler.h"
#include "services/database/SyncDatabaseService.h"
#include "services/session/OfflineQueueReplay.h"

void WiringFixture::SetUp()
{
    ApiTestFixture::SetUp();
    openDatabase();

    userModel = std::make_unique<UserModel>(std::nullopt);
    DataLayerWiring::Options wiringOptions;
    wiringOptions.session.userModel = userModel.get();
    wiringOptions.session.settings = settings.get();
    wiringOptions.session.clock = &clock;
    wiringOptions.session.loadKit = [this](const QString& instruments, const QString& drumKit) {
        engineKits.push_back({ instruments, drumKit });
    };
    auto monitor = std::make_unique<ConnectivityMonitor>();
    // The raw pointer is taken before the move, because the options own the monitor afterwards.
    connectivity = monitor.get();
    wiringOptions.connectivity = std::move(monitor);
    wiring = std::make_unique<DataLayerWiring>(std::move(wiringOptions));
    waitForReplay([this] { wiring->start(); });
}

void WiringFixture::TearDown()
{
    // The wiring goes first, while the database and the objects it was given by pointer still
    // exist.
    wiring.reset();
    DatabaseHandler::close();
    ApiTestFixture::TearDown();
}

void WiringFixture::signInThroughTheApplication()
{
    run(SecurityApiService::loginUser(wiring->session(),
        LoginRequest { "demo@tambrix.example", "drumming1", "Europe/Berlin", ApiClient::platform }));
}

void WiringFixture::waitForReplay(const std::function<void()>& trigger)
{
    bool ended = false;
    // Connected before the trigger runs, so a pass that ends inside the trigger is counted too.
    const auto connection = QObject::connect(&wiring->offlineQueue(), &OfflineQueueReplay::passEnded, [&] { ended = true; });
    trigger();
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return ended; }, 15000)) << "the replay did not end";
    QObject::disconnect(connection);
}

void WiringFixture::dropConnections(const std::string& path)
{
    server->armFault({ { "path", path }, { "kind", "drop" }, { "times", -1 } });
}

int WiringFixture::queuedRequests()
{
    return static_cast<int>(SyncDatabaseService::getErrors().size());
}
