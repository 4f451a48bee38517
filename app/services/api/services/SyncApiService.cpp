/*
 * Works through a snapshot of the stored queue and decides for each row whether to drop it, leave
 * it or send it. syncFailedRequests guards the entry with two flags, and replayOnce makes a single
 * pass. Each send suspends the coroutine, so the queue can change under the snapshot, and every
 * row is looked up again before use. The flags have no lock, so calls must come from one thread.
 */
#include "SyncApiService.h"

#include "models/enums/FailedRequestType.h"
#include "services/database/SyncDatabaseService.h"

#include <QDebug>
#include <QUrl>

#include <vector>

SyncApiService::SyncApiService(FailedRequestSender& sender) : sender(sender) {}

bool SyncApiService::isRelativePath(const QString& url)
{
    // "/users/self" passes, but "//host/path" also begins with a slash and names another host, so
    // it is refused before parsing.
    if (!url.startsWith('/') || url.startsWith("//") || url.contains('\\'))
        return false;
    const QUrl parsed(url, QUrl::StrictMode);
    return parsed.isValid() && parsed.isRelative() && parsed.host().isEmpty();
}

QCoro::Task<> SyncApiService::syncFailedRequests()
{
    if (replaying)
    {
        // The running pass may have read the queue before the newest row was stored. This caller
        // returns at once, without waiting for the replay.
        passRequested = true;
        co_return;
    }
    replaying = true;
    try
    {
        do
        {
            // Cleared before the pass, so a call arriving while replayOnce is suspended can set it
            // again. Three such calls still cause only one more pass.
            passRequested = false;
            co_await replayOnce();
        } while (passRequested);
    }
    catch (...)
    {
        // Left set, this flag would make each later call return without sending.
        replaying = false;
        passRequested = false;
        throw;
    }
    replaying = false;
}

namespace {

// A later entry for the same address and method carries the newer value.
bool supersededLater(const std::vector<FailedRequest>& queue, size_t index)
{
    if (!setsAValue(static_cast<FailedRequestType>(queue[index].type)))
        return false;
    // For entries A, B, A the first A is superseded by the third entry, and the last A stays.
    for (size_t later = index + 1; later < queue.size(); ++later)
        if (queue[later].url == queue[index].url && queue[later].method == queue[index].method)
            return true;
    return false;
}

} // namespace

QCoro::Task<> SyncApiService::replayOnce()
{
    // Another user's held requests wait for that user's sign-in.
    const std::vector<FailedRequest> queue = SyncDatabaseService::getReplayable();
    for (size_t index = 0; index < queue.size(); ++index)
    {
        const FailedRequest& request = queue[index];
        if (!request.id || !SyncDatabaseService::isQueued(*request.id))
            continue; // emptied meanwhile, for example by a sign-out, or superseded by a newer value
        if (supersededLater(queue, index))
        {
            // Deleted before the newer entry is sent: if that send fails, only the newest value
            // waits in the queue.
            SyncDatabaseService::clearFailedRequests({ request });
            continue;
        }
        if (!isRelativePath(request.url))
        {
            qWarning() << "offline queue: skipped request" << *request.id << "whose address is not a server path";
            continue;
        }
        std::optional<nlohmann::ordered_json> body;
        if (request.body)
        {
            // The last argument turns parse exceptions off, so one unreadable body skips its row
            // instead of ending the pass.
            const auto decoded = nlohmann::ordered_json::parse(request.body->toStdString(), nullptr, false);
            if (decoded.is_discarded())
            {
                qWarning() << "offline queue: skipped request" << *request.id << "whose body is not JSON";
                continue;
            }
            // A stored JSON null is sent like a missing body.
            if (!decoded.is_null())
                body = decoded;
        }
        const auto outcome = co_await sender.send(request.method, request.url, body);
        // Removed at once: a pass cut short (the end of the process) does not send it again.
        if (outcome == FailedRequestSender::Outcome::succeeded)
            SyncDatabaseService::clearFailedRequests({ request });
    }
}
