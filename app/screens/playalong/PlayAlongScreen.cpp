#include "PlayAlongScreen.h"

#include "models/provider/CourseTarget.h"
#include "models/provider/DurationModel.h"
#include "models/provider/NotesTarget.h"
#include "models/provider/PlayAlongModel.h"
#include "models/provider/PlaybackModel.h"
#include "models/provider/SensorsTarget.h"
#include "models/provider/SharedModels.h"
#include "models/provider/UserModel.h"
#include "models/provider/VolumeModel.h"
#include "services/tracking/ActivityTrackingHandler.h"
#include "utils/navigation/Navigator.h"
#include "widgets/playalong/PlayAlongWidget.h"
#include "widgets/playalong/RunDriver.h"

#include <QDebug>
#include <QPointer>
#include <QVBoxLayout>

namespace {

RunDriver::Hooks applicationHooks(QWidget* page, PlayAlongModel& run)
{
    QPointer<QWidget> shown(page);
    RunDriver::Hooks hooks;
    hooks.isShown = [shown] { return !shown.isNull(); };
    hooks.sheetMusicEnabled = [] {
        const CourseTarget* courses = SharedModels::find<CourseTarget>();
        return courses != nullptr && courses->sheetMusicEnabled();
    };
    hooks.sensors = [] {
        const SensorsTarget* sensors = SharedModels::find<SensorsTarget>();
        return sensors != nullptr ? sensors->connectedSensors() : ConnectedSensors {};
    };
    hooks.verifiedUser = [] {
        const UserModel* users = SharedModels::find<UserModel>();
        return users != nullptr && users->user() && users->user()->verified == 1;
    };
    QPointer<PlayAlongModel> runModel(&run);
    hooks.calculateAchievements = [runModel, sensors = hooks.sensors](std::vector<NoteHit> hits) -> QCoro::Task<> {
        CourseTarget* courses = SharedModels::find<CourseTarget>();
        NotesTarget* notes = SharedModels::find<NotesTarget>();
        if (courses == nullptr || notes == nullptr || !runModel)
            co_return;
        co_await courses->calculateAchievements(notes->activityTrackingHandler(),
            std::make_shared<std::vector<NoteHit>>(std::move(hits)), std::nullopt, runModel->difficulty().level(),
            runModel->chapter(), sensors());
    };
    hooks.calculateSheetMusic = [runModel] {
        if (!runModel)
            return;
        if (const std::optional<QString> error = runModel->calculateSheetMusic())
            qWarning().noquote() << *error;
    };
    hooks.courseSongEnded = [] {
        if (CourseTarget* courses = SharedModels::find<CourseTarget>())
            courses->songEnded();
    };
    hooks.closePage = [shown] {
        if (Navigator* navigator = shown ? Navigator::of(shown) : nullptr)
            navigator->pop();
    };
    return hooks;
}

} // namespace

PlayAlongScreen::PlayAlongScreen(std::unique_ptr<PlaybackModel> playbackModel, std::unique_ptr<DurationModel> durationModel,
    std::unique_ptr<PlayAlongModel> runModel, std::function<void()> reset, QWidget* parent)
    : QWidget(parent)
    , playback(std::move(playbackModel))
    , duration(std::move(durationModel))
    , run(std::move(runModel))
    , resetSongModels(std::move(reset))
{
    setObjectName("playAlongScreen");
    const CourseTarget* courses = SharedModels::find<CourseTarget>();
    PlayAlongWidget::Options options;
    options.sheetMusic = courses != nullptr && courses->sheetMusicEnabled() && run->mode() != PlayAlongMode::tutorial;
    area = new PlayAlongWidget({ run.get(), duration.get(), playback.get() }, options, this);

    RunDriver::Dependencies dependencies;
    dependencies.notes = SharedModels::find<NotesTarget>();
    dependencies.mixer = SharedModels::find<VolumeModel>();
    dependencies.tracking = dependencies.notes != nullptr ? &dependencies.notes->activityTrackingHandler() : nullptr;
    area->setDriver(std::make_unique<RunDriver>(RunDriver::Models { *run, *duration, *playback }, options.sheetMusic,
        dependencies, applicationHooks(this, *run)));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
}

PlayAlongScreen::~PlayAlongScreen()
{
    // The playing area and its driver go first, then the bridge lets go of the models, then the models.
    delete area;
    if (resetSongModels)
        resetSongModels();
}
