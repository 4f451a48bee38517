/*
 * Fills hook slots owned by screens and widgets with lambdas that open the matching dialog, so
 * those callers reach a dialog through a std::function and need not include it. A call goes from
 * the caller to its slot, through the lambda, and on to a dialog's show function or constructor.
 * Shared models are looked up inside the lambdas when a dialog is wanted, not while the slots are
 * being filled. Slots returning a task let the caller await the dialog; the two run popups hand
 * back a new widget instead.
 */
#include "DialogHooks.h"

#include "AchievementTutorialDialog.h"
#include "BottomTutorialDialog.h"
#include "DrumKitExplanationDialog.h"
#include "PauseDialog.h"
#include "SensorDisconnectedDialog.h"
#include "TooltipPlayerDialog.h"
#include "TutorialDialogs.h"
#include "models/provider/SampleModel.h"
#include "screens/courses/CourseHooks.h"
#include "screens/courses/CoursePageHooks.h"
#include "screens/tour/DrumKitTourHooks.h"
#include "services/TambrixInterop.h"
#include "models/provider/SharedModels.h"
#include "models/provider/VolumeModel.h"
#include "models/provider/PlaybackModel.h"
#include "screens/playalong/PlayAlongScreen.h"
#include "screens/playalong/PlayAlongScreenHooks.h"
#include "widgets/courses/ChapterLevelContent.h"
#include "widgets/playalong/HighwayFrameHooks.h"
#include "widgets/tab_bar/TabBarTutorial.h"

namespace {

// Not a coroutine itself: it passes on the task of the chosen dialog, so awaiting the result
// awaits that dialog.
QCoro::Task<> runTutorial(RunTutorialDialog kind)
{
    switch (kind)
    {
    case RunTutorialDialog::pause:
        return TutorialDialogs::showPauseDialog();
    case RunTutorialDialog::tempo:
        return TutorialDialogs::showTempoDialog();
    case RunTutorialDialog::volume:
        return TutorialDialogs::showVolumeDialog();
    case RunTutorialDialog::loop:
        return TutorialDialogs::showLoopDialog();
    case RunTutorialDialog::realtimeFeedback:
        return TutorialDialogs::showRealtimeFeedbackDialog();
    case RunTutorialDialog::progress:
        return TutorialDialogs::showProgressDialog();
    case RunTutorialDialog::tensionRod:
        return TutorialDialogs::showTensionRodDialog();
    case RunTutorialDialog::songPassed:
        return TutorialDialogs::showSongPassedDialog();
    // Leaves the switch for the return below it, which also gives a value outside the listed kinds
    // a valid task.
    case RunTutorialDialog::allTensionRods:
        break;
    }
    return TutorialDialogs::showAllTensionRodDialog();
}

} // namespace

void DialogHooks::install()
{
    // The lambda is a coroutine without captures; context and tooltip are parameters, kept in the
    // coroutine's own frame, so nothing depends on the closure once it suspends.
    CourseHooks::shared().showTooltipPlayer = [](QWidget* context, Tooltip tooltip) -> QCoro::Task<> {
        // Without a sample model the task completes at once and no player appears.
        if (SampleModel* model = SharedModels::find<SampleModel>())
            co_await TooltipPlayerDialog::show(context, std::move(tooltip), *model, TambrixInterop::instance().sender());
    };
    DrumKitTourHooks::shared().showExplanationDialog = [](QWidget* context, DrumKitExplanationItemType item) -> QCoro::Task<> {
        if (SampleModel* model = SharedModels::find<SampleModel>())
            co_await DrumKitExplanationDialog::show(context, item, *model, TambrixInterop::instance().sender());
    };
    CoursePageHooks& coursePage = CoursePageHooks::shared();
    // The name and description are worked out from the level at each call, so the caller passes
    // the level alone.
    coursePage.showDifficultyDialog = [](QWidget*, ChapterLevel level) {
        return TutorialDialogs::showDifficultyDialog(
            level, ChapterLevelContent::translatedName(level), ChapterLevelContent::getDescription(level).text);
    };
    coursePage.showInfoDialog = [](QWidget*) { return TutorialDialogs::showInfoDialog(); };
    coursePage.showPracticeDialog = [](QWidget*) { return TutorialDialogs::showPracticeDialog(); };
    coursePage.showPerformDialog = [](QWidget*) { return TutorialDialogs::showPerformDialog(); };
    coursePage.showAchievementTutorial = [](QWidget*, bool tensionRods, QWidget* anchor) {
        return AchievementTutorialDialog::show(tensionRods, anchor);
    };
    coursePage.showTooltipBubble = [](QWidget*, bool above, qreal gap, qreal arrowX, QString title, QString text) {
        return TutorialDialogs::showPanelInfo(above, gap, arrowX, std::move(title), std::move(text));
    };
    // showBubble() gives access to the slot itself, so this assigns the function and opens
    // nothing.
    TabBarTutorial::showBubble() = [](QWidget* context, TabBarTutorial::Page page) { return BottomTutorialDialog::show(context, page); };
    PlayAlongScreenHooks::shared().tutorialDialog = [](RunTutorialDialog kind, QWidget*) { return runTutorial(kind); };
    HighwayFrameHooks& run = HighwayFrameHooks::shared();
    // The popup is created without a parent here; the caller that receives it has to place it.
    run.pauseDialog = [](PauseDialogType type, HighwayFrameHooks::PauseActions actions) -> QWidget* {
        return new PauseDialog(type, std::move(actions), SharedModels::find<VolumeModel>());
    };
    run.sensorDisconnectedDialog = [](HighwayFrameHooks::DisconnectActions actions) -> QWidget* {
        // The popup follows the transport of the run page it interrupts.
        PlayAlongScreen* page = PlayAlongScreen::playAlongKey();
        // With no run page open, the popup gets a null playback model.
        return new SensorDisconnectedDialog(std::move(actions), page != nullptr ? &page->playbackModel() : nullptr);
    };
}
