#pragma once

#include "models/classes/DrumKitItem.h"
#include "models/database/DrumKit.h"
#include "models/enums/DrumKitSettingType.h"
#include "utils/SettingsStore.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

// Reads the built-in kits for the application and the engine, and stores the kits' switches.
//
// The selected kit is the user row's kit when it has one, otherwise the kit id under the setting
// "selectedDrumKit", otherwise kit 1.
class DrumKitDatabaseService
{
public:
    static int selectedDrumKitId(const SettingsStore& settings = SettingsStore::instance());

    // Every kit, ordered by preset.
    static std::vector<DrumKit> getDrumKits();

    // The selected kit's screen items: one per pad sound that has a part in the pad's library.
    static std::vector<DrumKitItem> getDrumKitItems(const SettingsStore& settings = SettingsStore::instance());

    // The drum-kit description that the engine reads: a JSON array of the selected kit's playing pads.
    static QString getSelectedDrumKit(const SettingsStore& settings = SettingsStore::instance());

    // The selected kit's id on the account server; none when the selected kit does not exist.
    static std::optional<int> getSelectedDrumKitBackendId(const SettingsStore& settings = SettingsStore::instance());

    // Sets each mapped switch to 1 or 0 on every listed kit.
    static void updateDrumKitSetting(const std::map<DrumKitSettingType, bool>& settings, const std::vector<int>& kitIds);
};
