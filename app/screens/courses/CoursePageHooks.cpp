#include "CoursePageHooks.h"

#include "widgets/profile/ProfilePictureWidget.h"

#include "CoursePlaceholderPage.h"
#include "models/provider/AnimatedImageModel.h"
#include "models/provider/SharedModels.h"
#include "screens/onboarding/ExploreCoursesScreen.h"
#include "screens/playalong/PlayAlongPresenter.h"
#include "screens/playalong/PlayAlongScreen.h"
#include "screens/practice/PracticeScreen.h"
#include "services/TambrixInterop.h"
#include "services/songs/SongApiService.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/profile/ProfilePictureWidget.h"

#include <QLabel>

namespace {

// A small labelled stand-in for a view of another area.
QWidget* viewPlaceholder(QWidget* parent, const QString& name, QSize size)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedSize(size);
    label->setStyleSheet(QStringLiteral("background: #EBEBEB; border-radius: 10px;"));
    return label;
}

QCoro::Task<> openPlaceholder(QWidget* context, QString name, PushOptions options = {})
{
    co_await TambrixNavigator::push(context, new CoursePlaceholderPage(name, QString()), options);
}

QCoro::Task<> bubblePlaceholder(QWidget* context, QString name)
{
    auto* page = new CoursePlaceholderPage(name, QString());
    page->resize(375, 280);
    co_await TambrixNavigator::showPopup(context, page);
}

QWidget* rootContext(QWidget* fallback)
{
    Navigator* root = NavigatorKeys::applicationKey();
    return root != nullptr ? root : fallback;
}

CoursePageHooks defaults()
{
    CoursePageHooks hooks;
    hooks.loadSong = [](QWidget* context, PlayAlongMode mode, Course course, Chapter chapter, ChapterLevel level) -> QCoro::Task<QWidget*> {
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
        auto* runScreen = qobject_cast<PlayAlongScreen*>(run);
        if (runScreen == nullptr)
        {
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
    hooks.restoreDrumKit = &PlayAlongPresenter::restoreUserKit;
    hooks.selectedKitPosition = &PlayAlongPresenter::userKitPosition;

    hooks.showDifficultyDialog = [](QWidget* context, ChapterLevel) { return bubblePlaceholder(context, "difficultyDialogPlaceholder"); };
    hooks.showInfoDialog = [](QWidget* context) { return bubblePlaceholder(context, "infoDialogPlaceholder"); };
    hooks.showPracticeDialog = [](QWidget* context) { return bubblePlaceholder(context, "practiceDialogPlaceholder"); };
    hooks.showPerformDialog = [](QWidget* context) { return bubblePlaceholder(context, "performDialogPlaceholder"); };
    hooks.showAchievementTutorial = [](QWidget* context, bool, QWidget*) {
        return bubblePlaceholder(rootContext(context), "achievementTutorialPlaceholder");
    };
    hooks.showTooltipBubble = [](QWidget* context, bool, qreal, qreal, QString, QString) {
        return bubblePlaceholder(rootContext(context), "tooltipBubblePlaceholder");
    };

    hooks.openExploreCourses = [](QWidget* context) -> QCoro::Task<> {
        PushOptions options;
        options.showModal = true;
        options.crossDissolve = true;
        QWidget* root = rootContext(context);
        co_await TambrixNavigator::push(root, new ExploreCoursesScreen(true, root), options);
    };

    hooks.profilePicture = [](QWidget* parent, std::optional<QString> address, int size) -> QWidget* {
        return new ProfilePictureWidget({ .imageUrl = std::move(address), .radius = size / 2.0 }, parent);
    };
    hooks.openProfile = [](QWidget* context, ProfileResponse profile) {
        return openPlaceholder(context, "profilePlaceholder:" + profile.username);
    };

    hooks.tensionRodsRating = [](QWidget* parent, int) { return viewPlaceholder(parent, "tensionRodsRatingPlaceholder", { 160, 40 }); };
    hooks.progressGraph = [](QWidget* parent, std::vector<ChapterProgressResponse>, bool, CoursePageHooks::OpenTooltip) {
        return viewPlaceholder(parent, "progressGraphPlaceholder", { 343, 200 });
    };
    hooks.timingPanel = [](QWidget* parent, std::optional<SummaryTimingAccuracy>, CoursePageHooks::OpenTooltip) {
        return viewPlaceholder(parent, "timingPanelPlaceholder", { 343, 160 });
    };
    hooks.dynamicsPanel = [](QWidget* parent, SummaryDynamicConsistency, CoursePageHooks::OpenTooltip) {
        return viewPlaceholder(parent, "dynamicsPanelPlaceholder", { 343, 120 });
    };
    return hooks;
}

} // namespace

CoursePageHooks& CoursePageHooks::shared()
{
    static CoursePageHooks hooks = defaults();
    return hooks;
}

void CoursePageHooks::reset()
{
    shared() = defaults();
}
