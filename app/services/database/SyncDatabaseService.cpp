/*
 * Keeps failed requests in the failed_requests table until they are replayed or dropped. Queueing
 * removes the older requests that a new value replaces and inserts the new row under one
 * savepoint. Replay reads, the queue check and the deletions by address or by user share the
 * ownRows condition and bindOwner, which looks up the signed-in user at each call. Listing all
 * errors and deleting by id disregard the owner.
 */
#include "SyncDatabaseService.h"

#include "DatabaseHandler.h"
#include "DatabaseRow.h"

#include <SQLiteCpp/Database.h>
#include "DatabaseSavepoint.h"
#include <SQLiteCpp/Statement.h>

#include <QDebug>

#include <algorithm>

namespace {

// SQLite's limit of bound parameters in one statement.
constexpr size_t maxBoundParameters = 32000;

constexpr const char* ownerColumn = "owner";

// Rows of nobody (queued before rows named their user) or of the signed-in user.
constexpr const char* ownRows = "(owner IS NULL OR owner = ?)";

// The index is the position of the one placeholder in ownRows, so it moves when other parameters
// precede it: 2 in isQueued, 4 in removeSuperseded. Binding NULL works because a comparison with
// NULL is never true in SQL, which leaves only the IS NULL half.
void bindOwner(SQLite::Statement& statement, int index)
{
    // No user signed in: only the rows of nobody match. (Bound as a copy: the text outlives no statement.)
    if (const std::optional<QString> owner = SyncDatabaseService::currentOwner())
        statement.bind(index, owner->toStdString());
    else
        statement.bind(index);
}

} // namespace

void SyncDatabaseService::insertError(const QString& path, const QString& method,
                                      const std::optional<nlohmann::ordered_json>& body, FailedRequestType type)
{
    insertError(path, method, body, type, currentOwner());
}

void SyncDatabaseService::insertError(const QString& path, const QString& method,
    const std::optional<nlohmann::ordered_json>& body, FailedRequestType type, const std::optional<QString>& owner)
{
    FailedRequest request;
    request.url = path;
    request.method = method;
    request.body = QString::fromStdString(body ? body->dump() : std::string("null"));
    request.type = static_cast<int>(type);
    try
    {
        // The id is left for the database to assign; the readers take ascending ids as the order
        // of the queue.
        nlohmann::ordered_json row = request.toJson();
        row.erase("id");
        row[ownerColumn] = owner ? nlohmann::ordered_json(owner->toStdString()) : nlohmann::ordered_json();
        // The newest value is the one the user wants on the server: an older one queued for the same address
        // would only be sent to be overwritten, or worse, after a newer one that went through.
        DatabaseSavepoint savepoint(DatabaseHandler::database(), "queue_request");
        // Types for which setsAValue is false are added beside earlier requests to the same
        // address.
        if (setsAValue(type))
            removeSuperseded(path, method);
        DatabaseRow::insert(DatabaseHandler::database(), FailedRequest::table, row, false);
        // Reached only when the insert succeeded. If it throws, the savepoint ends unreleased and
        // the older requests removed above stay queued.
        savepoint.release();
    }
    catch (const std::exception& error)
    {
        qWarning().noquote() << "offline queue: could not queue a" << method << "request:" << error.what();
    }
}

std::vector<FailedRequest> SyncDatabaseService::getErrors()
{
    SQLite::Statement query(DatabaseHandler::database(), "SELECT * FROM failed_requests ORDER BY id");
    return DatabaseRow::readRecords<FailedRequest>(query);
}

std::optional<QString> SyncDatabaseService::currentOwner()
{
    // A failed read counts as signed out: callers then match only rows without an owner, and rows
    // that name a user stay untouched.
    try
    {
        SQLite::Statement query(DatabaseHandler::database(), "SELECT email FROM users ORDER BY id LIMIT 1");
        if (query.executeStep() && !query.getColumn(0).isNull())
            return QString::fromStdString(query.getColumn(0).getString());
    }
    catch (const std::exception& error)
    {
        qWarning().noquote() << "offline queue: the signed-in user could not be read:" << error.what();
    }
    return std::nullopt;
}

std::vector<FailedRequest> SyncDatabaseService::getReplayable()
{
    SQLite::Statement query(DatabaseHandler::database(), std::string("SELECT * FROM failed_requests WHERE ") + ownRows + " ORDER BY id");
    bindOwner(query, 1);
    return DatabaseRow::readRecords<FailedRequest>(query);
}

bool SyncDatabaseService::hasReplayable()
{
    SQLite::Statement query(DatabaseHandler::database(), std::string("SELECT 1 FROM failed_requests WHERE ") + ownRows + " LIMIT 1");
    bindOwner(query, 1);
    return query.executeStep();
}

bool SyncDatabaseService::isQueued(int id)
{
    // The parentheses inside ownRows matter here: AND binds tighter than OR, so without them any
    // row of the user would match, whatever its id.
    SQLite::Statement query(DatabaseHandler::database(), std::string("SELECT 1 FROM failed_requests WHERE id = ? AND ") + ownRows);
    query.bind(1, id);
    bindOwner(query, 2);
    return query.executeStep();
}

void SyncDatabaseService::clearFailedRequests(const std::vector<FailedRequest>& requests)
{
    std::vector<int> ids;
    // A request without an id cannot be matched to a row and is passed over.
    for (const FailedRequest& request : requests)
        if (request.id)
            ids.push_back(*request.id);
    // Deletes in batches to stay within the parameter limit: 70000 ids go as 32000, 32000 and
    // 6000. An empty list runs no statement.
    for (size_t start = 0; start < ids.size(); start += maxBoundParameters)
    {
        const size_t count = std::min(maxBoundParameters, ids.size() - start);
        SQLite::Statement remove(DatabaseHandler::database(), "DELETE FROM failed_requests WHERE id IN (" + DatabaseRow::placeholders(count) + ")");
        // Parameters count from 1, the ids from 0.
        for (size_t i = 0; i < count; ++i)
            remove.bind(static_cast<int>(i + 1), ids[start + i]);
        remove.exec();
    }
}

// The address is compared as whole text, so the same path with another query string is not
// superseded. Practice session uploads are exempt even when address and method match.
void SyncDatabaseService::removeSuperseded(const QString& path, const QString& method)
{
    // Another user's held choice is theirs to send.
    SQLite::Statement remove(DatabaseHandler::database(),
        std::string("DELETE FROM failed_requests WHERE url = ? AND method = ? AND type <> ? AND ") + ownRows);
    remove.bind(1, path.toStdString());
    remove.bind(2, method.toStdString());
    remove.bind(3, static_cast<int>(FailedRequestType::uploadPracticeSession));
    bindOwner(remove, 4);
    remove.exec();
}

// Call this while the user's row still exists: the owner is read from it now, and without it only
// rows that name nobody are deleted.
void SyncDatabaseService::clearQueue()
{
    SQLite::Statement remove(DatabaseHandler::database(), std::string("DELETE FROM failed_requests WHERE ") + ownRows);
    bindOwner(remove, 1);
    remove.exec();
}
