/*
 * Reads the kit tables with SQLite statements and hands the rows on as structs or as JSON text.
 * The functions that concern one kit bind the result of selectedDrumKitId, so screen items, engine
 * description and server id follow the same choice. The two pad readers convert row by row and
 * skip a row that throws, with a warning. One function writes: it updates the switch columns that
 * the engine description later reads back through its join with drum_kits.
 */
#include "DrumKitDatabaseService.h"

#include "DatabaseHandler.h"
#include "DatabaseRow.h"
#include "models/database/JsonFields.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QDebug>

namespace {

using Json = nlohmann::ordered_json;

// The note a gesture switches a pad to, or none when no gesture applies to the pad.
std::optional<int> gestureNote(int normalNote, const Json& row)
{
    // The switches are kit columns that the query joins onto each pad row. A pad on 42 with
    // use_hi_hat_gesture 1 yields 46; with 0 it fails the later note tests too and yields none.
    if (normalNote == 42 && JsonFields::intOrZero(row, "use_hi_hat_gesture") == 1)
        return 46; // open hi-hat
    if (normalNote == 51 && JsonFields::intOrZero(row, "use_ride_gesture") == 1)
        return 53; // ride bell
    if (normalNote == 38 && JsonFields::intOrZero(row, "use_snare_gesture") == 1)
        return 37; // rimshot
    return std::nullopt;
}

} // namespace

int DrumKitDatabaseService::selectedDrumKitId(const SettingsStore& settings)
{
    // The inner select gives NULL both when there is no user row and when its kit is unset, so
    // either case falls through to the bound setting. With no user kit and a setting of 4 the
    // result is 4. Whether that kit exists is not checked here.
    SQLite::Statement query(DatabaseHandler::database(),
                            "SELECT COALESCE((SELECT selected_drum_kit_id FROM users LIMIT 1), ?)");
    query.bind(1, static_cast<int64_t>(settings.getInt("selectedDrumKit").value_or(1)));
    // The step's result needs no test: a SELECT without FROM yields exactly one row.
    query.executeStep();
    return query.getColumn(0).getInt();
}

std::vector<DrumKit> DrumKitDatabaseService::getDrumKits()
{
    SQLite::Statement query(DatabaseHandler::database(), "SELECT * FROM drum_kits ORDER BY preset_id");
    return DatabaseRow::readRecords<DrumKit>(query);
}

std::vector<DrumKitItem> DrumKitDatabaseService::getDrumKitItems(const SettingsStore& settings)
{
    // The joins give one row per pad sound, so a pad with two sounds appears twice under the same
    // id. The inner join on parts drops a sound that has no part in the pad's library.
    SQLite::Statement query(DatabaseHandler::database(), R"(
        SELECT pads.id, sounds.name, pads.type, pads.screen_x, pads.screen_y, sounds.midi_note, parts.image_file,
               pads.z_index
        FROM pads
        JOIN pad_sounds ON pad_sounds.pad_id = pads.id
        JOIN sounds ON sounds.id = pad_sounds.sound_id
        JOIN parts ON parts.sound_id = sounds.id AND parts.library_id = pads.library_id
        WHERE pads.drum_kit_id = ?
        ORDER BY pads.id, pad_sounds.id)");
    query.bind(1, selectedDrumKitId(settings));
    std::vector<DrumKitItem> items;
    for (const Json& row : DatabaseRow::readRows(query))
    {
        try
        {
            items.push_back({ JsonFields::requiredInt(row, "id"), JsonFields::qText(row, "name"),
                              JsonFields::qText(row, "type"), JsonFields::requiredReal(row, "screen_x"),
                              JsonFields::requiredReal(row, "screen_y"), JsonFields::requiredInt(row, "midi_note"),
                              JsonFields::qText(row, "image_file"), JsonFields::requiredInt(row, "z_index") });
        }
        catch (const std::exception& error)
        {
            qWarning().noquote() << "database: skipped a kit item that does not read:" << error.what();
        }
    }
    return items;
}

QString DrumKitDatabaseService::getSelectedDrumKit(const SettingsStore& settings)
{
    // Stands and holders (note 0) and the gesture sounds drop out: one row per playing pad remains.
    SQLite::Statement query(DatabaseHandler::database(), R"(
        SELECT pads.id, pads.pitch, pads.yaw, pads.type, pads.cc_pitch, sounds.name,
               sounds.midi_note AS note_normal, parts.color, drum_kits.left_handed, drum_kits.use_hi_hat_gesture,
               drum_kits.use_snare_gesture, drum_kits.use_ride_gesture
        FROM pads
        JOIN pad_sounds ON pad_sounds.pad_id = pads.id
        JOIN sounds ON sounds.id = pad_sounds.sound_id
        JOIN parts ON parts.sound_id = sounds.id AND parts.library_id = pads.library_id
        JOIN drum_kits ON drum_kits.id = pads.drum_kit_id
        WHERE pads.drum_kit_id = ? AND sounds.midi_note NOT IN (0, 37, 53, 46, 146)
        ORDER BY pads.id, pad_sounds.id)");
    query.bind(1, selectedDrumKitId(settings));
    Json pads = Json::array();
    // Taken by value because the loop rewrites fields of the row.
    for (Json row : DatabaseRow::readRows(query))
    {
        try
        {
            // Angles are reals in the description even where SQLite hands back a whole number.
            for (const char* angle : { "pitch", "yaw", "cc_pitch" })
                row[angle] = JsonFields::requiredReal(row, angle);
            // The query filters out 46, 53 and 37 as sounds of their own, so here they appear only
            // as note_left of their pad. The key is absent when no gesture applies.
            if (const auto note = gestureNote(JsonFields::requiredInt(row, "note_normal"), row))
                row["note_left"] = *note;
            // A left-handed kit is mirrored by the sign of the yaw: 30.0 becomes -30.0. Pitch
            // stays as it is.
            if (JsonFields::intOrZero(row, "left_handed") == 1)
                row["yaw"] = -row["yaw"].get<double>();
            // Appended last, so a row that throws during conversion leaves no half-finished pad in
            // the array.
            pads.push_back(row);
        }
        catch (const std::exception& error)
        {
            qWarning().noquote() << "database: skipped a pad that does not read:" << error.what();
        }
    }
    return QString::fromStdString(pads.dump());
}

std::optional<int> DrumKitDatabaseService::getSelectedDrumKitBackendId(const SettingsStore& settings)
{
    SQLite::Statement query(DatabaseHandler::database(), "SELECT backend_id FROM drum_kits WHERE id = ?");
    query.bind(1, selectedDrumKitId(settings));
    // The step must come first: without a row there is no column to read. A missing kit and a NULL
    // backend_id both give none.
    if (!query.executeStep() || query.getColumn(0).isNull())
        return std::nullopt;
    return query.getColumn(0).getInt();
}

void DrumKitDatabaseService::updateDrumKitSetting(const std::map<DrumKitSettingType, bool>& settings,
                                                  const std::vector<int>& kitIds)
{
    // Without a switch the SET clause would be empty, which is invalid SQL; without a kit there is
    // nothing to update.
    if (settings.empty() || kitIds.empty())
        return;
    std::string assignments;
    for (const auto& [type, value] : settings)
        assignments += std::string(assignments.empty() ? "" : ", ") + drumKitSettingColumn(type) + " = ?";
    // Column names cannot be bound, so they are joined into the text, while values and ids are
    // bound. Two switches and three kits need five parameters: 1 and 2 for the switches, 3 to 5
    // for the ids.
    SQLite::Statement update(DatabaseHandler::database(), "UPDATE drum_kits SET " + assignments + " WHERE id IN ("
                                                              + DatabaseRow::placeholders(kitIds.size()) + ")");
    int index = 1;
    // The map iterates in the same key order as when the assignments were built, which is what
    // pairs each value with its column.
    for (const auto& [type, value] : settings)
        update.bind(index++, value ? 1 : 0);
    for (int id : kitIds)
        update.bind(index++, id);
    update.exec();
}
