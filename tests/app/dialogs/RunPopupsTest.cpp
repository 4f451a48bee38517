/*
 * Checks the popups shown during a run: which buttons they offer, when a pressed button's action
 * runs, and what closes them. The popups get actions that write their names into one shared list,
 * and tests compare that list after moving the manual clock. Most actions are held back for 100 ms
 * after the press, so timing checks look just before and at that moment. Popups are closed by the
 * test, in the caller's role, and not by the actions.
 */
#include "AppLocalizations.h"
#include "models/provider/VolumeModel.h"
#include "utils/navigation/DismissibleDialogRoute.h"
#include "utils/navigation/PopupRoute.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/dialogs/PauseDialog.h"
#include "widgets/dialogs/ProcessingDialog.h"
#include "widgets/dialogs/SavingDialog.h"
#include "widgets/dialogs/SensorDisconnectedDialog.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/playalong/VolumeSettingsWidget.h"

#include "DialogsFixture.h"

#include <QTest>

namespace {

class RunPopupsTest : public DialogsFixture
{
protected:
    // Shown the way the run's bottom bar shows them.
    template <class Popup>
    Popup* show(Popup* popup)
    {
        // The fade time is passed before returning, so a later advance in a test counts from the
        // press and not from the opening.
        TambrixNavigator::showPopup(page, popup);
        advance(PopupRoute::fadeMs);
        return popup;
    }
    // Lists the visible buttons from top to bottom with their styles. Sorting is needed because
    // findChildren follows the object tree and not the screen; hidden buttons are left out, so the
    // list shows the current view only.
    std::vector<std::pair<QString, TambrixButtonStyle>> buttonsOf(QWidget* popup)
    {
        std::vector<std::pair<QString, TambrixButtonStyle>> shown;
        auto buttons = popup->findChildren<TambrixButton*>();
        std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        for (TambrixButton* button : buttons)
            if (button->isVisible())
                shown.emplace_back(button->objectName(), button->buttonStyle());
        return shown;
    }
    static void press(QWidget* popup, const char* name) { QTest::mouseClick(popup->findChild<TambrixButton*>(name), Qt::LeftButton); }
    void closePopup()
    {
        root->pop();
        advance(PopupRoute::fadeMs);
    }

    std::vector<QString> calls;
    // The resume and restart actions record just their names; exit also records the analytics
    // state, to make the order of event and action visible.
    PauseDialog::Actions recordingActions()
    {
        return { .resume = [this] { calls.push_back("resume"); },
            .restart = [this] { calls.push_back("restart"); },
            .exit = [this]() -> QCoro::Task<> {
                // The latest event is read while the action runs: "exit after
                // note_highway_cancelled" can only appear if the event was logged first, and a
                // plain "exit" means none was.
                calls.push_back(analytics->events.empty() ? "exit" : "exit after " + analytics->events.back());
                co_return;
            } };
    }
};

using S = TambrixButtonStyle;
using Buttons = std::vector<std::pair<QString, TambrixButtonStyle>>;

TEST_F(RunPopupsTest, PauseButtonsFollowTheKindOfRun)
{
    struct Case
    {
        PauseDialogType type;
        Buttons buttons;
    };
    // The order in each row is the order on screen, from top to bottom, as buttonsOf reports it.
    // The performance run alone offers resume and the volume settings.
    const Case cases[] = {
        { PauseDialogType::performance,
            { { "resumeButton", S::primary }, { "volumeSettingsButton", S::secondary }, { "restartButton", S::secondary },
                { "exitButton", S::secondary } } },
        { PauseDialogType::gettingStarted, { { "restartButton", S::primary }, { "exitButton", S::secondary } } },
        { PauseDialogType::guidedPractice, { { "restartButton", S::primaryGreen }, { "exitButton", S::secondaryGreen } } },
    };
    // Declared outside the loop, so it outlives each popup that is given its address.
    VolumeModel mixer;
    for (const Case& c : cases)
    {
        PauseDialog* popup = show(new PauseDialog(c.type, recordingActions(), &mixer));
        EXPECT_EQ(buttonsOf(popup), c.buttons) << int(c.type);
        EXPECT_EQ(popup->findChild<QLabel*>("popupTitle")->text(), "PAUSED");
        closePopup();
    }
}

TEST_F(RunPopupsTest, ProtectedStepRunsOnePressAfter100msOnlyWhileShown)
{
    VolumeModel mixer;
    PauseDialog* popup = show(new PauseDialog(PauseDialogType::performance, recordingActions(), &mixer));
    // This press makes the popup busy at once, although its action runs only 100 ms later. The
    // second press falls into that time and is lost: nothing is recorded at 99 ms, and "restart"
    // alone at 100.
    press(popup, "restartButton");
    press(popup, "resumeButton"); // the busy popup ignores the second press
    advance(99);
    EXPECT_TRUE(calls.empty());
    advance(1);
    EXPECT_EQ(calls, std::vector<QString> { "restart" });
    // Running the action does not end the busy state; the popup takes no further press until its
    // caller closes it.
    EXPECT_TRUE(popup->isBusy());
    closePopup();

    calls.clear();
    popup = show(new PauseDialog(PauseDialogType::performance, recordingActions(), &mixer));
    press(popup, "resumeButton");
    advance(50);
    // Closed 50 ms after the press, with the action due at 100. The 200 ms that follow pass that
    // moment, and the action must not run without its popup.
    closePopup(); // the caller closed it during the pause
    advance(200);
    EXPECT_TRUE(calls.empty()) << "dropped";
}

TEST_F(RunPopupsTest, ExitAndQuitSendTheirEventFirstAndTheOthersNone)
{
    VolumeModel mixer;
    PauseDialog* popup = show(new PauseDialog(PauseDialogType::guidedPractice, recordingActions(), &mixer));
    press(popup, "exitButton");
    advance(100);
    EXPECT_EQ(calls, std::vector<QString> { "exit after note_highway_cancelled" });
    closePopup();

    // Emptied so that the count at the end covers the three passes below and nothing from the exit
    // above.
    analytics->events.clear();
    calls.clear();
    SensorDisconnectedDialog::Actions actions { .settings = [this]() -> QCoro::Task<> {
                                                   calls.push_back("settings");
                                                   co_return;
                                               },
        .resume = [this] { calls.push_back("resume"); },
        .quit = [this]() -> QCoro::Task<> {
            // Evaluated when the action runs, so it names the event logged before it, or nothing
            // if there was none.
            calls.push_back("quit after " + (analytics->events.empty() ? QString() : analytics->events.back()));
            co_return;
        } };
    for (const char* name : { "settingsButton", "resumeButton", "quitButton" })
    {
        auto* disconnected = show(new SensorDisconnectedDialog(actions, nullptr));
        EXPECT_EQ(disconnected->findChild<QLabel*>("popupTitle")->text(), texts().deviceDisconnectedTitle());
        press(disconnected, name);
        advance(100);
        closePopup();
    }
    EXPECT_EQ(calls, (std::vector<QString> { "settings", "resume", "quit after note_highway_cancelled" }));
    // One event after three passes means that quit logged it and that settings and resume logged
    // none.
    EXPECT_EQ(analytics->events.size(), 1u);
}

TEST_F(RunPopupsTest, MixerViewComesAndGoesWithoutDelayAndWithoutAMixerTheButtonsStillShow)
{
    VolumeModel mixer;
    PauseDialog* popup = show(new PauseDialog(PauseDialogType::performance, recordingActions(), &mixer));
    // Kept to prove further down that returning from the mixer restores the popup's size.
    const int buttonsHeight = popup->height();
    press(popup, "volumeSettingsButton");
    // Checked right after the press, without moving the clock: switching views does not go through
    // the 100 ms delay.
    EXPECT_TRUE(popup->showsMixer());
    // Runs the work left in the event queue before the view is inspected; the clock stays where it
    // is.
    QApplication::processEvents();
    auto* strips = popup->findChild<VolumeSettingsWidget*>("mixerView");
    ASSERT_NE(strips, nullptr);
    EXPECT_EQ(strips->rows().size(), 5u) << "the mixer's five strips";
    EXPECT_EQ(buttonsOf(popup), (Buttons { { "doneButton", S::primary } }));
    mixer.updateVolume(VolumeType::metronome, 0.3); // a change keeps the mixer view
    EXPECT_TRUE(popup->showsMixer());
    press(popup, "doneButton");
    QApplication::processEvents();
    EXPECT_FALSE(popup->showsMixer());
    EXPECT_EQ(buttonsOf(popup).size(), 4u);
    EXPECT_EQ(popup->height(), buttonsHeight);
    // Neither the volume button nor the done button runs one of the caller's actions.
    EXPECT_TRUE(calls.empty());
    saveArtefact(root->grab().toImage(), "pause-popup.png");
    const QImage shot = root->grab().toImage();
    const QRect box = root->current()->page()->geometry();
    // The point lies 20 pixels inside the popup's corner, on its background.
    EXPECT_EQ(shot.pixelColor(box.left() + 20, box.top() + 20), QColor(0xFFEFEFEF));
    closePopup();

    // The mixer pointer may be null; the popup still shows its two buttons, and restart still runs
    // after its 100 ms.
    popup = show(new PauseDialog(PauseDialogType::gettingStarted, recordingActions(), nullptr));
    EXPECT_EQ(buttonsOf(popup).size(), 2u);
    press(popup, "restartButton");
    advance(100);
    EXPECT_EQ(calls, std::vector<QString> { "restart" });
}

TEST_F(RunPopupsTest, ProgressPopupsStayThroughEscapeOutsideClicksAndBack)
{
    // The casts give both entries one type, which the initializer list needs. Both popups are
    // created before the first pass begins.
    for (ProgressPopup* made : { static_cast<ProgressPopup*>(new SavingDialog(texts().savedGallery())),
             static_cast<ProgressPopup*>(new ProcessingDialog(texts().preparingPreviewTitle())) })
    {
        // The guarded pointer turns null if closing deletes the popup, so nothing is left
        // dangling.
        QPointer<ProgressPopup> popup = ProgressPopup::show(page, made);
        advance(DismissibleDialogRoute::fadeMs);
        QTest::mouseClick(root->current()->stage(), Qt::LeftButton, {}, QPoint(3, 3));
        QTest::keyClick(root->current()->stage(), Qt::Key_Escape);
        root->requestBack();
        advance(DismissibleDialogRoute::fadeMs);
        // Checked once after all three attempts: 2 is the page plus the popup, so none of them
        // closed it. Only the explicit close below brings the depth back to 1.
        EXPECT_EQ(root->depth(), 2) << popup->objectName().toStdString();
        ProgressPopup::close(popup);
        advance(DismissibleDialogRoute::fadeMs);
        EXPECT_EQ(root->depth(), 1);
    }
}

} // namespace
