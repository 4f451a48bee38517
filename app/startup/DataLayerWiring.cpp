#include "DataLayerWiring.h"

#include "models/responses/ErrorResponse.h"
#include "services/api/ApiClient.h"
#include "services/api/services/UserApiService.h"
#include "services/database/UserDatabaseService.h"
#include "services/session/OfflineQueueReplay.h"
#include "utils/Scheduler.h"
#include "utils/SystemConnectivityMonitor.h"

#include <QDebug>

DataLayerWiring::DataLayerWiring(Options options, QObject* parent)
    : QObject(parent),
      userSession(std::move(options.session)),
      monitor(options.connectivity ? std::move(options.connectivity) : std::make_unique<SystemConnectivityMonitor>()),
      replay(new OfflineQueueReplay(*monitor, this)),
      retries(options.retries != nullptr ? options.retries : &Scheduler::shared())
{
}

DataLayerWiring::~DataLayerWiring()
{
    // Not ApiClient::instance(): at the end of the process that could build a client just to tell it.
    if (client && client->userSession() == &userSession)
        client->setUserSession(nullptr);
}

void DataLayerWiring::start()
{
    client = &ApiClient::instance();
    client->setUserSession(&userSession);
    replay->followServerReachOf(*client, *retries);
    replay->replay();
}

QCoro::Task<DataLayerWiring::SignInRestore> DataLayerWiring::restoreStoredSignIn(QPointer<DataLayerWiring> wiring)
{
    if (wiring.isNull() || UserDatabaseService::getUserFromDatabase().has_value())
        co_return SignInRestore::nothingToRestore;
    if (!(co_await ApiClient::instance().tokens().read()).has_value())
        co_return SignInRestore::nothingToRestore;

    nlohmann::ordered_json user;
    bool fetched = false;
    bool refused = false;
    try
    {
        // An expired access token is renewed on the way; an expired refresh token ends the session there.
        user = co_await UserApiService::fetchUser();
        fetched = true;
    }
    catch (const std::exception& error)
    {
        qWarning("sign-in not restored: %s", error.what());
        const auto* answer = dynamic_cast<const ErrorResponse*>(&error);
        refused = answer != nullptr && (answer->status() == 401 || answer->status() == 403);
    }
    if (!fetched)
    {
        if (wiring.isNull())
            co_return SignInRestore::nothingToRestore;
        if (!(co_await ApiClient::instance().tokens().read()).has_value())
            co_return SignInRestore::signedOut;
        if (!refused || wiring.isNull())
            co_return SignInRestore::unreachable;
        // The server ended the session: what its user had queued waits for their next sign-in.
        co_await wiring->session().endRefusedSession();
        co_return SignInRestore::signedOut;
    }
    if (wiring.isNull())
        co_return SignInRestore::nothingToRestore;
    co_await wiring->session().handleUserResponse(user);
    if (wiring.isNull())
        co_return SignInRestore::restored;
    // The rest of what a sign-in does: the courses, the notification token, the user's kit in the engine.
    co_await wiring->session().fetchCoursesAndTooltips();
    if (wiring.isNull())
        co_return SignInRestore::restored;
    co_await wiring->session().sendCurrentNotificationToken();
    if (wiring.isNull())
        co_return SignInRestore::restored;
    co_await wiring->session().loadSelectedKitIntoEngine();
    co_return SignInRestore::restored;
}
