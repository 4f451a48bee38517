#include "OfflineQueueReplay.h"

#include "services/api/ApiClient.h"
#include "services/database/DatabaseHandler.h"
#include "services/database/SyncDatabaseService.h"
#include "utils/ConnectivityMonitor.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <exception>

OfflineQueueReplay::OfflineQueueReplay(ConnectivityMonitor& connectivity, QObject* parent) : QObject(parent)
{
    connect(&connectivity, &ConnectivityMonitor::changed, this, &OfflineQueueReplay::replay);
}

void OfflineQueueReplay::followServerReachOf(ApiClient& client, Scheduler& timing)
{
    scheduler = &timing;
    connect(&client, &ApiClient::serverReached, this, &OfflineQueueReplay::serverReached);
    // A request that found no server may have queued itself: it is tried again later, not only at the
    // next start or network change. The retry's pass finds out whether anything waits.
    connect(&client, &ApiClient::serverMissed, this, [this] {
        // A pass under way sets its own retry when it ends.
        if (retry == 0 && !isReplaying())
            scheduleRetry();
    });
}

void OfflineQueueReplay::replay()
{
    cancelRetry();
    runPass();
}

void OfflineQueueReplay::serverReached()
{
    // The replay's own requests say nothing new; several answers at once start one pass.
    if (isReplaying() || answerPassDue || !answersStartPasses)
        return;
    answerPassDue = true;
    // Later, on the event loop: the answer is still being handled (a sign-in stores its user only then).
    QTimer::singleShot(0, this, [this] {
        answerPassDue = false;
        if (!isReplaying() && requestsWait())
            replay();
    });
}

QCoro::Task<> OfflineQueueReplay::runPass()
{
    const bool joinsRunningPass = sync.isReplaying();
    const QPointer<OfflineQueueReplay> self(this);
    try
    {
        co_await sync.syncFailedRequests();
    }
    catch (const std::exception& error)
    {
        // Nobody awaits the pass: its entries stay queued for the next one.
        qWarning().noquote() << "offline queue: the replay stopped:" << error.what();
    }
    catch (...)
    {
        qWarning("offline queue: the replay stopped");
    }
    if (!self || joinsRunningPass)
        co_return;
    if (requestsWait())
        scheduleRetry();
    else
        passesLeavingRequests = 0;
    if (scheduler != nullptr)
    {
        answersStartPasses = false;
        scheduler->schedule(answerPassSpacing, this, [this] { answersStartPasses = true; });
    }
    emit passEnded();
}

void OfflineQueueReplay::scheduleRetry()
{
    if (scheduler == nullptr)
        return;
    cancelRetry();
    const int doublings = std::min(passesLeavingRequests, 6);
    const auto delay = std::min(longestRetryDelay, firstRetryDelay * (1 << doublings));
    ++passesLeavingRequests;
    retry = scheduler->schedule(delay, this, [this] {
        retry = 0;
        runPass();
    });
}

void OfflineQueueReplay::cancelRetry()
{
    if (retry != 0 && scheduler != nullptr)
        scheduler->cancel(retry);
    retry = 0;
}

bool OfflineQueueReplay::requestsWait()
{
    if (!DatabaseHandler::isOpen())
        return false;
    try
    {
        return SyncDatabaseService::hasReplayable();
    }
    catch (const std::exception& error)
    {
        qWarning().noquote() << "offline queue: not readable:" << error.what();
        return false;
    }
}
