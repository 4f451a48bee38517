/*
 * Builds the default implementation of each hook and keeps one shared, replaceable set of them.
 * Callers reach the other areas through shared(), whose first call fills the set from defaults();
 * a caller may overwrite single hooks there, and reset() puts a freshly built set back. Most of
 * the work is adapting: the lambdas turn the plain widgets and values of the hook signatures into
 * the concrete screens, models and engine calls behind them.
 */
#include "CoursePageHooks.h"

#include "models/provider/AnimatedImageModel.h"
#include "models/provider/DrumKitModel.h"
#include "models/provider/FollowModel.h"
#include "models/provider/NotesTarget.h"
#include "models/provider/PositionTarget.h"
#include "models/provider/Providers.h"
#include "models/provider/SharedModels.h"
#include "screens/onboarding/ExploreCoursesScreen.h"
#include "screens/playalong/PlayAlongPresenter.h"
#include "screens/playalong/PlayAlongScreen.h"
#include "screens/practice/PracticeScreen.h"
#include "screens/profile/ProfileScreen.h"
#include "services/TambrixInterop.h"
#include "services/songs/SongApiService.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/courses/ChapterLevelContent.h"
#include "widgets/dialogs/AchievementTutorialDialog.h"
#include "widgets/dialogs/TutorialDialogs.h"
#include "widgets/profile/ProfilePictureWidget.h"
#include "widgets/summary/ChapterTensionRodsWidget.h"
#include "widgets/summary/SummaryDynamicConsistencyWidget.h"
#include "widgets/summary/SummaryProgressWidget.h"
#include "widgets/summary/SummaryTimingWidget.h"
#include "widgets/profile/ProfilePictureWidget.h"


namespace {

// Prefers the application's outermost navigator, so that a page opened from inside a tab covers
// the tab bar as well; the given widget serves only while no such navigator is registered.
QWidget* rootContext(QWidget* fallback)
{
    Navigator* root = NavigatorKeys::applicationKey();
    return root != nullptr ? root : fallback;
}

// Returns a new set by value on each call, so hooks replaced in the shared set can't leak into a
// later reset(). The lambdas capture nothing: their coroutines keep all they need as parameters in
// their own frame, which stays alive across a suspension.
CoursePageHooks defaults()
{
    CoursePageHooks hooks;
    hooks.loadSong = [](QWidget* context, PlayAlongMode mode, Course course, Chapter chapter, ChapterLevel level) -> QCoro::Task<QWidget*> {
        // Awaited and returned again instead of passing the task on, because a task of
        // PlayAlongScreen* doesn't convert to a task of QWidget*, although the pointers do.
        PlayAlongScreen* run = co_await PlayAlongPresenter::loadSong(context, mode, std::move(course), std::move(chapter), level, std::nullopt);
        co_return run;
    };
    hooks.openRunScreen = [](QWidget* context, QWidget* run) -> QCoro::Task<> {
        PushOptions options;
        options.showModal = true;
        co_await TambrixNavigator::push(context, run, options);
    };
    // The practice page on the navigator of the level row (the tab column); it opens the runs itself.
    hooks.openPracticeScreen = [](QWidget* context, QWidget* run, PracticeMode mode, GuidedPracticeOptions practice) -> QCoro::Task<> {
        // The hook's signature carries a plain QWidget, but the practice screen needs the concrete
        // run page. The cast gives null for a null page and for one of another class.
        auto* runScreen = qobject_cast<PlayAlongScreen*>(run);
        if (runScreen == nullptr)
        {
            // This hook owns the run page from the call on, so a page it can't use is deleted
            // here, not leaked; deleting null does nothing.
            delete run;
            co_return;
        }
        PushOptions options;
        options.showModal = true;
        co_await TambrixNavigator::push(context, new PracticeScreen(runScreen, mode, practice), options);
    };
    hooks.clearNoteHighway = [] {
        if (AnimatedImageModel* images = SharedModels::find<AnimatedImageModel>())
            images->clearNoteHighway();
    };
    hooks.previewFile = [](QString songPath) { return SongApiService::getPreviewFile(TambrixInterop::instance().sender(), std::move(songPath)); };
    hooks.sendPreview = [](QByteArray preview) {
        TambrixInteropSender& engine = TambrixInterop::instance().sender();
        engine.sendMusicFiles(std::nullopt, preview, true);
        engine.setVolume(2, 0); // the metronome's channel
    };
    hooks.playSong = [] { TambrixInterop::instance().sender().playSong(); };
    hooks.stopSong = [] { TambrixInterop::instance().sender().stopSong(); };
    hooks.stopPlayingSong = [] { TambrixInterop::instance().sender().stopPlayingSong(); };
    // Plain function addresses, so the signatures of these two functions must stay callable as the
    // hook types declare them.
    hooks.restoreDrumKit = &PlayAlongPresenter::restoreUserKit;
    hooks.selectedKitPosition = &PlayAlongPresenter::userKitPosition;

    hooks.showDifficultyDialog = [](QWidget*, ChapterLevel level) {
        // The dialog takes finished texts, so the level's name and description are looked up here;
        // the context goes unused.
        return TutorialDialogs::showDifficultyDialog(
            level, ChapterLevelContent::translatedName(level), ChapterLevelContent::getDescription(level).text);
    };
    hooks.showInfoDialog = [](QWidget*) { return TutorialDialogs::showInfoDialog(); };
    hooks.showPracticeDialog = [](QWidget*) { return TutorialDialogs::showPracticeDialog(); };
    hooks.showPerformDialog = [](QWidget*) { return TutorialDialogs::showPerformDialog(); };
    hooks.showAchievementTutorial = [](QWidget*, bool tensionRods, QWidget* anchor) {
        return AchievementTutorialDialog::show(tensionRods, anchor);
    };
    hooks.showTooltipBubble = [](QWidget*, bool above, qreal gap, qreal arrowX, QString title, QString text) {
        return TutorialDialogs::showPanelInfo(above, gap, arrowX, std::move(title), std::move(text));
    };

    hooks.openExploreCourses = [](QWidget* context) -> QCoro::Task<> {
        PushOptions options;
        options.showModal = true;
        options.crossDissolve = true;
        // Looked up once, because the same widget is both the place to push from and the new
        // page's parent.
        QWidget* root = rootContext(context);
        co_await TambrixNavigator::push(root, new ExploreCoursesScreen(true, root), options);
    };

    hooks.profilePicture = [](QWidget* parent, std::optional<QString> address, int size) -> QWidget* {
        // The hook's size is a diameter and the widget wants a radius. Dividing by 2.0 keeps the
        // half: a size of 45 gives 22.5, where integer division would give 22.
        return new ProfilePictureWidget({ .imageUrl = std::move(address), .radius = size / 2.0 }, parent);
    };
    hooks.openProfile = [](QWidget* context, ProfileResponse profile) -> QCoro::Task<> {
        // The leaderboard's response is converted into the user type that the profile page works
        // with, and shared ownership lets it outlive this call.
        auto person = std::make_shared<ProfileUser>(ProfileUser::from(profile));
        co_await TambrixNavigator::push(context, new ProfileScreen(Providers::of<UserModel>(), Providers::of<FollowModel>(), person));
    };

    // The summary's views: the chapter pop-up's rod rating (still) and, always open with their info buttons,
    // the statistics sheet's panels.
    hooks.tensionRodsRating = [](QWidget* parent, int rods) -> QWidget* {
        return new ChapterTensionRodsWidget(rods, false, QSizeF(66, 104), parent);
    };
    hooks.progressGraph = [](QWidget* parent, std::vector<ChapterProgressResponse> points, bool best,
                              CoursePageHooks::OpenTooltip open) -> QWidget* {
        return new SummaryProgressWidget(std::move(points), {}, std::move(open), best, parent);
    };
    hooks.timingPanel = [](QWidget* parent, std::optional<SummaryTimingAccuracy> timing,
                            CoursePageHooks::OpenTooltip open) -> QWidget* {
        return new SummaryTimingWidget(std::move(timing), {}, std::move(open), 24, parent);
    };
    hooks.dynamicsPanel = [](QWidget* parent, SummaryDynamicConsistency dynamics, CoursePageHooks::OpenTooltip open) -> QWidget* {
        return new SummaryDynamicConsistencyWidget(std::move(dynamics), {}, std::nullopt, std::move(open), parent);
    };
    return hooks;
}

} // namespace

CoursePageHooks& CoursePageHooks::shared()
{
    // Built on the first call and kept until the program ends. The reference is mutable, so an
    // assignment to a hook is seen by every later caller.
    static CoursePageHooks hooks = defaults();
    return hooks;
}

void CoursePageHooks::reset()
{
    // Assigns into the existing object, so references obtained from shared() stay valid and see
    // the defaults; a std::function copied out earlier keeps its old target.
    shared() = defaults();
}
