/*
 * Exercises the kit and sound lookups against the database that the fixture opens, with kit
 * numbers, pad counts and sample counts as the expected data. A test picks a kit by writing one
 * setting, then asks a service for JSON text or records and checks the result. Because the lookups
 * read the selection from the settings and the users table at call time, the kit must be selected
 * before each query. Where nothing is selected, kit 1 answers. JSON is parsed into an ordered
 * type, so that key order can be checked as well as content.
 */
#include "DatabaseFixture.h"

#include "services/database/DrumKitDatabaseService.h"
#include "services/database/LibraryDatabaseService.h"
#include "services/database/SampleResourceName.h"

#include <QFile>
#include <QLocale>

#include <set>

namespace {

using Json = nlohmann::ordered_json;

// ordered_json keeps keys in the order of the text; plain nlohmann::json would sort them and the
// key-order checks could not work. Malformed text throws and fails the calling test.
Json parse(const QString& text) { return Json::parse(text.toStdString()); }

// Reads one name per line. Trimming drops line-end characters and the blank last line, and the set
// merges duplicates. A file that cannot be opened only records a failure here and yields an empty
// set, so the caller asserts the size before using it.
std::set<std::string> embeddedSampleNames()
{
    QFile file(QString(DATABASE_TEST_DATA) + "/embedded_sample_names.txt");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::set<std::string> names;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            names.insert(line.trimmed().toStdString());
    return names;
}

} // namespace

class DrumKitServiceTest : public DatabaseFixture
{
protected:
    // GoogleTest does not call the base SetUp of an override by itself, so it is called here,
    // ahead of open().
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        open();
    }

    // Changes the setting only. It decides the kit as long as no user row carries a kit of its
    // own, so tests that use it store no such user.
    void selectKit(int id) { settings->setInt("selectedDrumKit", id); }
};

TEST_F(DrumKitServiceTest, SelectedKitIsTheUsersThenTheSettingThenKit1)
{
    // Neither a user nor a setting exists yet, so the fallback is 1.
    EXPECT_EQ(DrumKitDatabaseService::selectedDrumKitId(*settings), 1);
    selectKit(3);
    EXPECT_EQ(DrumKitDatabaseService::selectedDrumKitId(*settings), 3);
    // This row leaves selected_drum_kit_id unset, so the lookup has to pass over the user and
    // still find 3 in the setting.
    db().exec("INSERT INTO users (name) VALUES ('no kit')");
    EXPECT_EQ(DrumKitDatabaseService::selectedDrumKitId(*settings), 3);
    // Now both sources hold a value, 5 in the user row and 3 in the setting, and the user's wins.
    db().exec("UPDATE users SET selected_drum_kit_id = 5");
    EXPECT_EQ(DrumKitDatabaseService::selectedDrumKitId(*settings), 5);
    EXPECT_EQ(DrumKitDatabaseService::getSelectedDrumKitBackendId(*settings), 5);
}

TEST_F(DrumKitServiceTest, KitsComeOrderedByPresetWithTheirRecords)
{
    const auto kits = DrumKitDatabaseService::getDrumKits();
    // An assertion rather than an expectation, because the lines below index into the vector.
    ASSERT_EQ(kits.size(), 5u);
    EXPECT_EQ(kits[0].name, "Standard");
    EXPECT_EQ(kits[3].name, "Metal");
    EXPECT_EQ(kits[3].libraryId, 3);
    EXPECT_EQ(kits[0].korvantaVersion, "KORVANTA_V1");
    EXPECT_EQ(kits[0].useSnareGesture, 1);
    EXPECT_EQ(kits[0].toJson()["created"], "2021-08-05T11:47:59.300Z");
    // Comparing vectors pins the order of the keys as well as the exact set, so a key added,
    // dropped or moved in toJson fails here.
    const std::vector<std::string> keys { "id", "korvanta_version", "name", "preset_id", "backend_id",
                                          "use_hi_hat_gesture", "use_snare_gesture", "use_ride_gesture",
                                          "left_handed", "created", "updated", "accessed", "library_id" };
    std::vector<std::string> actual;
    // The JSON needs a name of its own: items() refers to the object it is called on, and a
    // temporary from toJson() would be gone before the loop body ran.
    const Json json = kits[0].toJson();
    for (const auto& [key, value] : json.items())
        actual.push_back(key);
    EXPECT_EQ(actual, keys);
    EXPECT_EQ(DrumKit::fromJson(kits[2].toJson()), kits[2]);
}

TEST_F(DrumKitServiceTest, JapaneseNamesOnlyForTheBuiltInKitsInJapanese)
{
    // A copy, so that the name can be changed below without touching a stored record.
    auto kit = DrumKitDatabaseService::getDrumKits()[0];
    EXPECT_EQ(kit.translatedName(QLocale(QLocale::Japanese)), QString::fromUtf8("標準"));
    EXPECT_EQ(kit.translatedName(QLocale(QLocale::German)), "Standard");
    // Only the name changes and the id stays, so the translation must depend on the name: a
    // renamed kit shows its own name even in Japanese.
    kit.name = "Mine";
    EXPECT_EQ(kit.translatedName(QLocale(QLocale::Japanese)), "Mine");
}

TEST_F(DrumKitServiceTest, DescriptionHasOnePlayingPadPerEntry)
{
    // Kit id to number of pads in the description. These are smaller than the item counts: kit 1
    // has 9 pads here but 17 items, since items also cover stands and extra sounds.
    const std::map<int, size_t> padsPerKit { { 1, 9 }, { 5, 9 }, { 2, 4 }, { 3, 10 }, { 4, 13 } };
    for (const auto& [kit, pads] : padsPerKit)
    {
        selectKit(kit);
        const Json description = parse(DrumKitDatabaseService::getSelectedDrumKit(*settings));
        EXPECT_EQ(description.size(), pads) << "kit " << kit;
        // Strictly rising ids prove both the order and that no pad appears twice. Starting at 1
        // lets each entry be compared with the one before it.
        for (size_t i = 1; i < description.size(); ++i)
            EXPECT_LT(description[i - 1]["id"], description[i]["id"]);
        for (const Json& pad : description)
        {
            EXPECT_FALSE(pad.contains("note_right"));
            // A stand has note 0, as item 51 of kit 1 does, so this keeps stands out of the
            // description.
            EXPECT_NE(pad["note_normal"], 0);
        }
    }
}

TEST_F(DrumKitServiceTest, StandardDescriptionHasTheSnareGestureOnlyAndTheKeysInOrder)
{
    const Json description = parse(DrumKitDatabaseService::getSelectedDrumKit(*settings));
    const Json& first = description[0];
    // Comparing the dumped text fixes key order and number format together: a pitch written as 0
    // instead of 0.0 would fail.
    EXPECT_EQ(first.dump(), R"({"id":1,"pitch":0.0,"yaw":-25.0,"type":"Foot","cc_pitch":4.0,"name":"HiHat Pedal",)"
                            R"("note_normal":44,"color":"#FF00FE90","left_handed":0,"use_hi_hat_gesture":0,)"
                            R"("use_snare_gesture":1,"use_ride_gesture":0})");
    for (const Json& pad : description)
    {
        // With only the snare gesture on, the pad with note 38 gains note_left 37. Other pads must
        // lack the key altogether, not hold null or 0.
        if (pad["note_normal"] == 38)
            EXPECT_EQ(pad["note_left"], 37);
        else
            EXPECT_FALSE(pad.contains("note_left")) << pad.dump();
    }
}

TEST_F(DrumKitServiceTest, SwitchesChangeGesturesAndHandedness)
{
    // One call applies both switches to each kit listed in the second argument.
    DrumKitDatabaseService::updateDrumKitSetting({ { DrumKitSettingType::hiHatGesture, true },
                                                   { DrumKitSettingType::handedness, true } },
                                                 { 1, 2, 3, 4, 5 });
    EXPECT_EQ(count("SELECT SUM(use_hi_hat_gesture) FROM drum_kits"), 5);
    for (int kit = 1; kit <= 5; ++kit)
    {
        selectKit(kit);
        const Json description = parse(DrumKitDatabaseService::getSelectedDrumKit(*settings));
        // Without this flag a kit that has no pad with note 42 would pass the loop unnoticed.
        bool hiHat = false;
        for (const Json& pad : description)
        {
            if (pad["note_normal"] == 42)
            {
                hiHat = true;
                EXPECT_EQ(pad["note_left"], 46);
            }
            EXPECT_EQ(pad["left_handed"], 1);
        }
        EXPECT_TRUE(hiHat) << "kit " << kit;
    }
    selectKit(1);
    // The element is copied out of the parsed temporary, which ends with this statement; a
    // reference would dangle.
    const Json pad3 = parse(DrumKitDatabaseService::getSelectedDrumKit(*settings))[2];
    EXPECT_EQ(pad3["id"], 3);
    EXPECT_EQ(pad3["yaw"], 50.0); // -50.0 mirrored
    EXPECT_EQ(pad3["pitch"], 15.0);

    // Only kit 2 is listed, so kit 1 must keep its snare gesture.
    DrumKitDatabaseService::updateDrumKitSetting({ { DrumKitSettingType::snareGesture, false } }, { 2 });
    EXPECT_EQ(count("SELECT use_snare_gesture FROM drum_kits WHERE id = 2"), 0);
    EXPECT_EQ(count("SELECT use_snare_gesture FROM drum_kits WHERE id = 1"), 1);
}

TEST_F(DrumKitServiceTest, KitItemsIncludeGestureSoundsAndStands)
{
    const auto standard = DrumKitDatabaseService::getDrumKitItems(*settings);
    EXPECT_EQ(standard.size(), 17u);
    // Ids repeat in this list: the pad with id 3 has three items, whereas the description gives it
    // one entry.
    EXPECT_EQ(std::count_if(standard.begin(), standard.end(), [](const DrumKitItem& item) { return item.id == 3; }), 3);
    const auto stand = std::find_if(standard.begin(), standard.end(), [](const DrumKitItem& i) { return i.id == 51; });
    ASSERT_NE(stand, standard.end());
    EXPECT_EQ(stand->midiNote, 0);
    EXPECT_EQ(stand->imageFile, "SampleLibraries/Standard/Snare_Stand/image.png");
    EXPECT_DOUBLE_EQ(stand->screenX, 0.272);
    selectKit(2);
    EXPECT_EQ(DrumKitDatabaseService::getDrumKitItems(*settings).size(), 7u);
}

TEST_F(DrumKitServiceTest, InstrumentListSizesPerKit)
{
    const std::map<int, size_t> samplesPerKit { { 1, 244 }, { 5, 200 }, { 4, 244 }, { 2, 119 }, { 3, 219 } };
    for (const auto& [kit, samples] : samplesPerKit)
    {
        selectKit(kit);
        const Json list = parse(LibraryDatabaseService::getSelectedLibrarySounds(*settings));
        EXPECT_EQ(list.size(), samples) << "kit " << kit;
    }
}

TEST_F(DrumKitServiceTest, EveryInstrumentNamesAnEmbeddedSample)
{
    const std::set<std::string> embedded = embeddedSampleNames();
    // Stops early if the list is missing or has changed, since the count at the end depends on it.
    ASSERT_EQ(embedded.size(), 446u);
    std::set<std::string> named;
    for (int kit : { 1, 5 })
    {
        selectKit(kit);
        for (const Json& entry : parse(LibraryDatabaseService::getSelectedLibrarySounds(*settings)))
        {
            const std::string name = entry["sound_file"];
            EXPECT_TRUE(embedded.count(name)) << name;
            // The set counts a sample once however many kits use it. The lists hold 244 and 200
            // entries, and 244 + 200 = 444, so the two kits share no sample and neither repeats
            // one.
            named.insert(name);
        }
    }
    // Standard and Jazz together name every drum sample; only the two metronome clicks are left.
    EXPECT_EQ(named.size(), 444u);
}

TEST_F(DrumKitServiceTest, GrooveKitPlaysStandardOpenHiHats)
{
    selectKit(2);
    const Json list = parse(LibraryDatabaseService::getSelectedLibrarySounds(*settings));
    int open = 0, semiOpen = 0;
    for (const Json& entry : list)
    {
        // Each comparison adds 1 when true and 0 when false, so both sums are entry counts.
        open += entry["midi_note"] == 46;
        semiOpen += entry["midi_note"] == 146;
    }
    EXPECT_EQ(open, 20);
    EXPECT_EQ(semiOpen, 20);
    const std::vector<std::string> keys { "id", "velocity_min", "velocity_max", "sound_file", "library_id", "midi_note" };
    std::vector<std::string> actual;
    for (const auto& [key, value] : list[0].items())
        actual.push_back(key);
    EXPECT_EQ(actual, keys);
}

TEST(SampleResourceName, FollowsTheReplacementRule)
{
    // Slashes, spaces and the dot become underscores, while brackets and hyphens vanish: "Tom
    // 10-Tom03_10_[med].flac" ends as "Tom_10Tom03_10_med_flac". Two words are also rewritten,
    // HiHat_Pedal to Pedal_HH and Ride_Bell to Ride_Bel; text already in the short form stays as
    // it is.
    const std::vector<std::pair<QString, QString>> cases {
        { "SampleLibraries/Standard/Kick/Kick_15_[hard].flac", "SampleLibraries_Standard_Kick_Kick_15_hard_flac" },
        { "SampleLibraries/Standard/Hi_Floor_Tom/Hi_Floor_Tom 10-Tom03_10_[med].flac",
          "SampleLibraries_Standard_Hi_Floor_Tom_Hi_Floor_Tom_10Tom03_10_med_flac" },
        { "SampleLibraries/Standard/HiHat_Pedal/Hihat_Foot_01_[hard].flac",
          "SampleLibraries_Standard_Pedal_HH_Hihat_Foot_01_hard_flac" },
        { "Jazz/Ride_Bell/Ride_Bel 7_[soft].flac", "Jazz_Ride_Bel_Ride_Bel_7_soft_flac" },
        { "Jazz/HiHat_Pedal/Pedal_HH 5_[soft].flac", "Jazz_Pedal_HH_Pedal_HH_5_soft_flac" },
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(SampleResourceName::fromSamplePath(path), name) << path.toStdString();
}
