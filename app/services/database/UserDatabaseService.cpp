/*
 * Maintains the users table and resets the local content. Kit ids from the server are translated
 * to local ids through backend_id before they are written, both when a whole user is stored and
 * when only the kit changes. Operations of several steps run in a savepoint, so they take effect
 * together or not at all.
 */
#include "UserDatabaseService.h"

#include "DatabaseHandler.h"
#include "DatabaseRow.h"
#include "DatabaseSeeder.h"

#include <SQLiteCpp/Database.h>
#include "DatabaseSavepoint.h"
#include <SQLiteCpp/Statement.h>

namespace {

std::optional<int> localKitWithBackendId(int backendKitId)
{
    // If several kits share the backend id, the lowest local id wins.
    SQLite::Statement query(DatabaseHandler::database(), "SELECT id FROM drum_kits WHERE backend_id = ? ORDER BY id LIMIT 1");
    query.bind(1, backendKitId);
    if (!query.executeStep())
        return std::nullopt;
    return query.getColumn(0).getInt();
}

} // namespace

std::optional<User> UserDatabaseService::getUserFromDatabase()
{
    SQLite::Statement query(DatabaseHandler::database(), "SELECT * FROM users ORDER BY id LIMIT 1");
    auto users = DatabaseRow::readRecords<User>(query);
    return users.empty() ? std::nullopt : std::optional<User>(users.front());
}

bool UserDatabaseService::insertUser(bool verified, const QString& name, const QString& email, const Clock& clock)
{
    User user;
    user.name = name;
    user.email = email;
    user.verified = verified ? 1 : 0;
    user.timeCreated = clock.now();
    nlohmann::ordered_json row = user.toJson();
    row.erase("id");
    DatabaseRow::insert(DatabaseHandler::database(), User::table, row, false);
    return verified;
}

User UserDatabaseService::storeUser(const User& fromServer)
{
    User stored = fromServer;
    // The server's id is not the local row's id; the local one is filled in after the write.
    stored.id.reset();
    stored.selectedDrumKitId = fromServer.selectedDrumKitId ? localKitWithBackendId(*fromServer.selectedDrumKitId)
                                                            : std::nullopt;
    nlohmann::ordered_json row = stored.toJson();
    // The update below applies to every user row, so an id left in here would be written to all of
    // them.
    row.erase("id");

    DatabaseSavepoint savepoint(DatabaseHandler::database(), "store_user");
    if (DatabaseHandler::database().execAndGet("SELECT COUNT(*) FROM users").getInt() == 0)
    {
        stored.id = static_cast<int>(DatabaseRow::insert(DatabaseHandler::database(), User::table, row, false));
    }
    else
    {
        DatabaseRow::update(DatabaseHandler::database(), User::table, row);
        // Picks the same row as getUserFromDatabase, the one with the lowest id.
        stored.id = DatabaseHandler::database().execAndGet("SELECT id FROM users ORDER BY id LIMIT 1").getInt();
    }
    savepoint.release();
    return stored;
}

bool UserDatabaseService::selectDrumKitByBackendId(int backendKitId)
{
    const auto kitId = localKitWithBackendId(backendKitId);
    // An unknown kit returns before the update, so the previous selection stays.
    if (!kitId)
        return false;
    SQLite::Statement update(DatabaseHandler::database(), "UPDATE users SET selected_drum_kit_id = ?");
    update.bind(1, *kitId);
    update.exec();
    return true;
}

void UserDatabaseService::clearLocalState(SettingsStore& settings)
{
    {
        // Wipe and reseed together, so a failure never leaves a database without kits.
        DatabaseSavepoint savepoint(DatabaseHandler::database(), "clear_local_state");
        // Emptying comes first because the seed uses plain inserts and would fail on ids that are
        // still present.
        DatabaseHandler::deleteTables(DatabaseHandler::database());
        DatabaseSeeder::seedDatabase(DatabaseHandler::database());
        savepoint.release();
    }
    // Runs only after the database part succeeded; if that throws, the settings are kept.
    settings.clear();
    // Must follow the clear, which would remove the key again.
    settings.setBool("tried_onboarding", true);
}
