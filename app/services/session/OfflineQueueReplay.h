#pragma once

#include "services/api/services/ApiFailedRequestSender.h"
#include "services/api/services/SyncApiService.h"

#include <QObject>

class ConnectivityMonitor;

// The application's one replay of the offline request queue: a pass at start and one at every
// connectivity change, over the process's authenticated client. A pass holds on to this object: destroy it
// only while no pass is under way (at the end of the process the event loop no longer resumes one).
class OfflineQueueReplay : public QObject
{
    Q_OBJECT

public:
    OfflineQueueReplay(ConnectivityMonitor& connectivity, QObject* parent = nullptr);

    // Starts a pass and returns; a pass under way runs once more instead (SyncApiService).
    void replay();
    bool isReplaying() const { return sync.isReplaying(); }

signals:
    // A pass ended, whatever its outcome.
    void passEnded();

private:
    QCoro::Task<> runPass();

    ApiFailedRequestSender sender;
    SyncApiService sync { sender };
};
