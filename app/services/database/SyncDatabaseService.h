#pragma once

#include "models/database/FailedRequest.h"
#include "models/enums/FailedRequestType.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <optional>
#include <vector>

// The offline request queue: kit requests that found no network, replayed when it returns. Each row names
// the user who made it (by e-mail, in the column `owner`): a session the server ended keeps its rows for
// that user's next sign-in, and they are never sent with another user's token.
class SyncDatabaseService
{
public:
    // Queues a request by its path relative to the server (query included), method and body (none is stored
    // as the JSON text null), for the signed-in user. A failing insert is logged: the request has already
    // failed for its caller.
    static void insertError(const QString& path, const QString& method, const std::optional<nlohmann::ordered_json>& body,
                            FailedRequestType type);
    // The same for the user who made the request, read before it was sent: by the time a refused session's
    // request fails, that user is no longer stored.
    static void insertError(const QString& path, const QString& method, const std::optional<nlohmann::ordered_json>& body,
                            FailedRequestType type, const std::optional<QString>& owner);

    // The signed-in user's e-mail, under which new rows are queued; none while signed out or unreadable.
    static std::optional<QString> currentOwner();

    // Every queued request, oldest first.
    static std::vector<FailedRequest> getErrors();
    // The requests that may go out now: those of the signed-in user and those that name nobody.
    static std::vector<FailedRequest> getReplayable();
    static bool hasReplayable();

    // Whether the request is still queued for the signed-in user (a sign-out may have emptied or held the
    // queue meanwhile).
    static bool isQueued(int id);

    // Deletes the given requests with one bound placeholder per id.
    static void clearFailedRequests(const std::vector<FailedRequest>& requests);

    // Drops the queued requests for this address and method: a newer value for it has been sent or queued.
    static void removeSuperseded(const QString& path, const QString& method);

    // Empties the signed-in user's part of the queue (a sign-out by choice); the rows other users left
    // behind wait for them.
    static void clearQueue();
};
