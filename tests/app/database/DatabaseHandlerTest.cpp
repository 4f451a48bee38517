/*
 * Checks what opening the database does with the file it finds: none, an older version, a newer
 * one, a damaged or incomplete one, or one that takes no writes. Tests that need an earlier state
 * build the file through the migration code, change it over a separate connection and then call
 * open. The outcome is read from the schema version, the row counts, the settings, the reports and
 * the files set aside. Others compare the built-in rows after a wipe and a new seed.
 */
#include "AppTestSupport.h"
#include "DatabaseFixture.h"
#include "FailingDiskVfs.h"

#include "services/database/DatabaseMigration.h"
#include "services/database/DatabaseRow.h"
#include "services/database/DatabaseSeeder.h"

#include <QDir>
#include <QFile>

#include <map>

namespace {

// Every built-in row of every kit table, as JSON text, for comparing two seeds.
std::vector<std::string> builtInRows(SQLite::Database& db)
{
    std::vector<std::string> all;
    for (const char* table : { "libraries", "drum_kits", "sounds", "pads", "pad_sounds", "parts", "samples" })
    {
        // A fixed order by id makes two lists comparable element by element.
        SQLite::Statement query(db, std::string("SELECT * FROM ") + table + " ORDER BY id");
        for (const auto& row : DatabaseRow::readRows(query))
            all.push_back(std::string(table) + row.dump());
    }
    return all;
}

} // namespace

class DatabaseHandlerTest : public DatabaseFixture
{
protected:
    // Builds a file at an older schema version, as an earlier release left it, and lets the test add rows.
    void buildOldFile(int version, const std::function<void(SQLite::Database&)>& fill = {})
    {
        // SQLite creates a missing file but not a missing folder.
        QDir().mkpath(QFileInfo(path).absolutePath());
        // This connection is local, so it is closed when the helper returns, before the test opens
        // the same file through the handler.
        SQLite::Database file(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        file.exec("PRAGMA foreign_keys = ON");
        // The upgrade is handed settings of its own, so whatever it writes there can't be mistaken
        // for the effect of the later open.
        SettingsStore scratch(home.path() + "/scratch.ini");
        DatabaseMigration::onUpgrade(file, 0, scratch, false, version);
        file.exec("PRAGMA user_version = " + std::to_string(version));
        // Runs after the version is stamped, which lets a test overwrite the version as well.
        if (fill)
            fill(file);
    }

    // Follows the user's choice to the kit's preset number, because row ids may mean another kit
    // after a reseed.
    int kitPresetOfUser()
    {
        return count("SELECT preset_id FROM users JOIN drum_kits ON users.selected_drum_kit_id = drum_kits.id");
    }
};

TEST_F(DatabaseHandlerTest, NewFileHasEveryTableTheBuiltInRowsAndVersion26)
{
    open();
    EXPECT_EQ(count("PRAGMA user_version"), 26);
    EXPECT_EQ(count("PRAGMA foreign_keys"), 1);
    // SQLite adds sqlite_sequence itself for AUTOINCREMENT columns, so it is not counted.
    EXPECT_EQ(count("SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name <> 'sqlite_sequence'"), 17);
    const std::map<std::string, int> expected { { "libraries", 5 }, { "drum_kits", 5 }, { "sounds", 25 },
                                                { "pads", 67 }, { "pad_sounds", 86 }, { "parts", 86 },
                                                { "samples", 469 } };
    for (const auto& [table, n] : expected)
        EXPECT_EQ(rows(table), n) << table;
    EXPECT_EQ(settings->getBool("tried_connecting_in_onboarding"), true);
    EXPECT_TRUE(nonFatalReports.isEmpty());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(count("SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND name LIKE 'idx_%'"), 15);
}

TEST_F(DatabaseHandlerTest, ColumnsHaveTheDeclaredTypesAndAddedColumnsComeLast)
{
    open();
    // The types are compared as the schema spells them, "String" included, and the order counts
    // too. A column added by a later step stands at the end, such as bpms in chapters, so a new
    // file and an upgraded one share the same layout.
    const std::map<std::string, std::vector<std::pair<std::string, std::string>>> expected {
        { "chapters",
          { { "id", "INTEGER" }, { "level", "INTEGER" }, { "title", "TEXT" }, { "description", "TEXT" },
            { "bpm", "INTEGER" }, { "time_signatures", "String" }, { "song_title", "TEXT" }, { "artist", "TEXT" },
            { "course_id", "INTEGER" }, { "has_vocals", "INTEGER" }, { "has_instrumentals", "INTEGER" },
            { "has_album_art", "INTEGER" }, { "earned_basic_tension_rods", "INTEGER" },
            { "earned_moderate_tension_rods", "INTEGER" }, { "earned_drum_head", "INTEGER" },
            { "recently_unlocked_moderate", "INTEGER" }, { "recently_unlocked_challenging", "INTEGER" },
            { "basic_student_unlocked", "INTEGER" }, { "moderate_student_unlocked", "INTEGER" },
            { "challenging_student_unlocked", "INTEGER" }, { "bpms", "TEXT" } } },
        { "users",
          { { "id", "INTEGER" }, { "name", "TEXT" }, { "username", "TEXT" }, { "email", "TEXT" },
            { "verified", "INTEGER" }, { "time_created", "TEXT" }, { "profile_picture_url", "TEXT" },
            { "profile_thumbnail_url", "TEXT" }, { "selected_drum_kit_id", "INTEGER" },
            { "tried_first_song", "INTEGER" }, { "has_private_profile", "INTEGER" }, { "region_code", "TEXT" },
            { "country_code", "TEXT" }, { "city", "TEXT" }, { "date_of_birth", "TEXT" },
            { "new_follower_notification", "INTEGER" }, { "follow_request_notification", "INTEGER" },
            { "accepted_follow_request_notification", "INTEGER" } } },
        { "courses",
          { { "id", "INTEGER" }, { "title", "TEXT" }, { "description", "TEXT" }, { "summary", "TEXT" },
            { "level", "INTEGER" }, { "chapter_count", "INTEGER" }, { "earned_tension_rods", "INTEGER" },
            { "earned_drum_heads", "INTEGER" }, { "earned_drum_keys", "INTEGER" }, { "news", "TEXT" },
            { "is_free", "INTEGER" }, { "is_tutorial", "INTEGER" } } },
        { "assignments",
          { { "id", "INTEGER" }, { "device_name", "TEXT" }, { "assignment_part_id", "INTEGER" },
            { "midi_note", "INTEGER" }, { "is_preset", "INTEGER" }, { "original_preset_name", "TEXT" },
            { "manufacturer_name", "TEXT" } } },
        { "difficulties",
          { { "id", "INTEGER" }, { "unlocked", "INTEGER" }, { "difficulty", "TEXT" }, { "chapter_id", "INTEGER" },
            { "student_unlocked", "INTEGER" } } },
        { "chapter_part_tags",
          { { "id", "INTEGER" }, { "part_id", "INTEGER" }, { "note", "INTEGER" }, { "velocity", "INTEGER" },
            { "is_completed", "INTEGER" } } },
    };
    for (const auto& [table, columns] : expected)
    {
        SQLite::Statement info(db(), "SELECT name, type FROM pragma_table_info(?)");
        info.bind(1, table);
        std::vector<std::pair<std::string, std::string>> actual;
        while (info.executeStep())
            actual.emplace_back(info.getColumn(0).getString(), info.getColumn(1).getString());
        EXPECT_EQ(actual, columns) << table;
    }
}

TEST_F(DatabaseHandlerTest, BuiltInKitsHaveTheirPadsAndLibrariesTheirSamples)
{
    open();
    // The five counts add up to the 67 pads expected of a new file.
    const std::map<int, int> padsPerKit { { 1, 13 }, { 2, 6 }, { 3, 15 }, { 4, 20 }, { 5, 13 } };
    for (const auto& [kit, pads] : padsPerKit)
        EXPECT_EQ(count("SELECT COUNT(*) FROM pads WHERE drum_kit_id = " + std::to_string(kit)), pads) << kit;
    // 17 sounds on the 13 pads of this kit: a pad can have more than one.
    EXPECT_EQ(count("SELECT COUNT(*) FROM pad_sounds JOIN pads ON pads.id = pad_id WHERE drum_kit_id = 1"), 17);
    const std::string samplesOfLibrary = "SELECT COUNT(*) FROM samples JOIN parts ON parts.id = part_id WHERE library_id = ";
    // 245 and 224 add up to all 469 samples, so the other libraries have none. Of the 224, 24 are
    // PNG images rather than sounds.
    EXPECT_EQ(count(samplesOfLibrary + "1"), 245);
    EXPECT_EQ(count(samplesOfLibrary + "2"), 224);
    EXPECT_EQ(count(samplesOfLibrary + "2 AND sound_file NOT LIKE '%.png'"), 200);
    EXPECT_EQ(count("SELECT COUNT(*) FROM samples WHERE velocity_min = 1 AND velocity_max = 127"), 26);
}

TEST_F(DatabaseHandlerTest, ReseedingAfterEitherWipeGivesIdenticalRows)
{
    open();
    const auto first = builtInRows(db());
    // The sum of the seven expected table counts: 5 + 5 + 25 + 67 + 86 + 86 + 469.
    ASSERT_EQ(first.size(), 743u);

    // Both ways of wiping must leave the tables ready for a seed that gives the same ids again,
    // since the comparison includes them.
    DatabaseHandler::deleteTables(db());
    EXPECT_EQ(rows("pads"), 0);
    EXPECT_EQ(rows("pad_sounds"), 0);
    DatabaseSeeder::seedDatabase(db());
    EXPECT_EQ(builtInRows(db()), first);

    DatabaseSeeder::deleteSeededData(db());
    DatabaseSeeder::seedDatabase(db());
    EXPECT_EQ(builtInRows(db()), first);
}

TEST_F(DatabaseHandlerTest, SeedingOverExistingRowsFailsWhole)
{
    open();
    // The samples are emptied while the other built-in rows stay, so the seed runs into existing
    // rows. Had it kept part of its work, new samples could show up in the count below.
    db().exec("DELETE FROM samples");
    EXPECT_THROW(DatabaseSeeder::seedDatabase(db()), SQLite::Exception);
    EXPECT_EQ(rows("samples"), 0); // nothing of the failed seed stays
}

TEST_F(DatabaseHandlerTest, BuiltInValuesAreStoredWithTheColumnsTypes)
{
    open();
    // typeof shows how SQLite stored the value itself, which can differ from the declared column
    // type; a number seeded as text would be found here.
    EXPECT_EQ(db().execAndGet("SELECT typeof(pitch) FROM pads WHERE id = 3").getString(), "real");
    EXPECT_EQ(db().execAndGet("SELECT typeof(z_index) FROM pads WHERE id = 451").getString(), "integer");
    EXPECT_EQ(count("SELECT z_index FROM pads WHERE id = 451"), -6);
    EXPECT_EQ(db().execAndGet("SELECT korvanta_version FROM drum_kits WHERE id = 1").getString(), "KORVANTA_V1");
    EXPECT_EQ(db().execAndGet("SELECT sound_file FROM samples WHERE id = 57").getString(),
              "SampleLibraries/Standard/Hi_Floor_Tom/Hi_Floor_Tom 10-Tom03_10_[med].flac");
    EXPECT_EQ(count("SELECT velocity_min FROM samples WHERE id = 57"), 65);
    EXPECT_EQ(db().execAndGet("SELECT sound_file FROM samples WHERE id = 1002").getString(), "Jazz/Kick/image.png");
    EXPECT_EQ(count("SELECT COUNT(*) FROM samples WHERE id IN (1194, 1199, 1204)"), 0);
}

TEST_F(DatabaseHandlerTest, UpgradeFrom14KeepsTheUsersKitByItsPreset)
{
    buildOldFile(14, [](SQLite::Database& file) {
        // An older seed could number kits differently: the preset is what survives the reseed.
        file.exec("UPDATE drum_kits SET preset_id = 4 WHERE id = 2");
        file.exec("UPDATE drum_kits SET preset_id = 2 WHERE id = 4");
        file.exec("INSERT INTO users (name, email, verified, selected_drum_kit_id) VALUES ('Ada', 'a@b.c', 1, 2)");
        file.exec("INSERT INTO assignments (device_name, assignment_part_id, midi_note) VALUES ('Kit', 12, 36)");
        file.exec("INSERT INTO courses (id, title, description, summary, level, chapter_count) "
                  "VALUES (7, 'Rock', 'd', 's', 1, 3)");
    });
    open();
    EXPECT_EQ(count("PRAGMA user_version"), 26);
    EXPECT_EQ(count("SELECT selected_drum_kit_id FROM users"), 4);
    EXPECT_EQ(kitPresetOfUser(), 4);
    EXPECT_EQ(db().execAndGet("SELECT name FROM users").getString(), "Ada");
    // The assignment was written before the column had a value, and the upgrade must count it as
    // the user's own row, not as a preset.
    EXPECT_EQ(count("SELECT is_preset FROM assignments"), 0);
    EXPECT_EQ(count("SELECT is_tutorial FROM courses WHERE id = 7"), 0);
    EXPECT_EQ(rows("samples"), 469);
}

TEST_F(DatabaseHandlerTest, UpgradeFrom14WithoutUserOnlyReseeds)
{
    // With most samples gone, a count of 469 proves that the upgrade seeds again instead of
    // keeping the old rows.
    buildOldFile(14, [](SQLite::Database& file) { file.exec("DELETE FROM samples WHERE id > 100"); });
    open();
    EXPECT_EQ(rows("users"), 0);
    EXPECT_EQ(rows("samples"), 469);
}

TEST_F(DatabaseHandlerTest, UpgradeFrom25FillsBpmsRoundedHalfAwayFromZero)
{
    buildOldFile(25, [](SQLite::Database& file) {
        file.exec("INSERT INTO courses (id, title, description, summary, level, chapter_count) "
                  "VALUES (1, 't', 'd', 's', 1, 2)");
        // 92.5 lies exactly between two whole numbers: away from zero gives 93, while rounding to
        // even would give 92. The plain 120 must become "120" without a decimal point.
        file.exec("INSERT INTO chapters (id, level, title, description, bpm, time_signatures, song_title, artist, "
                  "course_id) VALUES (1, 1, 'a', 'd', 92.5, '4/4', 's', 'x', 1), "
                  "(2, 2, 'b', 'd', 120, '4/4', 's', 'x', 1)");
        file.exec("INSERT INTO chapter_parts (id, chapter_id, difficulty, unlocked) VALUES (5, 1, 'Basic', 1)");
    });
    open();
    EXPECT_EQ(db().execAndGet("SELECT bpms FROM chapters WHERE id = 1").getString(), "93");
    EXPECT_EQ(db().execAndGet("SELECT bpms FROM chapters WHERE id = 2").getString(), "120");
    // The part that belongs to chapter 1 must survive the change to the chapters table.
    EXPECT_EQ(rows("chapter_parts"), 1);
}

TEST_F(DatabaseHandlerTest, UpgradeFrom19AddsTheLaterColumnsAndKeepsTheUser)
{
    buildOldFile(19, [](SQLite::Database& file) {
        file.exec("INSERT INTO users (name, city, date_of_birth, selected_drum_kit_id) "
                  "VALUES ('Bo', 'Oslo', '2000-01-01T00:00:00.000Z', 3)");
    });
    open();
    EXPECT_EQ(db().execAndGet("SELECT city FROM users").getString(), "Oslo");
    // For existing users the added column stays null, so "never chosen" remains distinct from off.
    EXPECT_TRUE(db().execAndGet("SELECT new_follower_notification FROM users").isNull());
    // The count also proves that the table was created, since querying a missing table throws.
    EXPECT_EQ(rows("chapter_part_tag_mappings"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND name LIKE 'idx_%'"), 15);
}

TEST_F(DatabaseHandlerTest, FileOfANewerVersionIsMovedAsideAndRebuilt)
{
    buildOldFile(26, [](SQLite::Database& file) {
        file.exec("INSERT INTO tooltips (id, text, sample_file) VALUES (1, 'keep', 'x')");
        // The file has the layout of version 26 and merely claims to be 27, so the number alone
        // must decide.
        file.exec("PRAGMA user_version = 27");
    });
    open();
    EXPECT_EQ(count("PRAGMA user_version"), 26);
    // The tooltip stayed in the file moved aside; the new one starts without it.
    EXPECT_EQ(rows("tooltips"), 0);
    EXPECT_EQ(rows("drum_kits"), 5);
    const QStringList aside = QDir(QFileInfo(path).absolutePath()).entryList({ "korvanta_database.db.version-27-*" });
    EXPECT_EQ(aside.size(), 1);
}

TEST_F(DatabaseHandlerTest, FileThatIsNotADatabaseIsMovedAsideAndRebuilt)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    // Closing writes out the buffered bytes before the handler looks at the file.
    file.close();

    open();
    EXPECT_EQ(count("PRAGMA user_version"), 26);
    EXPECT_EQ(rows("samples"), 469);
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList({ "korvanta_database.db.unreadable-*" }).size(), 1);
}

TEST_F(DatabaseHandlerTest, ADamagedOrIncompleteFileIsMovedAsideAndRebuiltSoTheProgramWorks)
{
    // Each fault left a file that opens but fails later statements; the start puts it aside and builds a
    // working database, the built-in kits and an empty course list included.
    struct Case
    {
        const char* name;
        // A function rather than a ready file, because the loop builds a new file for each case
        // and damages it just before opening.
        std::function<void()> damage;
        const char* asideAs;
    };
    const Case cases[] = {
        { "damaged pages",
            [this] { ASSERT_TRUE(tambrix::test::damageDatabasePages(path)); },
            "damaged" },
        { "missing course table",
            [this] {
                SQLite::Database file(path.toStdString(), SQLite::OPEN_READWRITE);
                // With foreign keys on, SQLite first deletes the rows of a dropped table and
                // checks what refers to them; turning them off lets the tables go regardless.
                file.exec("PRAGMA foreign_keys = OFF");
                file.exec("DROP TABLE chapters");
                file.exec("DROP TABLE courses");
            },
            "incomplete" },
        { "missing tooltip table",
            [this] {
                SQLite::Database file(path.toStdString(), SQLite::OPEN_READWRITE);
                file.exec("DROP TABLE tooltips");
            },
            "incomplete" },
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // The previous case left the handler open on this file. The whole folder is then removed,
        // files set aside included, so that the pattern below finds exactly one for each case.
        DatabaseHandler::close();
        QDir(QFileInfo(path).absolutePath()).removeRecursively();
        buildOldFile(26);
        test.damage();

        open();
        // A healthy file answers with the single row "ok"; otherwise the first problem found would
        // be returned.
        EXPECT_EQ(db().execAndGet("PRAGMA quick_check").getString(), "ok");
        EXPECT_EQ(rows("drum_kits"), 5);
        EXPECT_EQ(rows("samples"), 469);
        EXPECT_EQ(rows("courses"), 0);
        EXPECT_EQ(rows("tooltips"), 0);
        db().exec("INSERT INTO courses (id, title, description, summary, level, chapter_count) VALUES (1, 't', 'd', 's', 1, 0)");
        EXPECT_EQ(rows("courses"), 1) << "the rebuilt file takes writes";
        // The name tells the cause: "damaged" for broken pages, "incomplete" for a missing table.
        const QString pattern = QString("korvanta_database.db.") + test.asideAs + "-*";
        EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList({ pattern }).size(), 1);
    }
}

// The file reads but takes no writes (a read-only folder or mount, whoever runs the test, root included):
// the start finds out at once and runs on a copy in memory that holds what the file held.
TEST_F(DatabaseHandlerTest, AFileThatReadsButTakesNoWritesRunsOnACopyInMemory)
{
    buildOldFile(26, [](SQLite::Database& file) { file.exec("INSERT INTO users (name, email) VALUES ('Cy', 'cy@x')"); });
    // Opened once normally, so that any work an open does on the file is finished before its bytes
    // are taken for comparison. Closing it first makes sure that the handler holds nothing back.
    open();
    ASSERT_FALSE(DatabaseHandler::keptInMemory());
    DatabaseHandler::close();
    const QByteArray before = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    FailingDiskVfs disk;
    disk.setFault(FailingDiskVfs::Fault::readOnly);
    open();
    EXPECT_TRUE(DatabaseHandler::keptInMemory());
    // At least one write was attempted and refused, so the switch to memory follows from a real
    // try.
    EXPECT_GT(disk.refusedWrites(), 0);
    EXPECT_EQ(rows("users"), 1) << "the user the file holds is kept";
    EXPECT_EQ(rows("drum_kits"), 5);
    db().exec("INSERT INTO courses (id, title, description, summary, level, chapter_count) VALUES (1, 't', 'd', 's', 1, 0)");
    EXPECT_EQ(rows("courses"), 1) << "the copy takes writes";
    // Closed while the failing disk object still exists; TearDown would run only after it has been
    // destroyed.
    DatabaseHandler::close();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before) << "the file is left as it was";
}

TEST_F(DatabaseHandlerTest, MissingKitTableIsReportedAndRebuilt)
{
    buildOldFile(26, [](SQLite::Database& file) {
        file.exec("PRAGMA foreign_keys = OFF");
        file.exec("DROP TABLE drum_kits");
        // A waiting request is the marker: it is still there after the open, so this file is
        // repaired in place and not replaced by a new one.
        file.exec("INSERT INTO failed_requests (url, method, body, type) VALUES ('/users/kit', 'PUT', 'null', 0)");
    });
    open();
    // The whole list is compared, so a second report would fail the test as well.
    EXPECT_EQ(nonFatalReports, QStringList { "CheckTable is empty" });
    EXPECT_EQ(rows("drum_kits"), 5);
    EXPECT_EQ(rows("samples"), 469);
    EXPECT_EQ(rows("failed_requests"), 1);
}

TEST_F(DatabaseHandlerTest, EmptyKitTableWipesReseedsAndClearsTheSettings)
{
    buildOldFile(26, [](SQLite::Database& file) {
        // The table exists but is empty, which is handled more harshly than a missing one: the
        // user row and the settings go too, not just the built-in rows.
        file.exec("DELETE FROM drum_kits");
        file.exec("INSERT INTO users (name) VALUES ('Cy')");
    });
    // Stored before the open, since it must be gone afterwards.
    settings->setString("language", "de");
    open();
    EXPECT_EQ(rows("drum_kits"), 5);
    EXPECT_EQ(rows("users"), 0);
    EXPECT_FALSE(settings->contains("language"));
}

TEST_F(DatabaseHandlerTest, FailingStepLeavesTheOldVersionAndFailsTheOpen)
{
    buildOldFile(25, [](SQLite::Database& file) {
        // A table in the way of nothing but a column that step 26 must add: make the add fail.
        file.exec("PRAGMA foreign_keys = OFF");
        file.exec("DROP TABLE chapters");
    });
    // The same missing table in a file already at version 26 would be moved aside as incomplete;
    // here the upgrade step runs first, and its error reaches the caller.
    EXPECT_THROW(open(), SQLite::Exception);
    EXPECT_FALSE(DatabaseHandler::isOpen());
    // Read over a separate connection, because the handler is closed. The number must not move
    // ahead of the step that failed.
    EXPECT_EQ(SQLite::Database(path.toStdString()).execAndGet("PRAGMA user_version").getInt(), 25);
}

TEST_F(DatabaseHandlerTest, DeleteTablesKeepsAssignmentsTooltipsAndTheQueue)
{
    open();
    db().exec("INSERT INTO assignments (device_name, assignment_part_id, midi_note) VALUES ('K', 12, 36)");
    db().exec("INSERT INTO tooltips (id, text, sample_file) VALUES (1, 't', 's')");
    db().exec("INSERT INTO failed_requests (url, method, body, type) VALUES ('/x', 'PUT', 'null', 1)");
    db().exec("INSERT INTO users (name, selected_drum_kit_id) VALUES ('D', 2)");
    db().exec("INSERT INTO courses (id, title, description, summary, level, chapter_count) VALUES (1, 't', 'd', 's', 1, 1)");
    db().exec("INSERT INTO chapters (id, level, title, description, bpm, time_signatures, song_title, artist, course_id) "
              "VALUES (1, 1, 't', 'd', 100, '4/4', 's', 'a', 1)");
    // This row refers to the chapter, which refers to the course, so deleteTables has to empty the
    // referring tables first.
    db().exec("INSERT INTO difficulties (id, unlocked, difficulty, chapter_id) VALUES (1, 1, 'Basic', 1)");

    // Proves that foreign keys are enforced on this connection; without that, a wrong order of
    // deletion would go unnoticed below.
    EXPECT_THROW(db().exec("DELETE FROM chapters"), SQLite::Exception); // difficulties still reference it

    DatabaseHandler::deleteTables(db());
    for (const char* table : { "users", "drum_kits", "pads", "pad_sounds", "samples", "parts", "sounds", "libraries",
                               "difficulties", "chapters", "courses" })
        EXPECT_EQ(rows(table), 0) << table;
    // These three tables are no part of the wipe and keep their rows.
    EXPECT_EQ(rows("assignments"), 1);
    EXPECT_EQ(rows("tooltips"), 1);
    EXPECT_EQ(rows("failed_requests"), 1);
}

TEST(DatabaseHandlerClosed, UsingTheDatabaseBeforeSetupFails)
{
    // Closed first, so that a database left open by another test in the same process can't change
    // the result.
    DatabaseHandler::close();
    EXPECT_THROW(DatabaseHandler::database(), std::logic_error);
}
