/*
 * Writes the built-in rows and clears the tables that hold kit content, each inside its own
 * savepoint so that a failure undoes the whole call. Inserts are plain, so rows with the same keys
 * must be deleted before seeding again.
 */
#include "DatabaseSeeder.h"

#include "BuiltInRows.h"
#include "DatabaseRow.h"

#include <SQLiteCpp/Database.h>
#include "DatabaseSavepoint.h"
#include <SQLiteCpp/Statement.h>

void DatabaseSeeder::seedDatabase(SQLite::Database& database)
{
    // A savepoint nests inside the migration's transaction and keeps a failed seed from leaving half the rows.
    DatabaseSavepoint savepoint(database, "seed_database");
    for (const BuiltInTable& table : BuiltInRows::tables())
    {
        std::string columns;
        for (const std::string& column : table.columns)
            columns += (columns.empty() ? "" : ", ") + column;
        SQLite::Statement insert(database, "INSERT INTO " + table.name + " (" + columns + ") VALUES ("
                                               + DatabaseRow::placeholders(table.columns.size()) + ")");
        for (const auto& row : table.rows)
        {
            // The text is bound without a copy, so the row must stay unchanged until exec has run.
            for (size_t i = 0; i < row.size(); ++i)
                insert.bindNoCopy(static_cast<int>(i + 1), row[i]);
            insert.exec();
            // SQLite refuses new bindings on a statement that has run until it is reset.
            insert.reset();
        }
    }
    savepoint.release();
}

// Clear users.selected_drum_kit_id first: with foreign keys enforced, a selected kit blocks the
// delete.
void DatabaseSeeder::deleteSeededData(SQLite::Database& database)
{
    DatabaseSavepoint savepoint(database, "delete_seeded_data");
    for (const char* table : { "drum_kits", "samples", "pads", "parts", "sounds", "pad_sounds", "libraries" })
        database.exec(std::string("DELETE FROM ") + table);
    savepoint.release();
}
