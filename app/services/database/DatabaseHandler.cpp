#include "DatabaseHandler.h"

#include "DatabaseMigration.h"
#include "DatabaseSeeder.h"
#include "utils/PrivateFiles.h"
#include "utils/SettingsStore.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include "DatabaseSavepoint.h"
#include <SQLiteCpp/Transaction.h>

#include <sqlite3.h>

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <stdexcept>

namespace {

constexpr const char* fileName = "korvanta_database.db";

std::unique_ptr<SQLite::Database> openFile(const QString& path)
{
    // The database holds the user's e-mail: made the user's alone before SQLite creates it.
    PrivateFiles::makeFile(path);
    auto database = std::make_unique<SQLite::Database>(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // Foreign keys are a per-connection setting, and a no-op inside a transaction: set it first.
    database->exec("PRAGMA foreign_keys = ON");
    // The main thread writes here (a sign-in, a chapter refreshed before a run): with a write-ahead log a commit
    // is a write, not a wait for the disk, and the log reaches the file at its checkpoints.
    database->exec("PRAGMA journal_mode = WAL");
    database->exec("PRAGMA synchronous = NORMAL");
    return database;
}

int storedVersion(SQLite::Database& database) { return database.execAndGet("PRAGMA user_version").getInt(); }

// Keeps the old file beside the new one instead of deleting it, so nothing is lost for good.
void moveAside(const QString& path, const QString& reason)
{
    const QString target = path + "." + reason + "-" + QDateTime::currentDateTimeUtc().toString("yyyyMMddHHmmsszzz");
    qWarning().noquote() << "database:" << path << "is" << reason << "- moved to" << target << "and built afresh";
    QFile::remove(target);
    if (!QFile::rename(path, target))
        QFile::remove(path);
    for (const char* suffix : { "-journal", "-wal", "-shm" })
        QFile::remove(path + suffix);
}

// Opens the file and reads its version; a file that is not an SQLite database is moved aside first.
std::unique_ptr<SQLite::Database> openReadable(const QString& path, int& version)
{
    try
    {
        auto database = openFile(path);
        version = storedVersion(*database);
        // A file whose header reads but whose pages are damaged fails later, in whichever statement meets
        // them: every start would show no courses. Checked here, it is rebuilt like an unreadable one.
        if (database->execAndGet("PRAGMA quick_check").getString() == "ok")
            return database;
        database.reset();
        moveAside(path, "damaged");
        database = openFile(path);
        version = storedVersion(*database);
        return database;
    }
    catch (const SQLite::Exception& error)
    {
        if (error.getErrorCode() != SQLITE_NOTADB && error.getErrorCode() != SQLITE_CORRUPT)
            throw;
    }
    moveAside(path, "unreadable");
    auto database = openFile(path);
    version = storedVersion(*database);
    return database;
}

void migrate(SQLite::Database& database, int fromVersion, SettingsStore& settings)
{
    SQLite::Transaction transaction(database, SQLite::TransactionBehavior::EXCLUSIVE);
    DatabaseMigration::onUpgrade(database, fromVersion, settings);
    database.exec("PRAGMA user_version = " + std::to_string(DatabaseMigration::currentVersion));
    transaction.commit();
}

bool kitTableExists(SQLite::Database& database)
{
    SQLite::Statement query(database, "SELECT name FROM sqlite_master WHERE type='table' AND name='drum_kits'");
    return query.executeStep();
}

// Every table of the current schema; the kit table alone is repaired in place.
bool schemaComplete(SQLite::Database& database)
{
    for (const char* table : { "libraries", "sounds", "parts", "samples", "pads", "pad_sounds", "drum_kits", "users",
             "failed_requests", "courses", "chapters", "chapter_parts", "chapter_part_tags", "chapter_part_tag_mappings",
             "difficulties", "assignments", "tooltips" })
    {
        SQLite::Statement query(database, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
        query.bind(1, table);
        if (!query.executeStep())
            return false;
    }
    return true;
}

bool kitTableEmpty(SQLite::Database& database)
{
    return database.execAndGet("SELECT COUNT(*) FROM drum_kits").getInt() == 0;
}

} // namespace

QString DatabaseHandler::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/" + fileName;
}

std::unique_ptr<SQLite::Database>& DatabaseHandler::handle()
{
    static std::unique_ptr<SQLite::Database> database;
    return database;
}

void DatabaseHandler::setupDatabase(const Options& options)
{
    SettingsStore& settings = options.settings ? *options.settings : SettingsStore::instance();
    PrivateFiles::makeFolder(QFileInfo(options.path).absolutePath());

    int version = 0;
    auto database = openReadable(options.path, version);
    if (version > DatabaseMigration::currentVersion)
    {
        // Written by a newer version of the program: its schema cannot be read back safely.
        database.reset();
        moveAside(options.path, QString("version-%1").arg(version));
        database = openFile(options.path);
        version = storedVersion(*database);
    }
    if (version < DatabaseMigration::currentVersion)
        migrate(*database, version, settings); // a failing step throws here, and the handle closes with it
    if (kitTableExists(*database) && !schemaComplete(*database))
    {
        // A table lost to damage cannot be made again in place (the later steps only add columns).
        database.reset();
        moveAside(options.path, "incomplete");
        database = openFile(options.path);
        migrate(*database, storedVersion(*database), settings);
    }

    handle() = std::move(database);
    SQLite::Database& open = *handle();

    if (!kitTableExists(open))
    {
        const QString message = "CheckTable is empty";
        if (options.reportNonFatal)
            options.reportNonFatal(message);
        else
            qWarning().noquote() << "database:" << message;
        DatabaseMigration::onUpgrade(open, 0, settings, /*repairing=*/true);
    }
    DatabaseMigration::ensureIndexes(open);
    if (kitTableEmpty(open))
    {
        deleteTables(open);
        DatabaseSeeder::seedDatabase(open);
        settings.clear(); // the application starts as after a first installation
    }
}

SQLite::Database& DatabaseHandler::database()
{
    if (!handle())
        throw std::logic_error("the local database is not open yet");
    return *handle();
}

bool DatabaseHandler::isOpen() { return handle() != nullptr; }

bool DatabaseHandler::isWriteFault(const std::exception& error)
{
    const auto* storage = dynamic_cast<const SQLite::Exception*>(&error);
    if (storage == nullptr)
        return false;
    const int code = storage->getErrorCode() & 0xFF;
    return code == SQLITE_FULL || code == SQLITE_READONLY || code == SQLITE_IOERR || code == SQLITE_CANTOPEN;
}

void DatabaseHandler::close() { handle().reset(); }

void DatabaseHandler::deleteTables(SQLite::Database& database)
{
    // Children before parents where the keys have no action; pads and pad sounds go with their kits.
    DatabaseSavepoint savepoint(database, "delete_tables");
    for (const char* table : { "users", "drum_kits", "samples", "parts", "sounds", "libraries", "difficulties",
                               "chapter_part_tag_mappings", "chapter_part_tags", "chapter_parts", "chapters", "courses" })
        database.exec(std::string("DELETE FROM ") + table);
    savepoint.release();
}
