/*
 * Turns a chapter level into a ready run page through one coroutine, in which each step waits for
 * the one before. loadSong fills in a copy of the installed services and hands it to a RunStart,
 * whose run method loads the difficulty, kit and files, builds the three models, passes them to
 * the bridge and waits for the engine's notes. Until the page takes them over, that coroutine owns
 * the models, and a failure must withdraw them from the bridge before they die. The caller's page
 * may close during a wait, so it is held weakly and checked before use.
 */
#include "PlayAlongPresenter.h"

#include "PlayAlongScreen.h"
#include "SongNotification.h"
#include "models/provider/AnimatedImageModel.h"
#include "models/provider/AudioTarget.h"
#include "models/provider/CourseTarget.h"
#include "models/provider/DrumKitModel.h"
#include "models/provider/DrumKitTarget.h"
#include "models/provider/DurationModel.h"
#include "models/provider/NotesTarget.h"
#include "models/provider/PlayAlongModel.h"
#include "models/provider/PlaybackModel.h"
#include "models/provider/PositionTarget.h"
#include "models/provider/SensorsTarget.h"
#include "models/provider/SharedModelQueries.h"
#include "models/provider/SharedModels.h"
#include "models/provider/SongLoadingModel.h"
#include "models/provider/UserModel.h"
#include "models/responses/ErrorResponse.h"
#include "services/EngineSender.h"
#include "services/TambrixInterop.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/analytics/CrashReporter.h"
#include "services/api/services/CoursesApiService.h"
#include "services/database/CoursesDatabaseService.h"
#include "services/songs/SongApiService.h"
#include "services/songs/SongDownloadError.h"
#include "services/tracking/ActivityTrackingHandler.h"
#include "utils/LocalizationHelperStateless.h"
#include "utils/MediaQueryExtension.h"
#include "utils/Scheduler.h"
#include "utils/SettingsStore.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "widgets/TambrixToast.h"

#include <QPointer>

#include <exception>
#include <memory>

namespace {

PlayAlongPresenter::Services& installedPresenterServices()
{
    static PlayAlongPresenter::Services services;
    return services;
}

// The error's kind for the crash report: a server code or our own download text, never an address, a token
// or a body.
QString describe(const std::exception_ptr& error)
{
    // Rethrowing is the way to get at the type behind an exception_ptr, so error must hold an
    // exception. Any other type gets the fixed text at the end, and its own message stays out of
    // the report.
    try
    {
        std::rethrow_exception(error);
    }
    catch (const ErrorResponse& response)
    {
        return response.message();
    }
    catch (const SongDownloadError& download)
    {
        return QString::fromUtf8(download.what());
    }
    catch (...)
    {
    }
    return QStringLiteral("unexpected error");
}

void showStartError(QWidget* context)
{
    // The text comes from the catalogue above the root navigator, the toast goes onto the caller's page.
    QWidget* root = NavigatorKeys::applicationKey().data();
    const QWidget* texts = root != nullptr ? root : context;
    TambrixToast::showToast(context, LocalizationHelperStateless::localizations(texts).startSongError());
}

// Fills every service the caller left empty with the application's own.
PlayAlongPresenter::Services resolve(PlayAlongPresenter::Services services)
{
    if (!services.readDifficulty)
        services.readDifficulty = &CoursesDatabaseService::getChapterDifficulty;
    if (!services.refreshChapter)
        services.refreshChapter = &CoursesApiService::getChapter;
    // The default steps look their models up when they run, not here, so a model created between
    // this call and its step is still found.
    if (!services.loadDrumKit)
        services.loadDrumKit = [](int position) -> QCoro::Task<> {
            if (DrumKitTarget* kits = SharedModels::find<DrumKitTarget>())
                co_await kits->loadSelectedDrumKit(position, SharedModels::find<UserModel>(),
                    SharedModels::find<NotesTarget>(), SharedModels::find<PositionTarget>(), false);
        };
    if (!services.loadHighwayAnimations)
        services.loadHighwayAnimations = [](QString) -> QCoro::Task<> {
            // The stick animations always come from their 2.0x folder.
            if (AnimatedImageModel* frames = SharedModels::find<AnimatedImageModel>())
                co_await frames->loadNoteHighwayAnimations();
        };
    if (!services.verifiedUser)
        services.verifiedUser = SharedModelQueries::hasVerifiedUser;
    if (!services.course)
        services.course = [] { return SharedModels::find<CourseTarget>(); };
    if (!services.notes)
        services.notes = [] { return SharedModels::find<NotesTarget>(); };
    if (!services.sensors)
        services.sensors = SharedModelQueries::connectedSensors;
    if (!services.audio)
        services.audio = [] { return SharedModels::find<AudioTarget>(); };
    if (!services.loading)
        services.loading = [] { return SharedModels::find<SongLoadingModel>(); };
    if (!services.setSongModels)
        services.setSongModels = [](PlayAlongModel* run, DurationModel* duration, PlaybackModel* playback) {
            TambrixInterop::instance().setSongModels(run, duration, playback);
        };
    if (!services.resetSongModels)
        services.resetSongModels = [] { TambrixInterop::instance().resetSongModels(); };
    if (!services.showError)
        services.showError = &showStartError;
    if (!services.reportError)
        services.reportError = [](const QString& message) { CrashReporter::shared().recordError(message, false); };
    return services;
}

// One start of a run, step by step.
class RunStart
{
public:
    RunStart(PlayAlongPresenter::Services services, QWidget* context, SongLoadingModel& loading)
        : services(std::move(services))
        , page(context)
        , loading(loading)
        , sender(this->services.sender)
        , settings(this->services.settings != nullptr ? *this->services.settings : SettingsStore::instance())
        , scheduler(this->services.scheduler != nullptr ? *this->services.scheduler : Scheduler::shared())
    {
    }

    QCoro::Task<PlayAlongScreen*> run(PlayAlongMode mode, Course course, Chapter chapter, ChapterLevel level,
        std::optional<Midi> section);

private:
    // A guarded step failed: clear the progress and the bridge, report once, tell the user.
    PlayAlongScreen* fail(const QString& step, const std::exception_ptr& error)
    {
        // Clearing comes first, so the progress and the bridge are free even if reporting throws.
        // The null result lets a step write co_return fail(...).
        clearAfterFailure();
        services.reportError(QStringLiteral("Starting a run failed (%1): %2").arg(step, describe(error)));
        if (page)
            services.showError(page);
        return nullptr;
    }
    // Can run twice for one failure, once from fail and again from run's outer catch; the flag
    // keeps the bridge from being reset a second time.
    void clearAfterFailure()
    {
        loading.resetLoading();
        if (songModelsSet)
            services.resetSongModels();
        songModelsSet = false;
    }

    // Must stay declared before sender, settings and scheduler: members are initialised in the
    // order of declaration, and those three read it.
    PlayAlongPresenter::Services services;
    QPointer<QWidget> page;
    SongLoadingModel& loading;
    EngineSender sender;
    SettingsStore& settings;
    Scheduler& scheduler;
    bool songModelsSet = false;
};

// The arguments are taken by value because the coroutine outlives the call: its frame keeps its
// own copies across every wait. The result is the new page, or null when a step called fail or the
// level has no difficulty row.
QCoro::Task<PlayAlongScreen*> RunStart::run(PlayAlongMode mode, Course course, Chapter chapter, ChapterLevel level,
    std::optional<Midi> section)
{
    const QString scaleFolder = page ? MediaQueryExtension::scaleFolder(page.data()) : QString();
    // The course overrules the caller, and everything below reads the corrected mode: practice
    // asked for on a tutorial course runs as tutorial, is tracked and skips the practice hints.
    if (course.isTutorial == 1)
        mode = PlayAlongMode::tutorial;
    loading.startHighwayLoading();
    const bool jazz = PlayAlongPresenter::jazzSectionNames(chapter.courseId);
    const int kit = PlayAlongPresenter::kitPosition(chapter.courseId, !page.isNull(), services.verifiedUser());
    const int courseId = chapter.courseId.value_or(course.id);

    // Declared outside the try block so that they are still alive in the catch handler, where the
    // bridge gives up its raw pointers to them. Declared inside, they would be destroyed before
    // the handler runs.
    std::unique_ptr<PlayAlongModel> runModel;
    std::unique_ptr<DurationModel> durationModel;
    std::unique_ptr<PlaybackModel> playbackModel;
    try
    {
        // A row that is already stored is used even though the refresh may bring a newer one; the
        // second read is for a chapter whose rows arrive with the refresh. A failed refresh ends
        // the start in both cases.
        std::optional<Difficulty> difficulty = services.readDifficulty(chapter.id, level);
        try
        {
            co_await services.refreshChapter(courseId, chapter.id);
            if (!difficulty)
                difficulty = services.readDifficulty(chapter.id, level);
        }
        catch (...)
        {
            co_return fail(QStringLiteral("chapter refresh"), std::current_exception());
        }
        loading.fetchedChapterDifficulty();
        if (!difficulty)
        {
            // No crash report: the level simply has no row.
            loading.resetLoading();
            if (page)
                services.showError(page);
            co_return nullptr;
        }

        try
        {
            co_await services.loadDrumKit(kit);
        }
        catch (...)
        {
            co_return fail(QStringLiteral("drum kit"), std::current_exception());
        }
        loading.drumKitSet();

        const QString path = PlayAlongPresenter::songPath(chapter);
        // Has to match the number of songDownloaded calls below: MIDI and instrumentals make 2,
        // vocals the third.
        loading.setFileCount(chapter.hasVocals == 1 ? 3 : 2);
        QByteArray midi;
        QByteArray instrumentals;
        std::optional<QByteArray> vocals;
        try
        {
            midi = co_await SongApiService::getMidiFile(sender(), path, level);
            loading.songDownloaded();
            instrumentals = co_await SongApiService::getInstrumentalsFile(sender(), path);
            loading.songDownloaded();
            if (chapter.hasVocals == 1)
            {
                vocals = co_await SongApiService::getVocalsFile(sender(), path);
                loading.songDownloaded();
            }
        }
        catch (...)
        {
            co_return fail(QStringLiteral("song files"), std::current_exception());
        }

        // A failing animation ends the start with its error, before the run's models exist.
        co_await services.loadHighwayAnimations(scaleFolder);

        CourseTarget* courses = services.course();
        runModel = std::make_unique<PlayAlongModel>(courses != nullptr && courses->showsPerfectHits(), services.audio(),
            chapter, course, *difficulty, jazz, mode);
        runModel->setEngineSender(services.sender);
        durationModel = std::make_unique<DurationModel>(mode, DurationModel::Dependencies { services.sender, services.scheduler });
        PlaybackModel::Dependencies transport;
        transport.settings = services.settings;
        transport.sender = services.sender;
        transport.scheduler = services.scheduler;
        playbackModel = std::make_unique<PlaybackModel>(mode, std::move(transport));
        if (page)
        {
            playbackModel->setupImage(page);
            runModel->setupImages(page);
        }

        SongNotification notified(*runModel, scheduler, services.songWaitLimit);
        sender().sendMusicFiles(vocals, instrumentals, false);
        sender().sendMidiFile(midi);
        // Lends the models: ownership stays with the unique pointers, and the flag set next
        // records that a failure has to take them back.
        services.setSongModels(runModel.get(), durationModel.get(), playbackModel.get());
        songModelsSet = true;
        const bool notesArrived = co_await notified.wait(); // named: see UserSession::clearHeldUserState
        // Notes that fail to arrive raise no exception, so one is made here to send the case down
        // the same path as a failed download.
        if (!notesArrived)
            co_return fail(QStringLiteral("song notes"),
                std::make_exception_ptr(SongDownloadError("The engine sent no notes for the song")));
        loading.songLoaded();

        if (section)
        {
            runModel->changeMidiSection(*section);
            durationModel->setLoopStart(section->timestamp);
        }
        if (CourseTarget* current = services.course())
            current->selectLevel(difficulty->level());

        switch (mode)
        {
        case PlayAlongMode::performance: sender().startPerformanceMode(); break;
        case PlayAlongMode::practice:
            // A missing value counts as not shown. The first practice run therefore stores both
            // keys and sends no start, and later ones start practice mode here.
            if (!settings.getBool(PlayAlongPresenter::showedPracticeTutorialKey).value_or(false))
            {
                // The page starts practice mode after its tutorial.
                settings.setBool(PlayAlongPresenter::showedPracticeTutorialKey, true);
                settings.setBool(PlayAlongPresenter::showPracticeTutorialKey, true);
            }
            else
                sender().startPracticeMode();
            break;
        case PlayAlongMode::tutorial: sender().startPracticeMode(); break;
        }

        if (mode != PlayAlongMode::practice)
        {
            if (NotesTarget* notes = services.notes())
            {
                // Note 29 is left out and note 30 counts; the total goes to the tracker as the
                // run's number of notes.
                int noteCount = 0;
                for (const Midi& note : runModel->midiNotes())
                    if (note.note > 29)
                        ++noteCount;
                ActivityTrackingHandler& tracking = notes->activityTrackingHandler();
                // The activity still open is ended and awaited before the new one starts, as both
                // go through the same handler.
                co_await tracking.endActivityTracking(nullptr, services.sensors(), services.course(), std::nullopt, std::nullopt);
                tracking.startSongActivityTracking(
                    mode == PlayAlongMode::tutorial ? TrackingPlayMode::tutorial : TrackingPlayMode::performance,
                    difficulty->id, noteCount);
            }
        }

        // A tutorial run is logged as perform_song too, since only practice has a name of its own.
        AnalyticsSink::shared().logEvent(
            mode == PlayAlongMode::practice ? QStringLiteral("practice_song") : QStringLiteral("perform_song"),
            { { QStringLiteral("course"), course.title }, { QStringLiteral("chapter"), chapter.level },
                { QStringLiteral("difficulty"), difficulty->difficulty }, { QStringLiteral("song_name"), chapter.songTitle } });
    }
    catch (...)
    {
        // Failures the steps above let through still free the level buttons and the bridge; the caller's
        // future fails with them.
        clearAfterFailure();
        throw;
    }

    loading.songStarted();
    // The page gets its own copy of the reset function and calls it when it closes. Moving the
    // unique pointers leaves the models at their addresses, so the bridge's pointers stay valid.
    auto resetSongModels = services.resetSongModels;
    co_return new PlayAlongScreen(std::move(playbackModel), std::move(durationModel), std::move(runModel),
        std::move(resetSongModels));
}

} // namespace

void PlayAlongPresenter::setServices(Services services) { installedPresenterServices() = std::move(services); }

QCoro::Task<PlayAlongScreen*> PlayAlongPresenter::loadSong(QWidget* context, PlayAlongMode mode, Course course,
    Chapter chapter, ChapterLevel level, std::optional<Midi> section)
{
    Services services = resolve(installedPresenterServices());
    SongLoadingModel* loading = services.loading();
    // Without a progress model there is nothing to report through, so this fails by exception; in
    // a coroutine the caller meets it when awaiting the task.
    if (loading == nullptr)
        throw std::logic_error("PlayAlongPresenter::loadSong: no start progress model");
    // Lives in this coroutine's frame until run has finished, which run needs because it works on
    // the object's members after each wait.
    RunStart start(std::move(services), context, *loading);
    co_return co_await start.run(mode, std::move(course), std::move(chapter), level, std::move(section));
}

// An explicit index wins; otherwise the selected id is searched in the list. With ids 7, 9 and 12
// and 9 selected the result is 1. An id not in the list gives 0, the same as the first kit.
int PlayAlongPresenter::userKitPosition()
{
    const DrumKitModel* kit = SharedModels::find<DrumKitModel>();
    if (kit == nullptr)
        return 0;
    if (kit->selectedIndex())
        return *kit->selectedIndex();
    const auto& kits = kit->drumKits();
    for (size_t i = 0; i < kits.size(); ++i)
        if (kits[i].id == kit->selectedDrumKitId())
            return int(i);
    return 0;
}

QCoro::Task<> PlayAlongPresenter::restoreUserKit(int position)
{
    if (DrumKitTarget* kit = SharedModels::find<DrumKitTarget>())
        co_await kit->loadSelectedDrumKit(position, SharedModels::find<UserModel>(), SharedModels::find<NotesTarget>(),
            SharedModels::find<PositionTarget>(), false);
}

// An empty optional equals no number, so a chapter without a course gives false.
bool PlayAlongPresenter::jazzSectionNames(std::optional<int> courseId)
{
    return courseId == 6 || courseId == 20 || courseId == 21;
}

// All three conditions must hold for 4: course 20 with a shown page but an unverified user gets 0.
int PlayAlongPresenter::kitPosition(std::optional<int> courseId, bool pageShown, bool verifiedUser)
{
    return jazzSectionNames(courseId) && pageShown && verifiedUser ? 4 : 0;
}

// Course 6 and chapter 42 give /courses/6/chapters/42; a chapter without a course id gets 0 in its
// place.
QString PlayAlongPresenter::songPath(const Chapter& chapter)
{
    return QStringLiteral("/courses/%1/chapters/%2").arg(chapter.courseId.value_or(0)).arg(chapter.id);
}
