/*
 * Brings a database file from the version it holds up to the wanted one through numbered steps,
 * with separate calls for indexes and columns that no step number covers. onUpgrade picks the
 * steps that are due; the longer ones have their own functions and the short ones stand inline.
 * Tables are created and columns added only where missing, so a step can run again over a file
 * that already has part of its result. Later steps build on the tables of earlier ones, so their
 * order matters. SQLite errors pass straight to the caller, and the version reached is not stored
 * here.
 */
#include "DatabaseMigration.h"

#include "DatabaseSeeder.h"
#include "utils/SettingsStore.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

bool hasColumn(SQLite::Database& database, const std::string& table, const std::string& column)
{
    SQLite::Statement query(database, "SELECT 1 FROM pragma_table_info(?) WHERE name = ?");
    query.bind(1, table);
    query.bind(2, column);
    return query.executeStep();
}

// ADD COLUMN has no IF NOT EXISTS in SQLite and fails on a duplicate, hence the check first. Names
// and type are joined into the statement as they are, so pass only literals from the code. On a
// missing table the check says false and ALTER TABLE then throws. A NOT NULL type must bring a
// non-null default, or SQLite refuses the column.
void addColumn(SQLite::Database& database, const std::string& table, const std::string& column, const std::string& type)
{
    if (!hasColumn(database, table, column))
        database.exec("ALTER TABLE " + table + " ADD COLUMN " + column + " " + type);
}

void step1(SQLite::Database& database, bool repairing)
{
    // pads names drum_kits before that table exists; SQLite accepts this because it looks up the
    // parent when rows change, not when the child is declared. Unlike the other keys here,
    // selected_drum_kit_id has no ON DELETE action, so with foreign keys enforced a kit that is
    // still selected cannot be deleted.
    database.exec(R"(
        CREATE TABLE IF NOT EXISTS libraries (id INTEGER PRIMARY KEY, name TEXT NOT NULL, version TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS sounds (id INTEGER PRIMARY KEY, name TEXT NOT NULL, midi_note INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS parts (id INTEGER PRIMARY KEY, image_file TEXT NOT NULL, color TEXT NOT NULL,
            library_id INTEGER NOT NULL REFERENCES libraries(id) ON DELETE CASCADE,
            sound_id INTEGER NOT NULL REFERENCES sounds(id) ON DELETE CASCADE);
        CREATE TABLE IF NOT EXISTS samples (id INTEGER PRIMARY KEY, velocity_min INTEGER NOT NULL,
            velocity_max INTEGER NOT NULL, sound_file TEXT NOT NULL,
            part_id INTEGER NOT NULL REFERENCES parts(id) ON DELETE CASCADE);
        CREATE TABLE IF NOT EXISTS pads (id INTEGER PRIMARY KEY, type TEXT NOT NULL, pitch REAL NOT NULL,
            cc_pitch REAL NOT NULL, yaw REAL NOT NULL, screen_x REAL NOT NULL, screen_y REAL NOT NULL,
            z_index INTEGER NOT NULL, library_id INTEGER REFERENCES libraries(id) ON DELETE CASCADE,
            drum_kit_id INTEGER NOT NULL REFERENCES drum_kits(id) ON DELETE CASCADE);
        CREATE TABLE IF NOT EXISTS pad_sounds (id INTEGER PRIMARY KEY,
            pad_id INTEGER NOT NULL REFERENCES pads(id) ON DELETE CASCADE,
            sound_id INTEGER NOT NULL REFERENCES sounds(id) ON DELETE CASCADE);
        CREATE TABLE IF NOT EXISTS drum_kits (id INTEGER PRIMARY KEY, name TEXT NOT NULL,
            korvanta_version INTEGER NOT NULL, preset_id INTEGER NOT NULL, backend_id INTEGER NOT NULL,
            use_hi_hat_gesture INTEGER NOT NULL, use_snare_gesture INTEGER NOT NULL,
            use_ride_gesture INTEGER NOT NULL, left_handed INTEGER NOT NULL, created TEXT NOT NULL,
            updated TEXT NOT NULL, accessed TEXT NOT NULL,
            library_id INTEGER NOT NULL REFERENCES libraries(id) ON DELETE CASCADE);
        CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY, name TEXT, username TEXT, email TEXT,
            verified INTEGER, time_created TEXT, profile_picture_url TEXT, profile_thumbnail_url TEXT,
            selected_drum_kit_id INTEGER REFERENCES drum_kits(id));
        CREATE TABLE IF NOT EXISTS failed_requests (id INTEGER PRIMARY KEY, url TEXT NOT NULL, method TEXT NOT NULL,
            body TEXT, type INTEGER NOT NULL);
    )");
    // On a new file the built-in rows go in before step 2 runs, so they may use only tables and
    // columns that step 1 creates.
    if (!repairing)
        DatabaseSeeder::seedDatabase(database);
}

void step2(SQLite::Database& database)
{
    database.exec(R"(
        CREATE TABLE IF NOT EXISTS courses (id INTEGER PRIMARY KEY, title TEXT NOT NULL, description TEXT NOT NULL,
            summary TEXT NOT NULL, level INTEGER NOT NULL, chapter_count INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS chapters (id INTEGER PRIMARY KEY, level INTEGER NOT NULL, title TEXT NOT NULL,
            description TEXT NOT NULL, bpm INTEGER NOT NULL, time_signatures String NOT NULL,
            song_title TEXT NOT NULL, artist TEXT NOT NULL, course_id INTEGER REFERENCES courses(id),
            has_vocals INTEGER, has_instrumentals INTEGER, has_album_art INTEGER);
    )");
}

void step3(SQLite::Database& database)
{
    // The default also fills rows that are already there: a course stored before this step reads 0
    // in each new column.
    for (const char* column : { "earned_tension_rods", "earned_drum_heads", "earned_drum_keys" })
        addColumn(database, "courses", column, "INTEGER NOT NULL DEFAULT 0");
    for (const char* column : { "earned_basic_tension_rods", "earned_moderate_tension_rods", "earned_drum_head",
                                "recently_unlocked_moderate", "recently_unlocked_challenging" })
        addColumn(database, "chapters", column, "INTEGER NOT NULL DEFAULT 0");
}

// With foreign keys enforced, deleting a chapter removes its parts, then their tags, then the tag
// mappings. tag_id references no table, so SQLite does not check it. AUTOINCREMENT keeps the id of
// a deleted row from being handed out again.
void step24(SQLite::Database& database)
{
    database.exec(R"(
        CREATE TABLE IF NOT EXISTS chapter_parts (id INTEGER PRIMARY KEY,
            chapter_id INTEGER NOT NULL REFERENCES chapters(id) ON DELETE CASCADE,
            difficulty TEXT NOT NULL, unlocked INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS chapter_part_tags (id INTEGER PRIMARY KEY AUTOINCREMENT,
            part_id INTEGER NOT NULL REFERENCES chapter_parts(id) ON DELETE CASCADE,
            note INTEGER NOT NULL, velocity INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS chapter_part_tag_mappings (id INTEGER PRIMARY KEY AUTOINCREMENT,
            part_tag_id INTEGER NOT NULL REFERENCES chapter_part_tags(id) ON DELETE CASCADE,
            tag_id INTEGER NOT NULL);
    )");
}

// An INTEGER column in SQLite still keeps 92.5 as a real, so bpm may hold fractions: 92.5 rounds
// to 93.0, becomes the integer 93 and ends as the text "93".
void step26(SQLite::Database& database)
{
    addColumn(database, "chapters", "bpms", "TEXT");
    // round() gives a real (half away from zero); the whole number is stored as text, "93" not "93.0".
    database.exec("UPDATE chapters SET bpms = CAST(CAST(round(bpm) AS INTEGER) AS TEXT)");
}

} // namespace

// Needs the tables of steps 1 to 24 and the is_preset column of step 7, since CREATE INDEX throws
// when its table or column is missing.
void DatabaseMigration::ensureIndexes(SQLite::Database& database)
{
    static const std::vector<std::pair<std::string, std::string>> indexes {
        { "parts", "library_id" },        { "parts", "sound_id" },         { "samples", "part_id" },
        { "pads", "drum_kit_id" },        { "pads", "library_id" },        { "pad_sounds", "pad_id" },
        { "pad_sounds", "sound_id" },     { "drum_kits", "library_id" },   { "users", "selected_drum_kit_id" },
        { "chapters", "course_id" },      { "difficulties", "chapter_id" }, { "chapter_parts", "chapter_id" },
        { "chapter_part_tags", "part_id" }, { "chapter_part_tag_mappings", "part_tag_id" },
        { "assignments", "device_name, is_preset" },
    };
    for (const auto& [table, columns] : indexes)
    {
        // Only the first column enters the name: "device_name, is_preset" on assignments gives
        // idx_assignments_device_name, and a list without a comma is used whole. A second index on
        // the same table with the same first column would get the same name and be skipped
        // silently by IF NOT EXISTS.
        std::string name = "idx_" + table + "_" + columns.substr(0, columns.find(','));
        database.exec("CREATE INDEX IF NOT EXISTS " + name + " ON " + table + " (" + columns + ")");
    }
}

void DatabaseMigration::ensureLocalColumns(SQLite::Database& database)
{
    // Step 1 creates failed_requests, so on a new file this must come after onUpgrade. Requests
    // queued before the column existed have NULL as their owner.
    addColumn(database, "failed_requests", "owner", "TEXT");
}

// Kit ids may change when the rows are written again, so the choice is carried over by preset_id.
// If the user's kit has id 7 and preset 3, and the new kit with preset 3 gets id 2, the user ends
// up with 2.
void DatabaseMigration::reseedKeepingKitChoice(SQLite::Database& database)
{
    std::optional<int> keptPreset;
    {
        // The LEFT JOIN still returns a row for a user without a kit, with a null preset; that
        // case and an empty users table both leave keptPreset unset. The block ends the read
        // statement before the rows it reads are changed.
        SQLite::Statement query(database, "SELECT preset_id FROM users LEFT JOIN drum_kits "
                                          "ON users.selected_drum_kit_id = drum_kits.id LIMIT 1");
        if (query.executeStep() && !query.getColumn(0).isNull())
            keptPreset = query.getColumn(0).getInt();
    }
    // The kit rows are about to go, and the user's key to them has no action.
    if (keptPreset)
        database.exec("UPDATE users SET selected_drum_kit_id = NULL");
    DatabaseSeeder::deleteSeededData(database);
    DatabaseSeeder::seedDatabase(database);
    if (keptPreset)
    {
        // If no new kit has the kept preset, the subquery gives NULL and the user is left without
        // a selected kit.
        SQLite::Statement update(database, "UPDATE users SET selected_drum_kit_id = "
                                           "(SELECT id FROM drum_kits WHERE preset_id = ? LIMIT 1)");
        update.bind(1, *keptPreset);
        update.exec();
    }
}

void DatabaseMigration::onUpgrade(SQLite::Database& database, int oldVersion, SettingsStore& settings, bool repairing,
                                  int lastVersion)
{
    // With old version 13 and last version 26, steps 14 to 26 are due; with old version 26, none
    // is. The old version stays fixed during the run, so a step does not affect which others are
    // due.
    const auto due = [oldVersion, lastVersion](int step) { return oldVersion < step && step <= lastVersion; };
    if (due(1))
        step1(database, repairing);
    if (due(2))
        step2(database);
    if (due(3))
        step3(database);
    if (due(4))
        database.exec("CREATE TABLE IF NOT EXISTS difficulties (id INTEGER PRIMARY KEY, unlocked INTEGER NOT NULL, "
                      "difficulty TEXT NOT NULL, chapter_id INTEGER REFERENCES chapters(id))");
    if (due(5))
        database.exec("CREATE TABLE IF NOT EXISTS assignments (id INTEGER PRIMARY KEY, device_name TEXT NOT NULL, "
                      "assignment_part_id INTEGER NOT NULL, midi_note INTEGER NOT NULL)");
    // Step 6 changed nothing that is still used; there are no steps 8 and 9.
    if (due(7))
    {
        // is_preset needs its default because of NOT NULL; the two names may stay NULL on
        // assignments that are already stored.
        addColumn(database, "assignments", "is_preset", "INTEGER NOT NULL DEFAULT 0");
        addColumn(database, "assignments", "original_preset_name", "TEXT");
        addColumn(database, "assignments", "manufacturer_name", "TEXT");
    }
    if (due(10))
    {
        addColumn(database, "users", "tried_first_song", "INTEGER NOT NULL DEFAULT 0");
        addColumn(database, "courses", "news", "TEXT");
    }
    if (due(11))
        database.exec("CREATE TABLE IF NOT EXISTS tooltips (id INTEGER PRIMARY KEY, text TEXT NOT NULL, "
                      "sample_file TEXT NOT NULL)");
    // There is no step 12.
    if (due(13))
        addColumn(database, "courses", "is_free", "INTEGER NOT NULL DEFAULT 0");
    // This goes to the settings object and not through the database handle.
    if (due(14))
        settings.setBool("tried_connecting_in_onboarding", true); // the connection help counts as shown
    // On a new file this replaces the rows step 1 has just written; when repairing, it is the only
    // seeding.
    if (due(15))
        reseedKeepingKitChoice(database);
    // Step 16 changed nothing that is still used.
    if (due(17))
        addColumn(database, "courses", "is_tutorial", "INTEGER NOT NULL DEFAULT 0");
    // These columns are nullable without a default, so existing users read NULL, which stays
    // distinct from a stored 0 or an empty text.
    if (due(18))
    {
        addColumn(database, "users", "has_private_profile", "INTEGER");
        addColumn(database, "users", "region_code", "TEXT");
        addColumn(database, "users", "country_code", "TEXT");
        addColumn(database, "users", "city", "TEXT");
    }
    if (due(19))
        addColumn(database, "users", "date_of_birth", "TEXT");
    if (due(20))
        for (const char* column : { "new_follower_notification", "follow_request_notification",
                                    "accepted_follow_request_notification" })
            addColumn(database, "users", column, "INTEGER");
    // Step 21 changed nothing that is still used.
    if (due(22))
        addColumn(database, "difficulties", "student_unlocked", "INTEGER");
    if (due(23))
        for (const char* column : { "basic_student_unlocked", "moderate_student_unlocked", "challenging_student_unlocked" })
            addColumn(database, "chapters", column, "INTEGER");
    if (due(24))
        step24(database);
    // Alters a table that step 24 creates, so it has to stay after it.
    if (due(25))
        addColumn(database, "chapter_part_tags", "is_completed", "INTEGER NOT NULL DEFAULT 0");
    if (due(26))
        step26(database);
}
