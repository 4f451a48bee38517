/*
 * Checks the confirmation popups against a table with one row per popup: texts, button styles, and
 * whether a callback runs before or after the popup closes. The table's functions build each popup
 * with recording callbacks; the fixture shows it on the page, and the tests then click, press
 * Escape or compare. The navigator's depth tells whether a popup is open, with 1 meaning the page
 * alone. Separate tests cover the analytics event, widths and pictures, the drawn corners, and the
 * hook that returns the user's answer to a coroutine.
 */
#include "AppLocalizations.h"
#include "utils/navigation/DismissibleDialogRoute.h"
#include "widgets/dialogs/ConfirmationDialogs.h"
#include "widgets/dialogs/DrumKitSettingsDialogHook.h"
#include "widgets/elements/TambrixButton.h"

#include "DialogsFixture.h"

#include <QTest>

namespace {

using Style = TambrixButtonStyle;
using Action = ConfirmationDialog::Action;
using L = const AppLocalizations&;

// One popup with its expected looks and behaviour. Texts are functions of the localizations and
// not plain strings, so the same row can be checked again after the language changes.
struct Member
{
    const char* name;
    // Builds the popup with the two callbacks (members with one callback ignore the second).
    std::function<ConfirmationDialog*(L, Action, Action)> make;
    // Called at the moment of the check with the current texts, then compared with what the popup
    // shows.
    std::function<QString(L)> title;
    std::function<QString(L)> confirmLabel;
    // Expected style of the confirming button; rows with a green confirm style have a green second
    // style as well.
    Style confirmStyle;
    std::function<QString(L)> secondLabel; // none: one button
    Style secondStyle;
    // True when the confirm callback runs with the popup still open, false when the popup is
    // popped first. A block logs "confirm while shown", a photo deletion "confirm after close".
    bool callbackBeforeClose;
    // False for popups whose second button merely closes; the log must then stay empty. Where it
    // is true, the second callback runs after the close, whatever callbackBeforeClose says about
    // the first.
    bool secondHasCallback;
    // A literal, independent of the localizations, so a wrong text in them cannot agree with
    // itself.
    const char* englishTitle;
    // True for popups whose title stays English after the switch to German. For other rows the
    // German title must differ from englishTitle.
    bool fixedEnglish = false;
};

// Built on the first call and kept for the whole run. The lambdas capture nothing and get texts
// and callbacks as arguments, so no row depends on a fixture that is gone by the next test.
const std::vector<Member>& members()
{
    static const std::vector<Member> table = {
        { "block", [](L t, Action a, Action) { return ConfirmationDialogs::userActionDialog(t, UserAction::block, a); },
            [](L t) { return t.profileActionTitle(t.block()); }, [](L t) { return t.block(); }, Style::primary,
            [](L t) { return t.cancelTitle(); }, Style::secondary, true, false, "Block Profile" },
        { "mute", [](L t, Action a, Action) { return ConfirmationDialogs::userActionDialog(t, UserAction::mute, a); },
            [](L t) { return t.profileActionTitle(t.mute()); }, [](L t) { return t.mute(); }, Style::primary,
            [](L t) { return t.cancelTitle(); }, Style::secondary, true, false, "Mute Profile" },
        { "private", [](L t, Action a, Action) { return ConfirmationDialogs::userActionDialog(t, UserAction::private_, a); },
            [](L t) { return t.switchPrivateAccountTitle(); }, [](L t) { return t.confirmTitle(); }, Style::primary,
            [](L t) { return t.cancelTitle(); }, Style::secondary, true, false, "Switch to Private Account" },
        { "delete photo", [](L t, Action a, Action) { return ConfirmationDialogs::deleteConfirmationDialog(t, a); },
            [](L t) { return t.deletePhotoTitle(); }, [](L t) { return t.deleteButton(); }, Style::primary,
            [](L t) { return t.cancelTitle(); }, Style::secondary, false, false, "Delete Current Photo" },
        { "remove preset", [](L t, Action a, Action) { return ConfirmationDialogs::removePresetConfirmationDialog(t, a); },
            [](L t) { return t.removeMidiSetupTitle(); }, [](L t) { return t.removeButton(); }, Style::primary,
            [](L t) { return t.cancelTitle(); }, Style::secondary, false, false, "Remove MIDI Setup?" },
        { "leave midi set-up", [](L t, Action a, Action b) { return ConfirmationDialogs::midiPresetConfirmationDialog(t, a, b); },
            [](L t) { return t.leaveMidiSetup(); }, [](L t) { return t.confirmTitle(); }, Style::primary,
            [](L t) { return t.cancelTitle(); }, Style::secondary, false, true, "Leave MIDI Setup" },
        { "save recording", [](L t, Action a, Action b) { return ConfirmationDialogs::saveConfirmationDialog(t, a, b); },
            [](L t) { return t.saveRecordingTitle(); }, [](L t) { return t.saveTitle(); }, Style::primary,
            [](L t) { return t.discardTitle(); }, Style::secondary, false, true, "Save Recording" },
        { "save progress",
            [](L t, Action a, Action b) { return ConfirmationDialogs::saveProgressConfirmationDialog(t, "Create Account", a, b); },
            [](L t) { return t.saveProgress(); }, [](L) { return QString("Create Account"); }, Style::primaryGreen,
            [](L t) { return t.discardProgressTitle(); }, Style::secondaryGreen, false, true, "Save your Progress" },
        { "reset guided path", [](L t, Action a, Action b) { return ConfirmationDialogs::resetProgressConfirmationDialog(t, a, b); },
            [](L t) { return t.resetProgressTitle(); }, [](L t) { return t.removeProgressButton(); }, Style::primaryGreen,
            [](L t) { return t.keepProgressButton(); }, Style::secondaryGreen, false, true, "Reset Your Progress" },
        { "camera permission", [](L t, Action a, Action) { return ConfirmationDialogs::cameraPermissionDialog(t, a); },
            [](L) { return QString("Missing Camera Permission"); }, [](L) { return QString("Open Settings"); }, Style::primary,
            [](L t) { return t.cancelTitle(); }, Style::secondary, true, false, "Missing Camera Permission", true },
        { "drum-kit settings", [](L t, Action a, Action b) { return ConfirmationDialogs::drumKitSettingsDialog(t, a, b); },
            [](L t) { return t.applyChangesButton(); }, [](L t) { return t.applyToAllTitle(); }, Style::primary,
            [](L t) { return t.onlyThisKitTitle(); }, Style::secondary, false, true, "Apply Changes" },
        { "reset score", [](L t, Action a, Action) { return ConfirmationDialogs::resetProgressDialog(t, a); },
            [](L t) { return t.resetScoreTitle(); }, [](L t) { return t.resetTitle(); }, Style::primaryGreen,
            [](L t) { return t.cancelTitle(); }, Style::secondaryGreen, false, false, "Reset Score" },
        { "add homework", [](L t, Action a, Action) { return ConfirmationDialogs::addHomeworkDialog(t, a); },
            [](L) { return QString("Add Homework"); }, [](L) { return QString("Add"); }, Style::primary,
            [](L t) { return t.cancelTitle(); }, Style::secondary, false, false, "Add Homework", true },
        { "remove homework", [](L t, Action a, Action) { return ConfirmationDialogs::removeHomeworkDialog(t, a); },
            [](L) { return QString("Remove Homework"); }, [](L) { return QString("Remove"); }, Style::primary,
            [](L t) { return t.cancelTitle(); }, Style::secondary, false, false, "Remove Homework", true },
        { "remove student", [](L t, Action a, Action) { return ConfirmationDialogs::removeStudentConfirmationDialog(t, true, a); },
            [](L) { return QString("Remove Student"); }, [](L) { return QString("Remove"); }, Style::primary,
            [](L t) { return t.cancelTitle(); }, Style::secondary, false, false, "Remove Student", true },
        { "remove invitation", [](L t, Action a, Action) { return ConfirmationDialogs::removeStudentConfirmationDialog(t, false, a); },
            [](L) { return QString("Remove Invitation"); }, [](L) { return QString("Remove"); }, Style::primary,
            [](L t) { return t.cancelTitle(); }, Style::secondary, false, false, "Remove Invitation", true },
        { "decline invitation", [](L t, Action a, Action) { return ConfirmationDialogs::declineInvitationDialog(t, a); },
            [](L) { return QString("Decline Invitation"); }, [](L) { return QString("Decline"); }, Style::primary,
            [](L t) { return t.cancelTitle(); }, Style::secondary, false, false, "Decline Invitation", true },
    };
    return table;
}

class ConfirmationDialogsTest : public DialogsFixture
{
protected:
    // Puts the popup on the page's route and waits until it has faded in. It returns the same
    // pointer, so that a popup can be built, shown and kept in one expression.
    ConfirmationDialog* show(ConfirmationDialog* dialog)
    {
        DismissibleDialogRoute::show(page, dialog);
        advance(DismissibleDialogRoute::fadeMs);
        return dialog;
    }
    QString titleOf(QWidget* dialog) { return dialog->findChild<QLabel*>("popupTitle")->text(); }
    // Gives null when the popup has no such button, which is how the one-button notice is
    // recognised.
    TambrixButton* button(QWidget* dialog, const char* name) { return dialog->findChild<TambrixButton*>(name); }
    // Pops down to the page and then lets the fades run out once for all of them. With nothing
    // open it only lets the time pass, so it can follow a click that has already closed the popup.
    void closeAll()
    {
        while (root->depth() > 1)
            root->pop();
        advance(DismissibleDialogRoute::fadeMs);
    }
};

// Each member's texts and styles, and when its buttons run their callbacks against the closing of the popup.
TEST_F(ConfirmationDialogsTest, EveryMemberShowsItsRowAndKeepsItsOrderOfCloseAndCallback)
{
    // English has to come first, because the switch to German is not undone inside the loop.
    for (bool german : { false, true })
    {
        if (german)
            useGerman();
        for (const Member& m : members())
        {
            SCOPED_TRACE(std::string(m.name) + (german ? " (de)" : " (en)"));
            std::vector<std::string> log;
            // Makes a callback that logs its name and whether the popup was open when it ran. The
            // depth is read at the call and not here, so it shows the order of close and callback:
            // depth 2 gives "while shown", depth 1 "after close". The name is captured by value
            // because it is a parameter that ends with the outer call.
            const auto record = [&](const char* what) {
                return [&, what] { log.push_back(std::string(what) + (root->depth() > 1 ? " while shown" : " after close")); };
            };
            ConfirmationDialog* dialog = show(m.make(texts(), record("confirm"), record("second")));
            EXPECT_EQ(titleOf(dialog), m.title(texts()));
            // The camera and classroom popups keep their English texts in every language.
            if (!german || m.fixedEnglish)
                EXPECT_EQ(titleOf(dialog), QString(m.englishTitle));
            else
                EXPECT_NE(titleOf(dialog), QString(m.englishTitle)) << "a German title";
            TambrixButton* confirm = button(dialog, "confirmButton");
            ASSERT_NE(confirm, nullptr);
            EXPECT_EQ(confirm->text(), m.confirmLabel(texts()));
            EXPECT_EQ(confirm->buttonStyle(), m.confirmStyle);
            TambrixButton* second = button(dialog, "secondButton");
            ASSERT_NE(second, nullptr);
            EXPECT_EQ(second->text(), m.secondLabel(texts()));
            EXPECT_EQ(second->buttonStyle(), m.secondStyle);
            EXPECT_LT(confirm->y(), second->y()) << "the confirming button on top";
            EXPECT_GE(confirm->width(), 216);

            QTest::mouseClick(confirm, Qt::LeftButton);
            QTest::mouseClick(confirm, Qt::LeftButton); // a second press answers nothing more
            // Compares the whole log, so a second entry from the second press would fail as well
            // as a wrong order.
            EXPECT_EQ(log, std::vector<std::string> { m.callbackBeforeClose ? "confirm while shown" : "confirm after close" });
            closeAll();

            // A popup is answered once, so the second button needs a fresh popup and an empty log.
            log.clear();
            dialog = show(m.make(texts(), record("confirm"), record("second")));
            QTest::mouseClick(button(dialog, "secondButton"), Qt::LeftButton);
            // Checked without letting time pass: the depth drops with the click, before the fade
            // is over.
            EXPECT_EQ(root->depth(), 1) << "the second button closes";
            EXPECT_EQ(log, m.secondHasCallback ? std::vector<std::string> { "second after close" } : std::vector<std::string> {});
            closeAll();
        }
    }
}

TEST_F(ConfirmationDialogsTest, OutsideClickAndEscapeCloseEveryMemberWithoutACallback)
{
    for (const Member& m : members())
    {
        SCOPED_TRACE(m.name);
        for (bool escape : { false, true })
        {
            int callbacks = 0;
            // Both buttons raise the same counter, so zero proves that neither answer was given.
            show(m.make(texts(), [&] { ++callbacks; }, [&] { ++callbacks; }));
            Route* route = root->current();
            // The key goes to whatever has the focus, so this also needs the popup to have taken
            // it. The click at (3, 3) of the stage lies near the corner, away from the centred
            // popup.
            if (escape)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            else
                QTest::mouseClick(route->stage(), Qt::LeftButton, {}, QPoint(3, 3));
            // Closing is the same for both ways, and by the next round the old popup has faded.
            advance(DismissibleDialogRoute::fadeMs);
            EXPECT_EQ(root->depth(), 1);
            EXPECT_EQ(callbacks, 0);
        }
    }
}

TEST_F(ConfirmationDialogsTest, ResetScoreSendsItsEventAfterClosingAndBeforeTheReset)
{
    std::vector<QString> seen;
    ConfirmationDialog* dialog = show(ConfirmationDialogs::resetProgressDialog(texts(), [&] {
        // Copies the events at the moment of the reset. An event sent after the callback would be
        // missing from the copy, though present in the list later.
        seen = analytics->events;
        EXPECT_EQ(root->depth(), 1);
    }));
    QTest::mouseClick(button(dialog, "confirmButton"), Qt::LeftButton);
    EXPECT_EQ(seen, std::vector<QString> { "reset_score" });
    closeAll();
    dialog = show(ConfirmationDialogs::resetProgressDialog(texts(), [] {}));
    QTest::mouseClick(button(dialog, "secondButton"), Qt::LeftButton);
    // The one event is left from the confirmed popup above, so the count stays at 1 if cancelling
    // adds none.
    EXPECT_EQ(analytics->events.size(), 1u) << "cancel sends nothing";
}

TEST_F(ConfirmationDialogsTest, WidthsAndPicturesFollowTheirRows)
{
    struct Row
    {
        ConfirmationDialog* dialog;
        int width;
        // The value "cross" asks for the close icon, an empty one for no picture label at all, and
        // anything else is the path the picture must report.
        QString picture; // asset, "cross" or none
    };
    // All popups are built before the first is shown, and each is used only until closeAll() ends
    // its round. The empty callbacks are fine here because no button is clicked.
    const Row rows[] = {
        { ConfirmationDialogs::userActionDialog(texts(), UserAction::private_, {}), 500, "assets/images/profile/private-big-icon.png" },
        { ConfirmationDialogs::resetProgressDialog(texts(), {}), 600, "" },
        { ConfirmationDialogs::removeHomeworkDialog(texts(), {}), 375, "cross" },
        { ConfirmationDialogs::assignmentLimitDialog(texts()), 400, "assets/images/learn/limit-assignments.png" },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.dialog->objectName().toStdString());
        show(row.dialog);
        EXPECT_EQ(row.dialog->width(), row.width);
        // One pixel of play is needed because QRect::center() rounds down: a popup 500 wide that
        // starts at 350 ends at pixel 849, and (350 + 849) / 2 gives 599.
        EXPECT_NEAR(row.dialog->geometry().center().x(), 600, 1);
        auto* picture = row.dialog->findChild<QLabel*>("popupPicture");
        if (row.picture == "cross")
            EXPECT_NE(row.dialog->findChild<QWidget*>("popupCloseIcon"), nullptr);
        else if (row.picture.isEmpty())
            EXPECT_EQ(picture, nullptr);
        else
        {
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->property("assetPath").toString(), row.picture);
            // The path alone would match even if the file could not be loaded; a pixmap with
            // content shows that it was.
            EXPECT_FALSE(picture->pixmap().isNull()) << "our own icon exists";
        }
        closeAll();
    }
    // The notice has one button only.
    ConfirmationDialog* notice = show(ConfirmationDialogs::assignmentLimitDialog(texts()));
    EXPECT_EQ(button(notice, "secondButton"), nullptr);
    EXPECT_TRUE(notice->findChild<QLabel*>("popupBody")->text().contains("15"));
}

// The block confirmation as the user sees it: 0xFFEFEFEF inside, rounded corners of radius 20.
TEST_F(ConfirmationDialogsTest, BlockConfirmationScreenshot)
{
    ConfirmationDialog* dialog = show(ConfirmationDialogs::userActionDialog(texts(), UserAction::block, {}));
    // Grabs the root with everything on it, so the barrier beside the popup is in the picture too.
    const QImage shot = root->grab().toImage();
    saveArtefact(shot, "block-confirmation.png");
    const QRect box = dialog->geometry();
    // Far enough from the left edge and the top to be clear of the rounding.
    EXPECT_EQ(shot.pixelColor(box.left() + 20, box.top() + 24), QColor(0xFFEFEFEF));
    // Four pixels outside the left edge, as the sample of the barrier's colour for the next two
    // checks.
    const QColor barrier = shot.pixelColor(box.left() - 4, box.top() + 40);
    // With radius 20 the arc's centre is at (20, 20). The pixel (1, 1) is about 27 away from it,
    // so it is outside the arc and shows the barrier; the pixel (20, 1) is 19 away and belongs to
    // the popup.
    EXPECT_EQ(shot.pixelColor(box.topLeft() + QPoint(1, 1)), barrier) << "the corner is cut round";
    EXPECT_NE(shot.pixelColor(box.topLeft() + QPoint(20, 1)), barrier);
}

TEST_F(ConfirmationDialogsTest, DrumKitSettingsHookShowsTheDialogAndTellsTheAnswer)
{
    // With an empty hook set, ask() goes on to show the real popup, which is found by name below.
    DrumKitSettingsDialogHook::set({});
    // Shared with the coroutine, which writes to it only after the popup has been answered.
    auto answer = std::make_shared<DrumKitSettingsDialogHook::Answer>();
    // The lambda captures nothing on purpose: the closure is a temporary that ends with this
    // statement while the coroutine is still waiting. Parameters are kept in the coroutine's
    // frame, so the context pointer and the shared answer are still there when it goes on.
    [](QWidget* context, std::shared_ptr<DrumKitSettingsDialogHook::Answer> out) -> QCoro::Task<> {
        *out = co_await DrumKitSettingsDialogHook::ask(context);
    }(page, answer);
    advance(DismissibleDialogRoute::fadeMs);
    auto* dialog = root->findChild<ConfirmationDialog*>("drumKitSettingsDialog");
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(button(dialog, "secondButton"), Qt::LeftButton);
    // The fade has to end and the queued events have to run before the coroutine has surely stored
    // the answer.
    advance(DismissibleDialogRoute::fadeMs);
    QApplication::processEvents();
    EXPECT_EQ(*answer, DrumKitSettingsDialogHook::Answer::onlyThisKit);
}

} // namespace
