#include "OfflineQueueReplay.h"

#include "utils/ConnectivityMonitor.h"

#include <QDebug>
#include <QPointer>

#include <exception>

OfflineQueueReplay::OfflineQueueReplay(ConnectivityMonitor& connectivity, QObject* parent) : QObject(parent)
{
    connect(&connectivity, &ConnectivityMonitor::changed, this, &OfflineQueueReplay::replay);
}

void OfflineQueueReplay::replay()
{
    runPass();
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
    if (self && !joinsRunningPass)
        emit passEnded();
}
