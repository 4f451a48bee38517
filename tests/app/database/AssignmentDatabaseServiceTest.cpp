/*
 * Checks the store of drum kit assignments, where preset rows and the user's own rows share one
 * table and are told apart by a flag. Each test starts from the same three preset rows, changes
 * them through the service and reads them back by device name and flag. Row counts on the table
 * itself show that nothing else was touched.
 */
#include "DatabaseFixture.h"

#include "services/database/AssignmentDatabaseService.h"

namespace {

ElectronicDrumKitResponse preset(const QString& device, const QString& maker, int part, int note)
{
    return { device, maker, part, note };
}

} // namespace

class AssignmentStoreTest : public DatabaseFixture
{
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        open();
        // Two rows for one kit and one for a kit whose name holds an apostrophe and whose maker is
        // empty. Later counts of 3 refer to these rows.
        AssignmentDatabaseService::insertElectronicDrumKits(
            { preset("TD-1", "Maker", 12, 36), preset("TD-1", "Maker", 11, 38),
              preset("Pad's Kit", "", 12, 35) });
    }
};

TEST_F(AssignmentStoreTest, PresetsAreStoredWithIdsAndListedByName)
{
    const auto rows = AssignmentDatabaseService::fetchAssignments("TD-1", true);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].id);
    EXPECT_EQ(rows[0].isPreset, 1);
    // A true preset names no origin; copies made by savePreset do.
    EXPECT_FALSE(rows[0].originalPresetName);

    auto names = AssignmentDatabaseService::fetchPresetNames();
    // Sorted here so that the test doesn't depend on the order in which names are returned.
    std::sort(names.begin(), names.end(), [](const DeviceName& a, const DeviceName& b) { return a.deviceName < b.deviceName; });
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], (DeviceName { "", "Pad's Kit", false }));
    EXPECT_EQ(names[1], (DeviceName { "Maker", "TD-1", false }));
}

TEST_F(AssignmentStoreTest, NewPresetListReplacesPresetsAndKeepsOwnRows)
{
    // An own row is added first to show that the new list removes presets alone.
    AssignmentDatabaseService::insertAssignments({ { AssignmentType::kick, { 36 } } }, "My kit");
    const auto stored = AssignmentDatabaseService::insertElectronicDrumKits({ preset("Other", "M", 5, 51) });
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_TRUE(AssignmentDatabaseService::fetchAssignments("TD-1", true).empty());
    EXPECT_EQ(AssignmentDatabaseService::fetchAssignments("Other", true).size(), 1u);
    EXPECT_EQ(AssignmentDatabaseService::fetchAssignments("My kit", false).size(), 1u);
}

TEST_F(AssignmentStoreTest, DeviceNameWithAnApostropheIsStoredFoundAndRemoved)
{
    // Quotes, a semicolon and a comment mark would break or change a statement built by joining
    // text, so the name has to be handled as plain data when it is stored, found and removed.
    const QString device = "Robert's \"Kit\"; DROP TABLE assignments; --";
    const auto copies = AssignmentDatabaseService::savePreset("Pad's Kit", device);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].originalPresetName, "Pad's Kit");
    const auto own = AssignmentDatabaseService::fetchAssignments(device, false);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0], copies[0]);
    AssignmentDatabaseService::removeAssignments(device);
    EXPECT_TRUE(AssignmentDatabaseService::fetchAssignments(device, false).empty());
    // The copy is gone and the three presets remain, the kit it was copied from included.
    EXPECT_EQ(rows("assignments"), 3);
}

TEST_F(AssignmentStoreTest, SavePresetUnderItsOwnNameKeepsThePresetAndAddsCopies)
{
    // Preset and copies now share a device name, so the flag alone separates them: two rows are
    // found under each value.
    AssignmentDatabaseService::savePreset("TD-1", "TD-1");
    EXPECT_EQ(AssignmentDatabaseService::fetchAssignments("TD-1", true).size(), 2u);
    const auto own = AssignmentDatabaseService::fetchAssignments("TD-1", false);
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0].manufacturerName, "Maker");
    EXPECT_EQ(own[1].midiNote, 38);
    // Adopting again replaces the copies instead of adding more.
    AssignmentDatabaseService::savePreset("TD-1", "TD-1");
    EXPECT_EQ(AssignmentDatabaseService::fetchAssignments("TD-1", false).size(), 2u);
}

TEST_F(AssignmentStoreTest, WizardMappingReplacesOwnRows)
{
    AssignmentDatabaseService::savePreset("TD-1", "USB Kit");
    // Each note becomes a row: two for the kick, one for the ride and none for the crash, three in
    // all. The two rows adopted just before must go, otherwise five would be found.
    const auto stored = AssignmentDatabaseService::insertAssignments(
        { { AssignmentType::kick, { 36, 35 } }, { AssignmentType::ride, { 51 } }, { AssignmentType::crash, {} } },
        "USB Kit");
    ASSERT_EQ(stored.size(), 3u);
    // The returned rows are without ids, unlike the rows read back from the table.
    EXPECT_FALSE(stored[0].id);
    EXPECT_EQ(stored[0].assignmentPartId, 12);
    EXPECT_EQ(stored[1].assignmentPartId, 12);
    EXPECT_EQ(stored[2].assignmentPartId, 5);
    const auto own = AssignmentDatabaseService::fetchAssignments("USB Kit", false);
    ASSERT_EQ(own.size(), 3u);
    // An empty origin shows that this row comes from the mapping and not from the adopted preset.
    EXPECT_FALSE(own[0].originalPresetName);
}

TEST_F(AssignmentStoreTest, UnknownDeviceHasNoRowsAndRemovingItDoesNothing)
{
    EXPECT_TRUE(AssignmentDatabaseService::fetchAssignments("Nobody", false).empty());
    AssignmentDatabaseService::removeAssignments("Nobody");
    EXPECT_EQ(rows("assignments"), 3);
}

TEST(AssignmentType, PartIdsOfTheWizardPads)
{
    const std::vector<std::pair<AssignmentType, int>> cases {
        { AssignmentType::kick, 12 },    { AssignmentType::snare, 11 },  { AssignmentType::closedHiHat, 3 },
        { AssignmentType::openHiHat, 0 }, { AssignmentType::hiHatPedal, 2 }, { AssignmentType::highTom, 13 },
        { AssignmentType::lowTom, 14 },  { AssignmentType::floorTom, 15 }, { AssignmentType::crash, 8 },
        { AssignmentType::ride, 5 },
    };
    for (const auto& [type, part] : cases)
        EXPECT_EQ(assignmentPartId(type), part);
}
