#pragma once

#include "FailedRequestSender.h"

#include <QCoro/QCoroTask>
#include <QString>

// Replays the offline request queue when the network returns, one pass at a time: an event during a pass
// asks for one more pass after it instead of sending the same entries twice.
class SyncApiService
{
public:
    explicit SyncApiService(FailedRequestSender& sender);

    // Sends the queued requests oldest first, each awaited before the next; deletes each one as soon as it
    // went through and keeps those that failed. Of several for one address and method only the newest is
    // sent. An error other than the HTTP client's ends the pass and reaches the caller.
    QCoro::Task<> syncFailedRequests();

    bool isReplaying() const { return replaying; }

    // Only a path below the server's base URL is replayed, so a stored row can never send the token elsewhere.
    static bool isRelativePath(const QString& url);

private:
    QCoro::Task<> replayOnce();

    FailedRequestSender& sender;
    bool replaying = false;
    bool passRequested = false;
};
