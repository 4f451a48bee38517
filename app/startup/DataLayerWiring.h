#pragma once

#include "services/session/ApplicationUserSession.h"

#include <QObject>
#include <QPointer>

#include <memory>

class ApiClient;
class ConnectivityMonitor;
class OfflineQueueReplay;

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
    };

    explicit DataLayerWiring(Options options, QObject* parent = nullptr);
    ~DataLayerWiring() override;

    // Hands the session to the REST client and starts the first replay of the queue.
    void start();

    ApplicationUserSession& session() { return userSession; }
    ConnectivityMonitor& connectivity() { return *monitor; }
    OfflineQueueReplay& offlineQueue() { return *replay; }

private:
    ApplicationUserSession userSession;
    std::unique_ptr<ConnectivityMonitor> monitor;
    OfflineQueueReplay* replay;
    // The client that holds the session; none once it is destroyed or replaced.
    QPointer<ApiClient> client;
};
