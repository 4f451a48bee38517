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

} // namespace

void SyncDatabaseService::insertError(const QString& path, const QString& method,
                                      const std::optional<nlohmann::ordered_json>& body, FailedRequestType type)
{
    FailedRequest request;
    request.url = path;
    request.method = method;
    request.body = QString::fromStdString(body ? body->dump() : std::string("null"));
    request.type = static_cast<int>(type);
    try
    {
        nlohmann::ordered_json row = request.toJson();
        row.erase("id");
        // The newest value is the one the user wants on the server: an older one queued for the same address
        // would only be sent to be overwritten, or worse, after a newer one that went through.
        DatabaseSavepoint savepoint(DatabaseHandler::database(), "queue_request");
        if (setsAValue(type))
            removeSuperseded(path, method);
        DatabaseRow::insert(DatabaseHandler::database(), FailedRequest::table, row, false);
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

bool SyncDatabaseService::isQueued(int id)
{
    SQLite::Statement query(DatabaseHandler::database(), "SELECT 1 FROM failed_requests WHERE id = ?");
    query.bind(1, id);
    return query.executeStep();
}

void SyncDatabaseService::clearFailedRequests(const std::vector<FailedRequest>& requests)
{
    std::vector<int> ids;
    for (const FailedRequest& request : requests)
        if (request.id)
            ids.push_back(*request.id);
    for (size_t start = 0; start < ids.size(); start += maxBoundParameters)
    {
        const size_t count = std::min(maxBoundParameters, ids.size() - start);
        SQLite::Statement remove(DatabaseHandler::database(), "DELETE FROM failed_requests WHERE id IN (" + DatabaseRow::placeholders(count) + ")");
        for (size_t i = 0; i < count; ++i)
            remove.bind(static_cast<int>(i + 1), ids[start + i]);
        remove.exec();
    }
}

void SyncDatabaseService::removeSuperseded(const QString& path, const QString& method)
{
    SQLite::Statement remove(DatabaseHandler::database(), "DELETE FROM failed_requests WHERE url = ? AND method = ? AND type <> ?");
    remove.bind(1, path.toStdString());
    remove.bind(2, method.toStdString());
    remove.bind(3, static_cast<int>(FailedRequestType::uploadPracticeSession));
    remove.exec();
}

void SyncDatabaseService::clearQueue() { DatabaseHandler::database().exec("DELETE FROM failed_requests"); }
