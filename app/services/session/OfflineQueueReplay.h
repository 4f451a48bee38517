#pragma once

#include "services/api/services/ApiFailedRequestSender.h"
#include "services/api/services/SyncApiService.h"
#include "utils/Scheduler.h"

#include <QObject>
#include <QPointer>

#include <chrono>

class ApiClient;
class ConnectivityMonitor;

// The application's one replay of the offline request queue: a pass at start, at every connectivity change,
// soon after any request the server answers, and on a growing backoff while requests stay queued, over the
// process's authenticated client. A pass holds on to this object: destroy it only while no pass is under way
// (at the end of the process the event loop no longer resumes one).
class OfflineQueueReplay : public QObject
{
    Q_OBJECT

public:
    // The first retry after a failure and the longest wait between two; each pass that leaves requests
    // queued doubles the wait.
    static constexpr std::chrono::milliseconds firstRetryDelay { std::chrono::seconds(5) };
    static constexpr std::chrono::milliseconds longestRetryDelay { std::chrono::minutes(5) };
    // An answer of the server starts a pass at most this often, so a request the server keeps refusing is
    // not sent again after every page's request.
    static constexpr std::chrono::milliseconds answerPassSpacing { std::chrono::seconds(5) };

    OfflineQueueReplay(ConnectivityMonitor& connectivity, QObject* parent = nullptr);

    // From now on the client's answers and misses start passes and retries, timed on the scheduler.
    void followServerReachOf(ApiClient& client, Scheduler& timing);

    // Starts a pass and returns; a pass under way runs once more instead (SyncApiService).
    void replay();
    bool isReplaying() const { return sync.isReplaying(); }
    bool retryScheduled() const { return retry != 0; }

signals:
    // A pass ended, whatever its outcome.
    void passEnded();

private:
    QCoro::Task<> runPass();
    void serverReached();
    void scheduleRetry();
    void cancelRetry();
    // Whether the signed-in user still has requests queued; false when the queue cannot be read.
    static bool requestsWait();

    ApiFailedRequestSender sender;
    SyncApiService sync { sender };
    Scheduler* scheduler = nullptr;
    Scheduler::Id retry = 0;
    int passesLeavingRequests = 0;
    bool answerPassDue = false;
    bool answersStartPasses = true;
};
