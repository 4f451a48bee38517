#include "DatabaseHandler.h"

#include "DatabaseMigration.h"
#include "DatabaseSeeder.h"
#include "utils/PrivateFiles.h"
#include "utils/SettingsStore.h"

#include "DatabaseSavepoint.h"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <sqlite3.h>

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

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
    if (!QFile::rename(path, target) && !QFile::remove(path))
        throw SQLite::Exception("the file cannot be moved aside: its folder takes no writes", SQLITE_CANTOPEN);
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

// The file, opened, moved aside where it cannot be read or is damaged, and brought to the current schema.
std::unique_ptr<SQLite::Database> openOnDisk(const QString& path, SettingsStore& settings)
{
    PrivateFiles::makeFolder(QFileInfo(path).absolutePath());
    int version = 0;
    auto database = openReadable(path, version);
    if (version > DatabaseMigration::currentVersion)
    {
        // Written by a newer version of the program: its schema cannot be read back safely.
        database.reset();
        moveAside(path, QString("version-%1").arg(version));
        database = openFile(path);
        version = storedVersion(*database);
    }
    if (version < DatabaseMigration::currentVersion)
        migrate(*database, version, settings); // a failing step throws here, and the handle closes with it
    if (kitTableExists(*database) && !schemaComplete(*database))
    {
        // A table lost to damage cannot be made again in place (the later steps only add columns).
        database.reset();
        moveAside(path, "incomplete");
        database = openFile(path);
        migrate(*database, storedVersion(*database), settings);
    }
    // A file that reads may still refuse every write (a folder turned read-only after a crash left the
    // write-ahead log beside it): one write now, so such a start runs in memory instead of failing later at
    // the first course it opens. A refusal throws here as a write fault.
    database->exec("PRAGMA user_version = " + std::to_string(DatabaseMigration::currentVersion));
    return database;
}

std::unique_ptr<SQLite::Database> emptyInMemory()
{
    auto database = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    database->exec("PRAGMA foreign_keys = ON");
    return database;
}

// A copy of what the file holds, as far as it can be read, or an empty database.
std::unique_ptr<SQLite::Database> copyInMemory(const QString& path)
{
    auto copy = emptyInMemory();
    if (!QFileInfo(path).isFile())
        return copy;
    try
    {
        // Opened as unchanging: a reader of a write-ahead-log file would otherwise make its shared-memory file
        // beside it, in the very folder that refuses it. As an address every character of the path stays
        // part of the path.
        const QByteArray address = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded() + "?immutable=1";
        SQLite::Database stored(address.constData(), SQLite::OPEN_READONLY | SQLite::OPEN_URI);
        SQLite::Backup(*copy, stored).executeStep();
        if (copy->execAndGet("PRAGMA quick_check").getString() == "ok")
            return copy;
        qWarning().noquote() << "database:" << path << "is damaged - this run starts from an empty one";
    }
    catch (const SQLite::Exception& error)
    {
        qWarning().noquote() << "database:" << path << "cannot be read either (" << error.what() << ") - this run starts from an empty one";
    }
    return emptyInMemory();
}

// The folder takes no writes (read-only, or a file where the folder should be): the run works on a copy in
// memory, brought to the current schema, so the user keeps the account and kits the file holds. Nothing is
// written to the file; the next start that can write it goes on from it as it was.
std::unique_ptr<SQLite::Database> openInMemory(const QString& path, SettingsStore& settings)
{
    auto database = copyInMemory(path);
    int version = storedVersion(*database);
    if (version > DatabaseMigration::currentVersion || (kitTableExists(*database) && !schemaComplete(*database)))
    {
        database = emptyInMemory();
        version = 0;
    }
    if (version < DatabaseMigration::currentVersion)
        migrate(*database, version, settings);
    return database;
}

bool& keptInMemoryFlag()
{
    static bool inMemory = false;
    return inMemory;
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
    std::unique_ptr<SQLite::Database> database;
    keptInMemoryFlag() = false;
    try
    {
        database = openOnDisk(options.path, settings);
    }
    catch (const std::exception& error)
    {
        if (!isWriteFault(error))
            throw;
        qWarning().noquote() << "database:" << options.path << "cannot be written (" << error.what()
                             << ") - this run keeps its changes in memory";
        database = openInMemory(options.path, settings);
        keptInMemoryFlag() = true;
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
    DatabaseMigration::ensureLocalColumns(open);
    if (kitTableEmpty(open))
    {
        deleteTables(open);
        DatabaseSeeder::seedDatabase(open);
        // The application starts as after a first installation; a file only out of reach for this run keeps
        // the settings that go with it for the next.
        if (!keptInMemoryFlag() || !QFileInfo::exists(options.path))
            settings.clear();
    }
}

SQLite::Database& DatabaseHandler::database()
{
    if (!handle())
        throw std::logic_error("the local database is not open yet");
    return *handle();
}

bool DatabaseHandler::isOpen() { return handle() != nullptr; }

bool DatabaseHandler::keptInMemory() { return keptInMemoryFlag(); }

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
