#pragma once

#include "services/session/ApplicationUserSession.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <memory>

class ApiClient;
class ConnectivityMonitor;
class OfflineQueueReplay;
class Scheduler;

// Ties the data layer to the shared state for as long as the root of the UI exists: the REST client gets the
// application's user session, and the offline queue replays at start and at every connectivity change.
class DataLayerWiring : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        ApplicationUserSession::Options session;
        // None means the system's monitor.
        std::unique_ptr<ConnectivityMonitor> connectivity;
        // Times the queue's retries; none means the process's scheduler.
        Scheduler* retries = nullptr;
    };

    explicit DataLayerWiring(Options options, QObject* parent = nullptr);
    ~DataLayerWiring() override;

    // Hands the session to the REST client and starts the first replay of the queue.
    void start();

    enum class SignInRestore
    {
        nothingToRestore, // a user row is stored, or no tokens are (also when the wiring went on the way)
        restored,
        signedOut, // the server no longer takes the tokens: they are removed with the rest of the session
        unreachable, // no answer or a failing server: the tokens stay for a later start
    };
    // A stored sign-in whose user row is gone (the database was moved aside and built afresh): the stored
    // tokens still open the account, so the user's record and courses come back from the server instead of
    // the user being shown as signed out while the tokens stay valid. Runs while the wiring lives.
    static QCoro::Task<SignInRestore> restoreStoredSignIn(QPointer<DataLayerWiring> wiring);

    ApplicationUserSession& session() { return userSession; }
    ConnectivityMonitor& connectivity() { return *monitor; }
    OfflineQueueReplay& offlineQueue() { return *replay; }

private:
    ApplicationUserSession userSession;
    std::unique_ptr<ConnectivityMonitor> monitor;
    OfflineQueueReplay* replay;
    Scheduler* retries;
    // The client that holds the session; none once it is destroyed or replaced.
    QPointer<ApiClient> client;
};
