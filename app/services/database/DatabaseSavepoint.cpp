#include "DatabaseSavepoint.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <QtGlobal>

DatabaseSavepoint::DatabaseSavepoint(SQLite::Database& db, std::string savepointName)
    : database(db), name(std::move(savepointName)), outermost(sqlite3_get_autocommit(db.getHandle()) != 0)
{
    database.exec("SAVEPOINT " + name);
}

DatabaseSavepoint::~DatabaseSavepoint()
{
    if (released)
        return;
    // SQLite may have ended the transaction itself (an I/O error rolls it back): then both fail, harmlessly.
    try
    {
        database.exec("ROLLBACK TO SAVEPOINT " + name);
        database.exec("RELEASE SAVEPOINT " + name); // nothing is left to write
    }
    catch (const std::exception& error)
    {
        qDebug("savepoint %s: %s", name.c_str(), error.what());
    }
    // The transaction this savepoint began must not outlive it.
    if (outermost && sqlite3_get_autocommit(database.getHandle()) == 0)
    {
        try
        {
            database.exec("ROLLBACK");
        }
        catch (const std::exception& error)
        {
            qWarning("savepoint %s: the transaction could not be ended: %s", name.c_str(), error.what());
        }
    }
}

void DatabaseSavepoint::release()
{
    database.exec("RELEASE SAVEPOINT " + name);
    released = true;
}
