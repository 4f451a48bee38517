#pragma once

#include "models/database/User.h"
#include "utils/Clock.h"
#include "utils/SettingsStore.h"

#include <QString>

#include <optional>

// The signed-in user's row and the wipe of the local state at sign-out. The shared models are filled from
// these operations by their owners; nothing here talks to a model or the engine.
class UserDatabaseService
{
public:
    // The first user row, or none when signed out.
    static std::optional<User> getUserFromDatabase();

    // Records a new registration (a plain insert: a second registration leaves two rows, reads use the
    // first). Returns the verified flag it stored.
    static bool insertUser(bool verified, const QString& name, const QString& email, const Clock& clock);

    // Stores the user that the server returned, whose kit field holds the server's kit id: the row points at
    // the local kit with that backend id, or at none when no kit has it. Inserts the row when there is none,
    // otherwise updates every row. Returns the stored row.
    static User storeUser(const User& fromServer);

    // Points every user row at the local kit with that backend id; false (and nothing changed) when no kit
    // has it.
    static bool selectDrumKitByBackendId(int backendKitId);

    // Sign-out of the local state: the content tables are emptied and the built-in rows written again, every
    // settings key is removed and "tried_onboarding" set, so onboarding is not shown again. The offline
    // queue is emptied separately (SyncDatabaseService::clearQueue).
    static void clearLocalState(SettingsStore& settings = SettingsStore::instance());
};
