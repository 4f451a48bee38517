#pragma once

class SettingsStore;

namespace SQLite {
class Database;
}

// The schema steps of the local database, from an empty file up to the current version.
class DatabaseMigration
{
public:
    static constexpr int currentVersion = 26;

    // Runs, in ascending order, every step whose number is greater than the old version (and at most the last
    // version, which only tests lower to build older files). Steps create tables and add columns only where
    // they are missing, so running them on a damaged file repairs it; step 1 then leaves seeding to step 15,
    // since the kit tables may still hold rows.
    static void onUpgrade(SQLite::Database& database, int oldVersion, SettingsStore& settings, bool repairing = false,
                          int lastVersion = currentVersion);

    // Indexes on every foreign key and on the lookups by device, so cascades and reads never scan a whole
    // table. They carry no data: every open ensures them, whatever version the file came from.
    static void ensureIndexes(SQLite::Database& database);

    // Columns of this program's own beyond the numbered steps, added on every open where missing (a
    // nullable column, so a file without it reads as before): the user each queued request belongs to.
    static void ensureLocalColumns(SQLite::Database& database);

    // Step 15: writes the built-in rows again and keeps the user's kit choice by its preset.
    static void reseedKeepingKitChoice(SQLite::Database& database);
};
