/*
 * Stores preset and own pad assignments in one table, where is_preset tells them apart. Each write
 * first deletes the rows it replaces and then inserts the new ones, and a preset becomes the
 * user's by being copied under the device's name. The deletion of own rows is shared by
 * savePreset, insertAssignments and removeAssignments.
 */
#include "AssignmentDatabaseService.h"

#include "DatabaseHandler.h"
#include "DatabaseRow.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace {

// Both conditions are needed: a preset and a connected device may carry the same name, and
// deleting by name alone would remove both sets.
void deleteRows(const QString& deviceName, bool isPreset)
{
    SQLite::Statement remove(DatabaseHandler::database(), "DELETE FROM assignments WHERE device_name = ? AND is_preset = ?");
    remove.bind(1, deviceName.toStdString());
    remove.bind(2, isPreset ? 1 : 0);
    remove.exec();
}

// A record not yet stored has no id: the database assigns one.
nlohmann::ordered_json rowWithoutId(const Assignment& assignment)
{
    nlohmann::ordered_json row = assignment.toJson();
    row.erase("id");
    return row;
}

} // namespace

std::vector<Assignment> AssignmentDatabaseService::insertElectronicDrumKits(const std::vector<ElectronicDrumKitResponse>& presets)
{
    // Deletes across all device names, so kits missing from the new list disappear, and an empty
    // list leaves no presets.
    DatabaseHandler::database().exec("DELETE FROM assignments WHERE is_preset = 1");
    std::vector<Assignment> stored;
    for (const ElectronicDrumKitResponse& preset : presets)
    {
        Assignment row;
        row.deviceName = preset.deviceName;
        row.manufacturerName = preset.manufacturerName;
        row.assignmentPartId = preset.assignmentPartId;
        row.midiNote = preset.midiNote;
        row.isPreset = 1;
        row.id = static_cast<int>(DatabaseRow::insert(DatabaseHandler::database(), Assignment::table, rowWithoutId(row), true));
        stored.push_back(row);
    }
    return stored;
}

std::vector<DeviceName> AssignmentDatabaseService::fetchPresetNames()
{
    // A kit with ten preset rows gives one entry, while the same device name under two
    // manufacturers gives two.
    SQLite::Statement query(DatabaseHandler::database(), "SELECT DISTINCT device_name, manufacturer_name, is_preset FROM assignments "
                                  "WHERE is_preset = 1");
    std::vector<DeviceName> names;
    while (query.executeStep())
    {
        const SQLite::Column manufacturer = query.getColumn(1);
        // A NULL manufacturer becomes nullopt and so stays distinct from an empty name. The last
        // field is false for each entry, because the query admits only rows with is_preset = 1.
        names.push_back({ manufacturer.isNull() ? std::nullopt
                                                : std::optional(QString::fromStdString(manufacturer.getString())),
                          QString::fromStdString(query.getColumn(0).getString()), query.getColumn(2).getInt() == 0 });
    }
    return names;
}

std::vector<Assignment> AssignmentDatabaseService::fetchAssignments(const QString& deviceName, bool isPreset)
{
    SQLite::Statement query(DatabaseHandler::database(), "SELECT * FROM assignments WHERE device_name = ? AND is_preset = ? ORDER BY id");
    query.bind(1, deviceName.toStdString());
    query.bind(2, isPreset ? 1 : 0);
    return DatabaseRow::readRecords<Assignment>(query);
}

std::vector<Assignment> AssignmentDatabaseService::savePreset(const QString& presetName, const QString& ownDeviceName)
{
    // For a preset name without rows this is empty, and the device then ends up with no own rows.
    // The deletion below spares presets, even one named like the device.
    const std::vector<Assignment> presetRows = fetchAssignments(presetName, true);
    deleteRows(ownDeviceName, false);
    std::vector<Assignment> copies;
    for (const Assignment& preset : presetRows)
    {
        Assignment copy = preset;
        // The copy must not keep the preset's id; it gets its own once the insert returns.
        copy.id.reset();
        copy.deviceName = ownDeviceName;
        // Records which preset the rows came from, since deviceName now holds the user's device.
        copy.originalPresetName = presetName;
        copy.isPreset = 0;
        copy.id = static_cast<int>(DatabaseRow::insert(DatabaseHandler::database(), Assignment::table, rowWithoutId(copy), false));
        copies.push_back(copy);
    }
    return copies;
}

std::vector<Assignment> AssignmentDatabaseService::insertAssignments(
    const std::vector<std::pair<AssignmentType, std::vector<int>>>& notesPerPad, const QString& ownDeviceName)
{
    // Happens even when notesPerPad is empty, which then simply clears the device.
    deleteRows(ownDeviceName, false);
    std::vector<Assignment> stored;
    for (const auto& [pad, notes] : notesPerPad)
    {
        // One row per note: a pad with notes 38 and 40 followed by a pad with note 36 gives three
        // rows. A pad with an empty list gives none.
        for (int note : notes)
        {
            Assignment row;
            row.deviceName = ownDeviceName;
            row.assignmentPartId = assignmentPartId(pad);
            row.midiNote = note;
            row.isPreset = 0;
            // The new row id is not kept here; fetchAssignments reads the rows back with their
            // ids.
            DatabaseRow::insert(DatabaseHandler::database(), Assignment::table, rowWithoutId(row), false);
            stored.push_back(row);
        }
    }
    return stored;
}

// Presets stored under the same name stay.
void AssignmentDatabaseService::removeAssignments(const QString& ownDeviceName) { deleteRows(ownDeviceName, false); }
