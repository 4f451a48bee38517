/*
 * Checks the drum kit dialogs at two levels: a table drives the note slots without any window, and
 * the other tests click through the real widgets in the fixture's window. A sheet is looked up or
 * measured only after time has moved by its rise time. Results are read from the change callback,
 * the wheel's row, the sheet's size and the recorded analytics and browser calls.
 */
#include "AppLocalizations.h"
#include "utils/navigation/ModalBottomSheetRoute.h"
#include "widgets/dialogs/MidiNoteNumberDialog.h"
#include "widgets/dialogs/NoteWheel.h"
#include "widgets/dialogs/OnboardingHelpButton.h"
#include "widgets/dialogs/PedalConfigurationDialog.h"
#include "widgets/dialogs/PedalTitleWidget.h"

#include "DialogsFixture.h"

#include <QTest>

namespace {

TEST(MidiNoteSlotsTest, SlotsFillFromTheFrontAndDeliverTheFilledOnes)
{
    struct Case
    {
        const char* name;
        std::vector<int> stored;
        int slot;
        // Row 0 means no note and row n means note n - 1, so note 36 sits on row 37 and note 127
        // on row 128.
        int row; // the wheel's stop
        int openingRow;
        // What choose returns: the filled slots in order, with the empty ones left out.
        std::vector<int> delivered;
    };
    // In the first case row 37 sets slot 0 to the 36 it already has, and the fourth note, 42, is
    // dropped. In the second, row 0 empties the middle slot, so 36 and 40 close up. In the last,
    // 200 counts as empty, so the wheel opens on row 0 and 38 alone is delivered.
    const Case cases[] = {
        { "four stored notes keep three", { 36, 38, 40, 42 }, 0, 37, 37, { 36, 38, 40 } },
        { "no note on the middle of three", { 36, 38, 40 }, 1, 0, 37, { 36, 40 } },
        { "an empty pad takes its first note", {}, 0, 1, 0, { 0 } },
        { "the third slot of two", { 50, 51 }, 2, 128, 51, { 50, 51, 127 } },
        { "a stored note out of range reads as none", { 200, 38 }, 0, 0, 0, { 38 } },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MidiNoteSlots pad(c.stored);
        // Read before select, because the opening row belongs to the first slot, whichever slot
        // the case goes on to use.
        EXPECT_EQ(pad.selectedRow(), c.openingRow);
        pad.select(c.slot);
        EXPECT_EQ(pad.choose(c.row), c.delivered);
    }
}

using DrumKitDialogsTest = DialogsFixture;

TEST_F(DrumKitDialogsTest, MidiEditorMovesTheWheelToTheSlotAndReportsEveryStop)
{
    std::vector<std::vector<int>> changes;
    MidiNoteNumberDialog::show(page, "Snare", { 36, 38, 40 }, [&](std::vector<int> notes) { changes.push_back(notes); });
    advance(ModalBottomSheetRoute::riseMs);
    auto* dialog = root->findChild<MidiNoteNumberDialog*>("midiNoteNumberDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>("padName")->text(), "Snare");
    EXPECT_EQ(dialog->wheel()->row(), 37);
    EXPECT_EQ(dialog->slotButton(0)->text(), "36");
    QTest::mouseClick(dialog->slotButton(1), Qt::LeftButton);
    EXPECT_EQ(dialog->wheel()->row(), 39);
    EXPECT_TRUE(changes.empty()) << "selecting a slot changes nothing";
    dialog->wheel()->setFocus();
    // One step up goes from row 39 to row 38, which is note 37, and it lands in the slot selected
    // by the click before.
    QTest::keyClick(dialog->wheel(), Qt::Key_Up);
    EXPECT_EQ(changes.back(), (std::vector<int> { 36, 37, 40 }));
    EXPECT_EQ(NoteWheel::rowText(0), "---");
    EXPECT_EQ(NoteWheel::rowText(128), "127");
    saveArtefact(root->grab().toImage(), "midi-note-editor.png");
}

TEST_F(DrumKitDialogsTest, PedalSheetIsAlways375By280)
{
    // The loop variable hides the fixture's window, hence the explicit this below.
    for (QSize window : { QSize(1200, 800), QSize(500, 400) })
    {
        this->window.resize(window);
        QApplication::processEvents();
        auto* title = new PedalTitleWidget(PedalConfigurationType::heelPosition, page);
        title->show();
        EXPECT_EQ(title->text(), "Heel Position");
        QTest::mouseClick(title, Qt::LeftButton);
        advance(ModalBottomSheetRoute::riseMs);
        auto* sheet = qobject_cast<ModalBottomSheetRoute*>(root->current());
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->page()->size(), QSize(375, 280));
        EXPECT_NE(sheet->page()->findChild<QWidget*>("pedalConfigurationDialog"), nullptr);
        root->pop();
        advance(ModalBottomSheetRoute::riseMs);
        // The title is a child of the page, which outlives the loop, so each pass removes its own.
        delete title;
    }
}

TEST_F(DrumKitDialogsTest, HelpButtonLogsItsStepAndOpensTheSetUpPage)
{
    OnboardingHelpButton button(ElectronicKitHelpSource::cable2, page);
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_EQ(analytics->events, std::vector<QString> { "ob_help_tapped" });
    EXPECT_EQ(analytics->lastParameters, (AnalyticsParameters { { "type", "cable2" } }));
    // Stops the test when nothing was opened, since the next line reads the first entry.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].toString().endsWith("/pages/connect-your-drums-to-mac"));
    EXPECT_EQ(button.size(), QSize(42, 42));
}

} // namespace
