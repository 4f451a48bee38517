#include "LayoutCheck.h"
#include "WizardFixture.h"

#include "models/provider/ElectronicDrumKitModel.h"
#include "models/provider/NotesModel.h"
#include "screens/onboarding/ElectronicKitSetupScreen.h"
#include "widgets/elements/ImageButton.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/onboarding/MidiSetupNoteView.h"
#include "widgets/onboarding/MidiSetupPartButton.h"

#include <QPointer>

using Part = AssignmentType;
using Tap = ElectronicKitSetupState::Tap;

// A script of hits (a note, or -1 for "no hit held") and taps on parts, with what each step leaves.
struct PadStep
{
    enum class Kind
    {
        hit,
        tap,
        toggleEdit,
    } kind;
    int value;
    // After the step: the pending note, the kick's and the snare's notes, which of both are enabled.
    std::optional<int> pending;
    std::vector<int> kick;
    std::vector<int> snare;
    bool kickEnabled;
    bool snareEnabled;
};

TEST(ElectronicKitSetupState, HitsAndTapsFollowTheRules)
{
    using K = PadStep::Kind;
    const int none = -1;
    const int kick = int(Part::kick);
    const int snare = int(Part::snare);
    const std::vector<PadStep> script {
        // Nothing pending: every part is off.
        { K::tap, kick, std::nullopt, {}, {}, false, false },
        { K::hit, 36, 36, {}, {}, true, true },
        { K::tap, kick, std::nullopt, { 36 }, {}, true, false },
        // Undo removes just that note; the part is then off.
        { K::tap, kick, std::nullopt, {}, {}, false, false },
        { K::tap, kick, std::nullopt, {}, {}, false, false },
        { K::hit, 36, 36, {}, {}, true, true },
        { K::tap, kick, std::nullopt, { 36 }, {}, true, false },
        // A hit ends the undo: the kick takes the next note like any other part.
        { K::hit, 35, 35, { 36 }, {}, true, true },
        { K::tap, kick, std::nullopt, { 36, 35 }, {}, true, false },
        { K::hit, 36, 36, { 36, 35 }, {}, true, true },
        { K::tap, kick, std::nullopt, { 36, 35, 36 }, {}, true, false },
        // Three notes: full for a pending note.
        { K::hit, 38, 38, { 36, 35, 36 }, {}, false, true },
        { K::tap, kick, 38, { 36, 35, 36 }, {}, false, true },
        { K::tap, snare, std::nullopt, { 36, 35, 36 }, { 38 }, false, true },
        // Notes outside 0 to 127 and an empty model are never pending.
        { K::hit, 128, std::nullopt, { 36, 35, 36 }, { 38 }, false, false },
        { K::hit, none, std::nullopt, { 36, 35, 36 }, { 38 }, false, false },
        // The edit mode enables every part.
        { K::toggleEdit, 0, std::nullopt, { 36, 35, 36 }, { 38 }, true, true },
    };
    ElectronicKitSetupState state;
    for (size_t index = 0; index < script.size(); ++index)
    {
        const PadStep& step = script[index];
        if (step.kind == K::hit)
            state.hit(step.value == none ? std::nullopt : std::optional<int>(step.value));
        else if (step.kind == K::tap)
            state.tap(Part(step.value));
        else
            state.toggleEditing();
        EXPECT_EQ(state.pendingNote(), step.pending) << "step " << index;
        EXPECT_EQ(state.setup().of(Part::kick), step.kick) << "step " << index;
        EXPECT_EQ(state.setup().of(Part::snare), step.snare) << "step " << index;
        EXPECT_EQ(state.partEnabled(Part::kick), step.kickEnabled) << "step " << index;
        EXPECT_EQ(state.partEnabled(Part::snare), step.snareEnabled) << "step " << index;
    }
    EXPECT_EQ(state.tap(Part::ride), Tap::openEditor);
    state.setNotes(Part::snare, {});
    EXPECT_TRUE(state.setup().of(Part::snare).empty());
}

class PadSetupTest : public WizardFixture
{
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        auto notes = std::make_unique<NotesModel>(clock);
        notesModel = notes.get();
        Providers::shared().provideAs<NotesTarget>(std::move(notes));
    }

    ElectronicKitSetupScreen* openPads(ElectronicKitSetup setup = {})
    {
        return open(new ElectronicKitSetupScreen(setup, [this](DeviceName name) { saved.push_back(name); }));
    }

    // A pad of the kit sends the note.
    void hit(int note)
    {
        notesModel->playNoteManually(0, note);
        QApplication::processEvents();
    }

    NotesModel* notesModel = nullptr;
    std::vector<DeviceName> saved;
};

TEST_F(PadSetupTest, HitsFillThePartsAndSaveStoresThemUnderTheKitsName)
{
    report({ { "", "Stage Kit 300", "Stage Kit 300" } }, 1);
    auto* page = openPads();
    EXPECT_EQ(page->noteView()->pendingNote(), std::nullopt);
    EXPECT_FALSE(page->saveButton()->isButtonEnabled());
    EXPECT_FALSE(page->partButton(Part::kick)->isButtonEnabled());
    screenshot("ekit-pad-setup-empty");

    // Each part's note is its part id, so the stored rows tell where each went.
    for (size_t index = 0; index < ElectronicKitSetup::partCount; ++index)
    {
        const auto part = Part(index);
        hit(assignmentPartId(part) + 30);
        EXPECT_EQ(page->noteView()->pendingNote(), assignmentPartId(part) + 30);
        page->partButton(part)->click();
        EXPECT_EQ(page->partButton(part)->look().icon, MidiSetupPartButton::Icon::undo);
        EXPECT_EQ(page->saveButton()->isButtonEnabled(), index + 1 == ElectronicKitSetup::partCount);
    }
    hit(31);
    page->partButton(Part::snare)->click();
    EXPECT_EQ(page->partButton(Part::snare)->notesText(), "41/31");
    EXPECT_EQ(page->partButton(Part::kick)->look().icon, MidiSetupPartButton::Icon::none);
    screenshot("ekit-pad-setup-full");

    page->saveButton()->click();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved.front(), (DeviceName { std::nullopt, "Stage Kit 300", true }));
    step(400);
    EXPECT_EQ(top(), home);
    const auto rows = AssignmentDatabaseService::fetchAssignments(sensors->items().front().displayName, false);
    QStringList stored;
    for (const Assignment& row : rows)
        stored << QString("%1:%2").arg(row.assignmentPartId).arg(row.midiNote);
    EXPECT_EQ(stored, QStringList({ "12:42", "11:41", "11:31", "3:33", "0:30", "2:32", "13:43", "14:44", "15:45", "8:38", "5:35" }));
}

TEST_F(PadSetupTest, WithoutADeviceSaveDoesNothingAndBackAsksFirst)
{
    ElectronicKitSetup setup;
    for (auto& notes : setup.notes)
        notes = { 40 };
    auto* page = openPads(setup);
    EXPECT_TRUE(page->saveButton()->isButtonEnabled());
    page->saveButton()->click();
    step(400);
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(top(), page);

    // The edit mode swaps the picture and shows every part's notes with the edit icon.
    page->editButton()->click();
    EXPECT_EQ(page->editButton()->assetPath(), "assets/images/general/cancel-button.png");
    EXPECT_EQ(page->partButton(Part::ride)->look().icon, MidiSetupPartButton::Icon::edit);
    screenshot("ekit-pad-setup-editing");

    EXPECT_TRUE(root->requestBack());
    step(400);
    EXPECT_TRUE(root->holds(page));
    ASSERT_NE(shownButton("secondButton"), nullptr);
    shownButton("secondButton")->click();
    step(400);
    EXPECT_EQ(top(), page);
    EXPECT_TRUE(root->requestBack());
    step(400);
    ASSERT_NE(shownButton("confirmButton"), nullptr);
    shownButton("confirmButton")->click();
    step(400);
    EXPECT_EQ(stack(), QStringList({ "home" }));
    EXPECT_TRUE(saved.empty());
}

// The set-up page at both window sizes and in three languages, in a navigator of the host's own as the
// drum-module page pushes it: with nothing assigned, with a note pending, every part full in the edit mode,
// and the note editor that the edit mode opens over it.
TEST_F(PadSetupTest, EveryStateOfThePageFitsItsWindow)
{
    report({ { "", "Stage Kit 300", "Stage Kit 300" } }, 1);
    ElectronicKitSetup full;
    for (auto& notes : full.notes)
        notes = { 100, 101, 127 };
    QPointer<ElectronicKitSetupScreen> shown;
    const auto build = [this, &shown](ElectronicKitSetup setup) {
        return [this, &shown, setup](QWidget* host) -> QWidget* {
            auto* pages = new Navigator(host);
            pages->push(new PageRoute(new QLabel(QStringLiteral("drum module"))));
            shown = new ElectronicKitSetupScreen(setup, [this](DeviceName name) { saved.push_back(name); });
            pages->push(new PageRoute(shown.data()));
            return pages;
        };
    };
    const auto rest = [this] { step(400); };
    tambrix::test::checkLayouts({
        { "pad-setup-empty", build({}), rest },
        { "pad-setup-pending", build({}),
            [this, &shown] {
                hit(36);
                shown->partButton(Part::kick)->click();
                hit(38);
                step(400);
            } },
        { "pad-setup-editing", build(full),
            [this, &shown] {
                shown->editButton()->click();
                step(400);
            } },
        { "pad-setup-note-editor", build(full),
            [this, &shown] {
                shown->editButton()->click();
                shown->partButton(Part::closedHiHat)->click();
                step(1500);
            } },
    });
}
