#pragma once

#include "models/classes/DeviceName.h"
#include "models/database/Assignment.h"
#include "models/enums/AssignmentType.h"
#include "models/responses/ElectronicDrumKitResponse.h"

#include <QString>

#include <utility>
#include <vector>

// The electronic-kit pad assignments: presets that the server knows for common kit models, replaced as a
// whole, and the user's own rows per connected device. Device names are always bound, never put into SQL.
class AssignmentDatabaseService
{
public:
    // Replaces every preset row by the server's presets. Own rows stay. Returns the stored rows with their ids.
    static std::vector<Assignment> insertElectronicDrumKits(const std::vector<ElectronicDrumKitResponse>& presets);

    // One entry per distinct device name and manufacturer among the presets.
    static std::vector<DeviceName> fetchPresetNames();

    static std::vector<Assignment> fetchAssignments(const QString& deviceName, bool isPreset);

    // Replaces the device's own rows by copies of the preset's rows; returns the copies with their ids.
    static std::vector<Assignment> savePreset(const QString& presetName, const QString& ownDeviceName);

    // Replaces the device's own rows by the set-up wizard's notes per pad, in the given order. The returned
    // records carry no id.
    static std::vector<Assignment> insertAssignments(
        const std::vector<std::pair<AssignmentType, std::vector<int>>>& notesPerPad, const QString& ownDeviceName);

    static void removeAssignments(const QString& ownDeviceName);
};
