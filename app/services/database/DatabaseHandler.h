#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <memory>

class SettingsStore;

namespace SQLite {
class Database;
}

// Owns the one local database: the file "korvanta_database.db" in the user's data folder, opened once at
// start-up before the first screen, migrated to the current schema and repaired, and never closed.
class DatabaseHandler
{
public:
    struct Options
    {
        QString path = defaultPath();
        SettingsStore* settings = nullptr; // the process's store when not given
        // Where the non-fatal report of a missing kit table goes; a log line when not given.
        std::function<void(const QString& message)> reportNonFatal;
    };

    static QString defaultPath();

    // Opens or creates the file, runs the schema steps and the repairs and keeps the handle. A file that is not
    // a database, or one written by a newer version, is moved aside and built afresh. A folder that takes no
    // writes leaves the run on a copy in memory (see keptInMemory). A failing step rolls back, closes the
    // file and throws.
    static void setupDatabase(const Options& options);
    static void setupDatabase() { setupDatabase(Options()); }

    // The open handle; throws when setupDatabase has not stored one.
    static SQLite::Database& database();
    static bool isOpen();
    // Whether the open database is a copy in memory because the file's folder took no writes: what the user
    // changes lasts until the program ends.
    static bool keptInMemory();

    // Deletes the content rows (users, kits and their pads, samples, parts, sounds, libraries, difficulties
    // and the chapter content). Assignments, tooltips and the offline queue keep theirs.
    static void deleteTables(SQLite::Database& database);

    // Whether the error is a write the disk refused (full, read-only, failing, or a file it cannot create):
    // the statement changed nothing and the next one can succeed once the disk takes writes again.
    static bool isWriteFault(const std::exception& error);

    // Drops the handle (tests open a fresh file per case).
    static void close();

private:
    static std::unique_ptr<SQLite::Database>& handle();
};
