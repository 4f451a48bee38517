#include "SyncApiService.h"

#include "services/database/SyncDatabaseService.h"

#include <QDebug>
#include <QUrl>

#include <vector>

SyncApiService::SyncApiService(FailedRequestSender& sender) : sender(sender) {}

bool SyncApiService::isRelativePath(const QString& url)
{
    if (!url.startsWith('/') || url.startsWith("//") || url.contains('\\'))
        return false;
    const QUrl parsed(url, QUrl::StrictMode);
    return parsed.isValid() && parsed.isRelative() && parsed.host().isEmpty();
}

QCoro::Task<> SyncApiService::syncFailedRequests()
{
    if (replaying)
    {
        passRequested = true;
        co_return;
    }
    replaying = true;
    try
    {
        do
        {
            passRequested = false;
            co_await replayOnce();
        } while (passRequested);
    }
    catch (...)
    {
        replaying = false;
        passRequested = false;
        throw;
    }
    replaying = false;
}

QCoro::Task<> SyncApiService::replayOnce()
{
    std::vector<FailedRequest> done;
    for (const FailedRequest& request : SyncDatabaseService::getErrors())
    {
        if (!request.id || !SyncDatabaseService::isQueued(*request.id))
            continue; // emptied meanwhile, for example by a sign-out
        if (!isRelativePath(request.url))
        {
            qWarning() << "offline queue: skipped request" << *request.id << "whose address is not a server path";
            continue;
        }
        std::optional<nlohmann::ordered_json> body;
        if (request.body)
        {
            const auto decoded = nlohmann::ordered_json::parse(request.body->toStdString(), nullptr, false);
            if (decoded.is_discarded())
            {
                qWarning() << "offline queue: skipped request" << *request.id << "whose body is not JSON";
                continue;
            }
            if (!decoded.is_null())
                body = decoded;
        }
        const auto outcome = co_await sender.send(request.method, request.url, body);
        if (outcome == FailedRequestSender::Outcome::succeeded)
            done.push_back(request);
    }
    if (!done.empty())
        SyncDatabaseService::clearFailedRequests(done);
}
