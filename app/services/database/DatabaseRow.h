#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <nlohmann/json.hpp>

#include <QDebug>

#include <string>
#include <vector>

// Moves rows between SQLite and the records' JSON maps. Column names come from our own records and tables,
// never from outside input; every value travels as a bound parameter.
namespace DatabaseRow {

using Json = nlohmann::ordered_json;

// The current row of a statement as a JSON map keyed by column name, each value by its stored type.
Json toJson(SQLite::Statement& statement);

// Binds one JSON value (null, truth value as 0/1, integer, real, text) at a 1-based index.
void bind(SQLite::Statement& statement, int index, const Json& value);

// "?, ?, ?" for count values; the count is all that enters the statement text.
std::string placeholders(size_t count);

// Inserts the map's keys as columns; with replace, a row with the same key is replaced. Returns the row id.
long long insert(SQLite::Database& database, const std::string& table, const Json& row, bool replace);

// Sets every column of the map except "id" on the rows that meet the condition (its values bound in order),
// or on every row when there is no condition.
void update(SQLite::Database& database, const std::string& table, const Json& row, const std::string& condition = {},
            const std::vector<Json>& conditionValues = {});

inline void updateById(SQLite::Database& database, const std::string& table, const Json& row, long long id)
{
    update(database, table, row, "id = ?", { Json(id) });
}

// Runs a query whose parameters are already bound and parses each row into a record; a row that does not
// parse is reported and skipped so that one bad row never hides the others.
template <typename Record>
std::vector<Record> readRecords(SQLite::Statement& query)
{
    std::vector<Record> records;
    while (query.executeStep())
    {
        const Json row = toJson(query);
        try
        {
            records.push_back(Record::fromJson(row));
        }
        catch (const std::exception& error)
        {
            qWarning().noquote() << "database: skipped a row that does not read:" << error.what();
        }
    }
    return records;
}

// All rows of a query as JSON maps.
std::vector<Json> readRows(SQLite::Statement& query);

} // namespace DatabaseRow
