/*
 * Turns JSON maps into SQL statements and result rows back into JSON maps. insert and update build
 * the statement text from the map's keys and pass each value through bind, while readRows collects
 * what toJson makes of each row. The key order of the ordered map ties each placeholder to its
 * value.
 */
#include "DatabaseRow.h"

namespace DatabaseRow {

// The statement must stand on a row. Truth values come back as the integers 0 and 1, and of two
// columns with the same name the later one wins.
Json toJson(SQLite::Statement& statement)
{
    Json row = Json::object();
    for (int i = 0; i < statement.getColumnCount(); ++i)
    {
        const SQLite::Column column = statement.getColumn(i);
        const std::string name = statement.getColumnName(i);
        if (column.isInteger())
            row[name] = column.getInt64();
        else if (column.isFloat())
            row[name] = column.getDouble();
        else if (column.isText() || column.isBlob())
            row[name] = column.getString();
        else
            row[name] = nullptr;
    }
    return row;
}

void bind(SQLite::Statement& statement, int index, const Json& value)
{
    if (value.is_null())
        statement.bind(index);
    else if (value.is_boolean())
        statement.bind(index, value.get<bool>() ? 1 : 0);
    else if (value.is_number_integer())
        statement.bind(index, static_cast<int64_t>(value.get<long long>()));
    else if (value.is_number_float())
        statement.bind(index, value.get<double>());
    else if (value.is_string())
        statement.bind(index, value.get<std::string>());
    else
        statement.bind(index, value.dump());
}

std::string placeholders(size_t count)
{
    std::string text;
    for (size_t i = 0; i < count; ++i)
        text += i == 0 ? "?" : ", ?";
    return text;
}

// With replace, SQLite deletes the conflicting row first: columns absent from the map fall back to
// their defaults, and with foreign keys enforced, child rows that cascade are deleted too. An
// empty map gives invalid SQL and throws.
long long insert(SQLite::Database& database, const std::string& table, const Json& row, bool replace)
{
    std::string columns;
    for (const auto& [key, value] : row.items())
        columns += (columns.empty() ? "" : ", ") + key;
    SQLite::Statement statement(database, std::string(replace ? "INSERT OR REPLACE INTO " : "INSERT INTO ") + table
                                              + " (" + columns + ") VALUES (" + placeholders(row.size()) + ")");
    int index = 1;
    for (const auto& [key, value] : row.items())
        bind(statement, index++, value);
    statement.exec();
    return database.getLastInsertRowid();
}

void update(SQLite::Database& database, const std::string& table, const Json& row, const std::string& condition,
            const std::vector<Json>& conditionValues)
{
    std::string assignments;
    for (const auto& [key, value] : row.items())
        if (key != "id")
            assignments += (assignments.empty() ? "" : ", ") + key + " = ?";
    SQLite::Statement statement(database, "UPDATE " + table + " SET " + assignments
                                              + (condition.empty() ? "" : " WHERE " + condition));
    // Both loops must skip "id" alike, or values shift to the wrong column. For id, name and bpm
    // with the condition "id = ?", name takes 1, bpm 2 and the condition value 3.
    int index = 1;
    for (const auto& [key, value] : row.items())
        if (key != "id")
            bind(statement, index++, value);
    for (const Json& value : conditionValues)
        bind(statement, index++, value);
    statement.exec();
}

std::vector<Json> readRows(SQLite::Statement& query)
{
    std::vector<Json> rows;
    while (query.executeStep())
        rows.push_back(toJson(query));
    return rows;
}

} // namespace DatabaseRow
