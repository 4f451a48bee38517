/*
 * Drives the preset side of the electronic-kit wizard: ordering the preset list, choosing a preset
 * in the search, removing the user's own set-up, and opening the pad set-up from the settings
 * page. The fixture stores presets for three kits and then reports a device named Stage Kit 300,
 * so the page tests start from that match. They click the page's widgets, let step() run the
 * navigation, and compare the page texts with the matched kit in the shared provider and the
 * assignment lists the engine received. Engine calls are cleared before the action under test, so
 * the lists read afterwards come from that action.
 */
#include "WizardFixture.h"

#include "models/classes/ElectronicKitPresetList.h"
#include "models/provider/ElectronicDrumKitModel.h"
#include "screens/onboarding/ElectronicKitConnectedScreen.h"
#include "screens/onboarding/ElectronicKitSearchScreen.h"
#include "screens/onboarding/ElectronicKitSettingsScreen.h"
#include "screens/onboarding/ElectronicKitSetupScreen.h"
#include "widgets/onboarding/PresetListBox.h"
#include "widgets/settings/SettingsButton.h"
#include "ElectronicKitOfProviders.h"

#include <QLabel>

namespace {


// The electronic-kit assignment lists the engine received, oldest first.
QStringList sentAssignments(const QStringList& calls)
{
    QStringList lists;
    // The prefix ends in a space, so a call whose name merely begins the same way is not taken.
    // What is kept is the argument text alone, for example "[]" for an empty list.
    for (const QString& call : calls)
        if (call.startsWith("sendDrumKitAssignment "))
            lists << call.mid(QString("sendDrumKitAssignment ").size());
    return lists;
}

} // namespace

TEST(ElectronicKitPresetList, SortsByCodeUnitsAndListsEachNameOnceInFirstOrder)
{
    const std::vector<DeviceName> presets = ElectronicKitPresetList::sorted({
        { "alpha", "Kit 2", false },
        { "Zeta", "Kit 1", false },
        { std::nullopt, "Pad Brick", false },
        { "alpha", "Kit 10", false },
        { "Zeta", "Kit 1", false },
        { "Zeta", "Big", false },
    });
    QStringList order;
    // Dereferencing the maker needs sorted() to have turned Pad Brick's missing one into an empty
    // string; an optional still empty here would be undefined behaviour.
    for (const DeviceName& preset : presets)
        order << *preset.manufacturerName + "|" + preset.deviceName;
    // Capitals before small letters, "1" before "2", the missing maker as an empty one first.
    EXPECT_EQ(order, QStringList({ "|Pad Brick", "Zeta|Big", "Zeta|Kit 1", "Zeta|Kit 1", "alpha|Kit 10", "alpha|Kit 2" }));
    // sorted() keeps the repeated Zeta Kit 1, so six presets stay six. Repeats go only when names
    // are listed: Zeta's three rows give two devices.
    EXPECT_EQ(ElectronicKitPresetList::manufacturers(presets), QStringList({ "", "Zeta", "alpha" }));
    EXPECT_EQ(ElectronicKitPresetList::devices(presets, "Zeta"), QStringList({ "Big", "Kit 1" }));
    EXPECT_EQ(ElectronicKitPresetList::devices(presets, ""), QStringList({ "Pad Brick" }));
}

class SetupPagesTest : public WizardFixture
{
protected:
    void SetUp() override
    {
        // The presets are stored before the device is reported, so they are already there when its
        // name is matched.
        WizardFixture::SetUp();
        storePresets({ { "Demo Percussion", "Stage Kit 300" }, { "Demo Percussion", "Practice Kit 100" }, { "Beat/Works", "Session 5/7" } });
        report({ { "", "Stage Kit 300", "Stage Kit 300" } }, 1);
    }

    ElectronicKitSettingsScreen* openSettings()
    {
        return open(new ElectronicKitSettingsScreen([this](std::optional<DeviceName> changed) { reported.push_back(changed); }));
    }

    static ElectronicKitSetup fullSetup()
    {
        ElectronicKitSetup setup;
        // Gives the part at index n the single note 30 + n, so index 0 holds 30 and index 3 holds
        // 33. No part is empty and no two share a note.
        for (size_t part = 0; part < ElectronicKitSetup::partCount; ++part)
            setup.notes[part] = { int(30 + part) };
        return setup;
    }

    void pressDialogButton(const QString& name)
    {
        // The first wait lets the dialog opened by the previous click appear, the second lets it
        // close and its answer take effect. A failed ASSERT_NE leaves only this helper: the
        // failure is recorded, but the calling test goes on.
        step(400);
        auto* button = shownButton(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        button->click();
        step(400);
    }

    // One entry per call of the callback that openSettings() passes. A settings page opened from
    // the connected page has that page's callback instead and adds nothing here.
    std::vector<std::optional<DeviceName>> reported;
};

TEST_F(SetupPagesTest, ChoosingAPresetInTheSearchSendsItsRowsThenReportsIt)
{
    ASSERT_EQ(electronicKit().matchedKit(), (DeviceName { "Demo Percussion", "Stage Kit 300", false }));
    auto* settings = openSettings();
    EXPECT_EQ(settings->presetRow()->titleView()->text(), "Demo Percussion Stage Kit 300");
    EXPECT_EQ(settings->setupRow()->titleView()->text(), "Create MIDI Setup");
    EXPECT_EQ(settings->removeRow(), nullptr);
    screenshot("ekit-settings-preset");

    // Cleared so that the exact comparison of names below sees only what the click on the preset
    // row logs.
    analytics.clear();
    settings->presetRow()->click();
    step(400);
    auto* search = qobject_cast<ElectronicKitSearchScreen*>(top());
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(analytics.names(), QStringList({ "ob_search_e_kit_tapped" }));
    EXPECT_EQ(search->presets().size(), 3u);
    EXPECT_TRUE(search->shownEntries().isEmpty());
    static_cast<QAbstractButton*>(search->box()->headerButton())->click();
    EXPECT_EQ(search->shownEntries(), QStringList({ "Beat/Works", "Demo Percussion" }));
    screenshot("ekit-search-manufacturers");
    search->entryPressed("Demo Percussion");
    EXPECT_EQ(search->box()->headerText(), "Demo Percussion");
    EXPECT_EQ(search->shownEntries(), QStringList({ "Practice Kit 100", "Stage Kit 300" }));
    screenshot("ekit-search-devices");
    // The header returns to the makers and stays open.
    search->headerPressed();
    EXPECT_TRUE(search->isExpanded());
    EXPECT_EQ(search->shownEntries(), QStringList({ "Beat/Works", "Demo Percussion" }));
    search->entryPressed("Demo Percussion");

    // Drops the calls made up to here, so the lists read below stem from the choice and not from
    // the match made in SetUp().
    bed.clearEngineCalls();
    auto entries = search->box()->entryButtons();
    ASSERT_EQ(entries.size(), 2);
    // Devices are sorted, so the front entry is Practice Kit 100. It differs from the kit matched
    // at the start, so the choice has to change the match to pass.
    static_cast<QAbstractButton*>(entries.front())->click();
    step(400);
    const DeviceName chosen { "Demo Percussion", "Practice Kit 100", false };
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported.front(), chosen);
    EXPECT_EQ(electronicKit().matchedKit(), chosen);
    EXPECT_TRUE(analytics.names().contains("ob_search_e_kit_changed"));
    EXPECT_EQ(top(), settings);
    // More than one list may go out, so the last one is checked: it is what the engine is left
    // with.
    const QStringList sent = sentAssignments(bed.engineCalls());
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_TRUE(sent.back().contains("Practice Kit 100")) << sent.join("\n").toStdString();
    // storePresets() writes three pads per kit, so three rows are exactly one kit's worth.
    EXPECT_EQ(AssignmentDatabaseService::fetchAssignments(sensors->items().front().displayName, false).size(), 3u);
    EXPECT_EQ(settings->presetRow()->titleView()->text(), "Demo Percussion Practice Kit 100");
}

TEST_F(SetupPagesTest, RemovingTheOwnSetUpLeavesTheEngineWithThePresetThePagesName)
{
    // Takes back the match from SetUp() and stores rows of the user's own, so the connected page
    // has no preset to name.
    electronicKit().updateMatch(std::nullopt, std::nullopt);
    auto* connected = open(new ElectronicKitConnectedScreen);
    static_cast<void>(sensors->insertAssignments(fullSetup().notesPerPad(), &electronicKit()));
    step(20);
    EXPECT_EQ(connected->kitNameLabel()->text(), "User MIDI Setup");

    connected->bar()->secondaryButton()->click();
    step(400);
    auto* settings = qobject_cast<ElectronicKitSettingsScreen*>(top());
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->hasOwnSetup());
    EXPECT_EQ(settings->presetRow()->titleView()->text(), "User MIDI Setup Assigned");
    EXPECT_EQ(settings->presetRow()->rowColour(), SettingsButton::darkColour);
    EXPECT_FALSE(settings->presetRow()->isEnabled());
    EXPECT_EQ(settings->setupRow()->titleView()->text(), "Edit MIDI Setup");
    ASSERT_NE(settings->removeRow(), nullptr);
    screenshot("ekit-settings-own");

    // Cleared before the cancelled attempt as well, so a list sent by Cancel would show up as the
    // first one below.
    bed.clearEngineCalls();
    settings->removeRow()->click();
    pressDialogButton("secondButton");
    EXPECT_TRUE(settings->hasOwnSetup()) << "Cancel removes nothing";
    settings->removeRow()->click();
    pressDialogButton("confirmButton");
    step(100);
    EXPECT_FALSE(settings->hasOwnSetup());
    EXPECT_EQ(settings->setupRow()->titleView()->text(), "Create MIDI Setup");
    ASSERT_EQ(reported.size(), 0u) << "the connected page's own callback took the report";
    // The re-run matching finds the kit's preset: the engine's last list and both pages name it.
    const QStringList sent = sentAssignments(bed.engineCalls());
    // The order matters: the empty list takes the user's rows from the engine, and the preset's
    // list has to follow it. With the empty list last, the pages would name a preset that the
    // engine does not hold.
    ASSERT_GE(sent.size(), 2);
    EXPECT_EQ(sent.front(), "[]");
    EXPECT_TRUE(sent.back().contains("Stage Kit 300")) << sent.back().toStdString();
    EXPECT_EQ(settings->presetRow()->titleView()->text(), "Demo Percussion Stage Kit 300");
    EXPECT_EQ(connected->shownKit(), (DeviceName { "Demo Percussion", "Stage Kit 300", false }));
    EXPECT_EQ(connected->kitNameLabel()->text(), "Demo Percussion Stage Kit 300");
}

TEST_F(SetupPagesTest, EditingReadsTheOwnRowsByPartIdAndSupportOpensTheContactPage)
{
    // Rows of unused part ids are dropped; each note lands in its part in stored order.
    std::vector<Assignment> rows;
    // No part uses id 1, so note 99 must vanish. The two rows with id 12 show that the kick keeps
    // 36 before 35, the order of the rows and not of the pitches.
    for (const auto& [part, note] : { std::pair { 12, 36 }, { 1, 99 }, { 12, 35 }, { 5, 51 }, { 0, 46 } })
    {
        Assignment row;
        row.deviceName = "d";
        row.assignmentPartId = part;
        row.midiNote = note;
        rows.push_back(row);
    }
    const ElectronicKitSetup setup = ElectronicKitSetup::fromAssignments(rows);
    EXPECT_EQ(setup.of(AssignmentType::kick), (std::vector<int> { 36, 35 }));
    EXPECT_EQ(setup.of(AssignmentType::ride), (std::vector<int> { 51 }));
    EXPECT_EQ(setup.of(AssignmentType::openHiHat), (std::vector<int> { 46 }));
    EXPECT_TRUE(setup.of(AssignmentType::snare).empty());

    auto* settings = openSettings();
    settings->supportRow()->click();
    // WizardFixture installs an opener that only records addresses, so no browser starts.
    ASSERT_EQ(openedPages.size(), 1);
    EXPECT_TRUE(openedPages.front().endsWith("/pages/contact"));
    EXPECT_TRUE(analytics.names().contains("support_email_tapped"));

    // With a preset in force the pad set-up starts empty.
    settings->setupRow()->click();
    step(400);
    auto* pads = qobject_cast<ElectronicKitSetupScreen*>(top());
    ASSERT_NE(pads, nullptr);
    EXPECT_EQ(pads->state().setup(), ElectronicKitSetup());
}
