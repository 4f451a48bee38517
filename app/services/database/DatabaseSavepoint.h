#pragma once

#include <string>

namespace SQLite {
class Database;
}

// A savepoint that, left without release(), undoes its changes and ends. The library's own savepoint only
// rolls back to itself: after a commit the disk refused (a full disk keeps the transaction open), the
// transaction it began stayed open, and every later change sat in it and never reached the file.
class DatabaseSavepoint
{
public:
    DatabaseSavepoint(SQLite::Database& database, std::string name);
    ~DatabaseSavepoint();
    DatabaseSavepoint(const DatabaseSavepoint&) = delete;
    DatabaseSavepoint& operator=(const DatabaseSavepoint&) = delete;

    // Keeps the changes; the outermost savepoint commits them. Throws when the disk refuses them.
    void release();

private:
    SQLite::Database& database;
    std::string name;
    bool outermost; // began the transaction
    bool released = false;
};
