#pragma once

namespace SQLite {
class Database;
}

// Writes and removes the built-in kit content (libraries, kits, sounds, pads, pad sounds, parts, samples).
class DatabaseSeeder
{
public:
    // Inserts every built-in row. Plain inserts: the kit tables must be empty, or the first duplicate id fails
    // the whole seed (nothing of it stays).
    static void seedDatabase(SQLite::Database& database);

    // Deletes every row of the kit tables. The users' key to a kit has no action: clear it first.
    static void deleteSeededData(SQLite::Database& database);
};
