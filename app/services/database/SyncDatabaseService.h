#pragma once

#include "models/database/FailedRequest.h"
#include "models/enums/FailedRequestType.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <optional>
#include <vector>

// The offline request queue: kit requests that found no network, replayed when it returns.
class SyncDatabaseService
{
public:
    // Queues a request by its path relative to the server (query included), method and body (none is stored
    // as the JSON text null). A failing insert is logged: the request has already failed for its caller.
    static void insertError(const QString& path, const QString& method, const std::optional<nlohmann::ordered_json>& body,
                            FailedRequestType type);

    // Every queued request, oldest first.
    static std::vector<FailedRequest> getErrors();

    // Whether the request is still queued (a sign-out may have emptied the queue meanwhile).
    static bool isQueued(int id);

    // Deletes the given requests with one bound placeholder per id.
    static void clearFailedRequests(const std::vector<FailedRequest>& requests);

    // Drops the queued requests for this address and method: a newer value for it has been sent or queued.
    static void removeSuperseded(const QString& path, const QString& method);

    // Empties the queue: a signed-out user's requests must not be replayed with the next user's token.
    static void clearQueue();
};
