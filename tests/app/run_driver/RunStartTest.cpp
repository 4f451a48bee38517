/*
 * Runs the presenter's whole start of a song, from the chapter refresh through the downloads to
 * the finished page, and checks what it leaves in the models, the host, the analytics and the
 * error reports. SetUp wires the presenter to recording services. The start helper launches
 * loadSong as a coroutine, turns the event loop until the song is with the fake engine, then
 * either posts the song back or moves a manual scheduler to the timeout. The result lands in one
 * Outcome that the tests read afterwards. Much of the wiring is global, so TearDown takes it out
 * again.
 */
#include "CourseApiFixture.h"
#include "EngineRecorder.h"
#include "LocalizationScope.h"
#include "models/provider/CourseTarget.h"
#include "models/provider/DurationModel.h"
#include "models/provider/NotesModel.h"
#include "models/provider/PlayAlongModel.h"
#include "models/provider/PlaybackModel.h"
#include "models/provider/Providers.h"
#include "models/provider/SongLoadingModel.h"
#include "screens/playalong/PlayAlongPresenter.h"
#include "screens/playalong/PlayAlongScreen.h"
#include "models/responses/CourseResponse.h"
#include "services/api/services/CoursesApiService.h"
#include "services/database/CoursesDatabaseService.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"

#include <dlfcn.h>

using namespace std::chrono_literals;
using tambrix::NativeValue;

namespace {

// The courses model as the run's start reaches it: the level it is told.
class StartCourse : public CourseTarget
{
public:
    bool sheetMusicEnabled() const override { return false; }
    QCoro::Task<> calculateAchievements(ActivityTrackingHandler&, ActivityTrackingHandler::Hits, std::optional<Course>,
        std::optional<ChapterLevel>, std::optional<Chapter>, ConnectedSensors) override
    {
        co_return;
    }
    void songEnded() override {}
    void updateChapters(std::vector<Chapter>) override {}
    QCoro::Task<> reloadOpenCourse() override { co_return; }
    QCoro::Task<Course> loadMetalCourse() override { co_return Course {}; }
    QCoro::Task<std::vector<ChapterLoop>> getTagsForChapterPart(int, QString) override { co_return {}; }
    void updateCourses(std::vector<Course>) override {}
    void updateTooltips(std::vector<Tooltip>) override {}
    void notifyListeners() override {}
    void selectLevel(ChapterLevel level) override { selected = level; }
    bool showsPerfectHits() const override { return false; }

    std::optional<ChapterLevel> selected;
};

// Tells three endings apart once done is set: a screen means success, a failure means an exception
// reached the caller, and neither means the presenter dealt with the error itself.
struct Outcome
{
    bool done = false;
    PlayAlongScreen* screen = nullptr;
    std::exception_ptr failure;
};

// The course, chapter and section are taken by value because the coroutine lives on after the call
// that started it; outcome and page are pointers and must outlive it.
QCoro::Task<> startRun(Outcome* outcome, QWidget* page, PlayAlongMode mode, Course course, Chapter chapter,
    ChapterLevel level, std::optional<Midi> section)
{
    try
    {
        outcome->screen = co_await PlayAlongPresenter::loadSong(page, mode, course, chapter, level, section);
    }
    catch (...)
    {
        // The exception is kept for the test to look at instead of staying in a task that nobody
        // awaits.
        outcome->failure = std::current_exception();
    }
    // Set last and on both paths, so a loop that waits for done finds the screen or the failure
    // already in place.
    outcome->done = true;
}

} // namespace

// Starts against the double on 127.0.0.1: the real chapter refresh, the host's downloads, the real sender
// into the fake engine, and the application's receiver, through which the test answers as the engine does.
class RunStartTest : public CourseApiFixture
{
protected:
    void SetUp() override
    {
        CourseApiFixture::SetUp();
        // The course rows the chapters belong to, as the course list leaves them; course 20 is not listed.
        run(CoursesApiService::getCourses(model));
        CoursesDatabaseService::insertCourse(CourseResponse::fromJson({ { "id", 20 }, { "level", 7 },
            { "title", "Jazz Kit" }, { "description", "Brushes." }, { "summary", "" }, { "chapterCount", 1 },
            { "earnedTensionRods", 0 }, { "earnedDrumHeads", 0 }, { "earnedDrumKeys", 0 }, { "news", nullptr },
            { "free", false }, { "tutorial", false } }));
        fake_engine::reset();
        // The sender looks the engine's functions up by name among the symbols already loaded in
        // this process, so the fake engine's functions must be exported under the names the sender
        // asks for.
        sender->initializeLookupFunctions([](const char* name) { return dlsym(RTLD_DEFAULT, name); });
        sender->setupCompleted();
        // Ownership goes to the sink's global slot; the raw pointer stays behind for the checks
        // and is good only until TearDown installs nullptr.
        auto recording = std::make_unique<RecordingAnalyticsSink>();
        analytics = recording.get();
        AnalyticsSink::install(std::move(recording));

        auto providers = std::make_unique<Providers>();
        // This local hides the fixture's model that getCourses used above. It too is given away,
        // and loading keeps the plain pointer to it.
        auto model = std::make_unique<SongLoadingModel>(&waits);
        loading = model.get();
        providers->provideAs<SongLoadingTarget>(std::move(model));
        Providers::install(std::move(providers));
        NavigatorKeys::applicationKey() = &root;
        // The run page's side panel reads its texts from the catalogue above the root.
        new LocalizationScope(&root, { "en-US" });
        AppLocalization::setApplicationRoot(&root);
        // An empty progress is recorded like a value, so the list also shows when a start let go
        // of the loading state; progressValues leaves those entries out.
        QObject::connect(loading, &SongLoadingModel::changed, [this] {
            // The host's download reports notify as well; only steps of the start are kept.
            if (progress.empty() || progress.back() != loading->loadingProgress())
                progress.push_back(loading->loadingProgress());
            if (loading->downloadProgress())
                ++downloadReports;
        });

        PlayAlongPresenter::Services services;
        services.loadDrumKit = [this](int position) -> QCoro::Task<> {
            kitPositions.push_back(position);
            co_return;
        };
        // Read at each call, so a test can switch between guest and verified user after SetUp.
        services.verifiedUser = [this] { return verified; };
        services.course = [this] { return &course; };
        services.notes = [this] { return &notes; };
        services.loading = [this] { return loading; };
        // Copies the names of the engine calls made so far and then adds its own mark, so one list
        // shows that the song was sent before the models were attached. Engine calls after this
        // point are not in it, and a further start would append to the same list.
        services.setSongModels = [this](PlayAlongModel* run, DurationModel* duration, PlaybackModel* playback) {
            receiver->setSongModels(run, duration, playback);
            for (const auto& call : fake_engine::calls())
                engineOrder.push_back(call.name);
            engineOrder.push_back("setSongModels");
        };
        services.resetSongModels = [this] {
            receiver->resetSongModels();
            ++resets;
        };
        services.showError = [this](QWidget*) { ++toasts; };
        services.reportError = [this](const QString& message) { reports << message; };
        services.sender = sender.get();
        services.settings = settings.get();
        services.scheduler = &waits;
        PlayAlongPresenter::setServices(services);
        // A test that needs one service to behave differently copies this set, changes that member
        // and installs the copy.
        base = services;
    }
    void TearDown() override
    {
        // The page goes first, while the receiver and the services are still there, because its
        // closing detaches the models from the receiver. Deleting a null screen is harmless.
        delete outcome.screen;
        PlayAlongPresenter::setServices({});
        // The key and the application root point at this fixture's navigator, so they must not
        // survive it.
        NavigatorKeys::applicationKey() = nullptr;
        AppLocalization::setApplicationRoot(nullptr);
        Providers::install(nullptr);
        AnalyticsSink::install(nullptr);
        fake_engine::reset();
        CourseApiFixture::TearDown();
    }

    static Course demoCourse(int id, int tutorial = 0)
    {
        Course result;
        result.id = id;
        result.title = id == 20 ? "Jazz Kit" : "First Grooves";
        result.isTutorial = tutorial;
        return result;
    }
    static Chapter demoChapter(int courseId, int id, bool vocals)
    {
        Chapter result;
        result.id = id;
        result.courseId = courseId;
        result.level = 1;
        result.songTitle = "Steady Beat";
        result.hasVocals = vocals ? 1 : 0;
        return result;
    }

    // Starts a run; once the song is with the engine, answers as the engine does unless told to stay silent.
    void start(PlayAlongMode mode, Course runCourse, Chapter chapter, bool engineAnswers = true,
        std::optional<Midi> section = std::nullopt)
    {
        // Clearing outcome only forgets the screen and does not delete it: a test that starts
        // twice has to delete the earlier screen first.
        progress.clear();
        outcome = {};
        // The task is a member so that it stays alive while the event loop below drives the
        // coroutine.
        task = std::make_unique<QCoro::Task<>>(
            startRun(&outcome, &page, mode, std::move(runCourse), std::move(chapter), ChapterLevel::basic, section));
        // Looks through all recorded engine calls, so a sendMidiFile left from an earlier start
        // would count at once; reset the fake engine between starts.
        const auto handedOver = [] {
            for (const auto& call : fake_engine::calls())
                if (call.name == "sendMidiFile")
                    return true;
            return false;
        };
        // Also stops when the start ends before it reaches the engine, as after a dropped refresh;
        // then nothing is posted. A failed ASSERT leaves only this helper, so the tests still
        // check the outcome themselves.
        ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return outcome.done || handedOver(); }, 20000));
        if (!outcome.done && engineAnswers)
            postSong();
        else if (!outcome.done)
        {
            // Pins the timeout from both sides: the start is still open at 29,999 ms and has to
            // end with the 30,000th.
            waits.advance(29999ms);
            EXPECT_FALSE(outcome.done);
            waits.advance(1ms);
        }
        ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return outcome.done; }, 20000));
        EngineRecorder::settle();
    }

    // An 8 s song at 120 bpm: section markers with index 0 at 0 s and index 1 at 4 s, then sixteen
    // beats with index 2 to 17, the last at 7.5 s. The closing sentAllMidi comes after the time
    // signatures and tempos.
    void postSong()
    {
        const auto post = [this](NativeValue::Array message) { receiver->handleNativeMessage(NativeValue(std::move(message))); };
        post({ "startSendingMidi" });
        post({ "addMidiData", int32_t { 0 }, 0.0, 4.0, int32_t { 1 }, int32_t { 100 } });
        post({ "addMidiData", int32_t { 1 }, 4.0, 4.0, int32_t { 4 }, int32_t { 100 } });
        for (int beat = 0; beat < 16; ++beat)
            post({ "addMidiData", int32_t { beat + 2 }, beat * 0.5, 0.125, int32_t { beat % 2 == 0 ? 36 : 38 },
                int32_t { 100 } });
        post({ "startSendingTimeSignatures" });
        post({ "startSendingTempos" });
        post({ "addedTimeSignature", 0.0, int32_t { 4 }, int32_t { 4 } });
        post({ "addedTempo", 0.0, 120.0 });
        post({ "timeSignaturesSent" });
        post({ "temposSent" });
        post({ "sentAllMidi" });
    }

    // Rounds to two decimals so that sums of doubles can be compared exactly: 0.6000000000000001
    // becomes 60 / 100, the same double as the literal 0.6.
    std::vector<double> progressValues() const
    {
        std::vector<double> values;
        for (const auto& value : progress)
            if (value)
                values.push_back(std::round(*value * 100) / 100);
        return values;
    }

    // Stands still until a test advances it, so no wait of the start runs out by itself. Declared
    // before the members that use it, it is destroyed after them.
    ManualScheduler waits;
    SongLoadingModel* loading = nullptr;
    RecordingAnalyticsSink* analytics = nullptr;
    Navigator root;
    QWidget page;
    StartCourse course;
    NotesModel notes { clock };
    bool verified = false;
    std::vector<int> kitPositions;
    std::vector<std::string> engineOrder;
    std::vector<std::optional<double>> progress;
    int resets = 0;
    int downloadReports = 0;
    int toasts = 0;
    QStringList reports;
    PlayAlongPresenter::Services base;
    Outcome outcome;
    std::unique_ptr<QCoro::Task<>> task;
};

TEST_F(RunStartTest, APerformanceRunHandsTheSongOverAndReturnsItsPage)
{
    start(PlayAlongMode::performance, demoCourse(1), demoChapter(1, 11, true));
    ASSERT_NE(outcome.screen, nullptr) << reports.join("; ").toStdString();
    EXPECT_FALSE(outcome.failure);
    // The three downloads share the stretch from 0.2 to 0.8 in steps of 0.2. Without vocals, as in
    // the table below, the steps are 0.3 wide: 0.2, 0.5, 0.8.
    EXPECT_EQ(progressValues(), (std::vector<double> { 0, 0.1, 0.2, 0.4, 0.6, 0.8, 0.95, 1.0 }));
    waits.advance(1s);
    EXPECT_FALSE(loading->loadingProgress());
    EXPECT_EQ(kitPositions, std::vector<int> { 0 });
    EXPECT_EQ(engineOrder, (std::vector<std::string> { "sendMusicFiles", "sendMidiFile", "setSongModels" }));
    EXPECT_EQ(host->otherCalls, std::vector<std::string> { "startPerformanceMode" });
    EXPECT_EQ(host->downloads, 3);
    EXPECT_GT(downloadReports, 0) << "the host's progress reaches the model through the receiver";
    EXPECT_EQ(course.selected, ChapterLevel::basic);
    ASSERT_FALSE(notes.activityTrackingHandler().sessions().empty());
    EXPECT_EQ(notes.activityTrackingHandler().sessions().back()->kind, ActivityTracking::Kind::song);
    EXPECT_EQ(analytics->events, std::vector<QString> { "perform_song" });
    // Compares addresses: the receiver must feed the very model the page shows, not a copy.
    EXPECT_EQ(receiver->playAlongModel(), &outcome.screen->playAlongModel());
    EXPECT_EQ(outcome.screen->playAlongModel().mode(), PlayAlongMode::performance);
    EXPECT_EQ(toasts, 0);
    EXPECT_TRUE(reports.isEmpty());

    delete outcome.screen; // the page closes: the bridge lets go of the run
    // Keeps TearDown from deleting the screen a second time.
    outcome.screen = nullptr;
    EXPECT_EQ(receiver->playAlongModel(), nullptr);
}

TEST_F(RunStartTest, TableOfStarts)
{
    // The fields from asked to verified are the input, and those from mode on are what the start
    // must make of it; asked and mode differ where the course overrides the choice.
    struct Row
    {
        const char* name;
        PlayAlongMode asked;
        int tutorialCourse;
        int courseId;
        int chapterId;
        bool verified;
        PlayAlongMode mode;
        int kit;
        std::vector<std::string> host;
        bool tracked;
        const char* event;
    };
    // The order of the rows matters: the last two have the same input and differ in their host
    // calls only through what the first of them leaves behind.
    const Row rows[] {
        { "tutorial course forces a tutorial run", PlayAlongMode::practice, 1, 1, 11, false, PlayAlongMode::tutorial, 0,
            { "startPracticeMode" }, true, "perform_song" },
        { "course 20, verified: the jazz kit", PlayAlongMode::performance, 0, 20, 201, true, PlayAlongMode::performance, 4,
            { "startPerformanceMode" }, true, "perform_song" },
        { "course 20, guest", PlayAlongMode::performance, 0, 20, 201, false, PlayAlongMode::performance, 0,
            { "startPerformanceMode" }, true, "perform_song" },
        { "course 1, verified", PlayAlongMode::performance, 0, 1, 12, true, PlayAlongMode::performance, 0,
            { "startPerformanceMode" }, true, "perform_song" },
        { "first practice run: the page starts practice mode later", PlayAlongMode::practice, 0, 1, 12, false,
            PlayAlongMode::practice, 0, {}, false, "practice_song" },
        { "a later practice run", PlayAlongMode::practice, 0, 1, 12, false, PlayAlongMode::practice, 0,
            { "startPracticeMode" }, false, "practice_song" },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        kitPositions.clear();
        host->otherCalls.clear();
        analytics->events.clear();
        verified = row.verified;
        notes.activityTrackingHandler();
        // A run that is tracked opens a song session of its own (it takes the place of an earlier run's).
        const auto& sessions = notes.activityTrackingHandler().sessions();
        // The newest session is compared instead of the number of sessions, because a new one may
        // replace an older one and leave the count as it was. The reference above sees sessions
        // added during the start.
        const ActivityTrackingHandler::Session newestBefore = sessions.empty() ? nullptr : sessions.back();
        delete outcome.screen;
        outcome.screen = nullptr;
        // Removes the previous row's sendMidiFile, which start would otherwise take for this
        // row's.
        fake_engine::reset();
        start(row.asked, demoCourse(row.courseId, row.tutorialCourse), demoChapter(row.courseId, row.chapterId, false));
        ASSERT_NE(outcome.screen, nullptr);
        EXPECT_EQ(outcome.screen->playAlongModel().mode(), row.mode);
        EXPECT_EQ(kitPositions, std::vector<int> { row.kit });
        EXPECT_EQ(host->otherCalls, row.host);
        const bool songSessionOpened = !sessions.empty() && sessions.back() != newestBefore
            && sessions.back()->kind == ActivityTracking::Kind::song;
        EXPECT_EQ(songSessionOpened, row.tracked);
        EXPECT_EQ(analytics->events, std::vector<QString> { row.event });
        EXPECT_EQ(progressValues(), (std::vector<double> { 0, 0.1, 0.2, 0.5, 0.8, 0.95, 1.0 }));
    }
    EXPECT_EQ(settings->getBool("showed_practice_tutorial"), true);
    EXPECT_EQ(settings->getBool("show_practice_tutorial"), true);
}

TEST_F(RunStartTest, AGivenSectionStartsAsTheRunsLoop)
{
    // The same values as the second marker in postSong, so the loop has to begin at that marker's
    // 4 s.
    const Midi verse { 1, 4.0, 4.0, 4, 100 };
    start(PlayAlongMode::practice, demoCourse(1), demoChapter(1, 12, false), true, verse);
    ASSERT_NE(outcome.screen, nullptr);
    EXPECT_EQ(outcome.screen->durationModel().loopStart(), 4.0);
    ASSERT_TRUE(outcome.screen->playAlongModel().currentLoop());
    EXPECT_EQ(outcome.screen->playAlongModel().currentLoop()->index, 1);
}

TEST_F(RunStartTest, ADroppedRefreshShowsTheErrorOnceAndReportsIt)
{
    // The refresh comes before the drum kit and the downloads, so neither may have been touched
    // when it fails.
    dropConnections("/courses/1/chapters/12");
    start(PlayAlongMode::performance, demoCourse(1), demoChapter(1, 12, false));
    EXPECT_EQ(outcome.screen, nullptr);
    EXPECT_FALSE(outcome.failure);
    EXPECT_EQ(toasts, 1);
    ASSERT_EQ(reports.size(), 1);
    // The report must not carry the address of the request.
    EXPECT_FALSE(reports.front().contains("http")) << reports.front().toStdString();
    EXPECT_FALSE(loading->loadingProgress());
    EXPECT_TRUE(kitPositions.empty());
    EXPECT_EQ(host->downloads, 0);
}

TEST_F(RunStartTest, ALevelWithoutADifficultyRowShowsTheErrorWithoutAReport)
{
    PlayAlongPresenter::Services services = base;
    // An empty result is an expected ending: the user sees the error, but unlike the dropped
    // connection above it is not reported.
    services.readDifficulty = [](int, ChapterLevel) { return std::optional<Difficulty>(); };
    PlayAlongPresenter::setServices(services);
    start(PlayAlongMode::performance, demoCourse(1), demoChapter(1, 12, false));
    EXPECT_EQ(outcome.screen, nullptr);
    EXPECT_EQ(toasts, 1);
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_FALSE(loading->loadingProgress());
}

TEST_F(RunStartTest, ASilentEngineEndsTheStartAfterThirtySecondsAndDetachesTheModels)
{
    start(PlayAlongMode::performance, demoCourse(1), demoChapter(1, 12, false), false);
    EXPECT_EQ(outcome.screen, nullptr);
    EXPECT_EQ(toasts, 1);
    EXPECT_EQ(reports.size(), 1);
    // The models were already attached when the wait for the engine began, so giving up has to
    // detach them, and just once.
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(receiver->playAlongModel(), nullptr);
    EXPECT_FALSE(loading->loadingProgress());
    // With no models attached, the late song must not complete the start or switch the host into a
    // mode.
    postSong(); // too late: reaches nobody
    EXPECT_TRUE(host->otherCalls.empty());
}

TEST_F(RunStartTest, AFailureThatReachesTheCallerStillFreesTheLevelButtonsAndTheBridge)
{
    PlayAlongPresenter::Services services = base;
    // The return type is spelled out because a body that only throws would be deduced as void. The
    // exception passes through loadSong into startRun's catch, so no error is shown, yet the
    // loading progress must still be cleared.
    services.readDifficulty = [](int, ChapterLevel) -> std::optional<Difficulty> { throw std::runtime_error("disk"); };
    PlayAlongPresenter::setServices(services);
    start(PlayAlongMode::performance, demoCourse(1), demoChapter(1, 12, false));
    EXPECT_TRUE(outcome.failure);
    EXPECT_EQ(toasts, 0);
    EXPECT_FALSE(loading->loadingProgress());
}

