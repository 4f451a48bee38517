/*
 * Builds a complete run page on a generated song. The constructor passes notes, metre and tempo to
 * the run model in the way an engine would, moves the models into the screen and pushes that
 * screen on a navigator of its own. The caller then turns the event loop with waitUntilPlaying and
 * feeds song times in through reportPosition. The navigator is also set as the application-wide
 * root, which the destructor takes back.
 */
#include "RunPageOnScreen.h"

#include "LocalizationScope.h"
#include "models/provider/DurationModel.h"
#include "models/provider/PlayAlongModel.h"
#include "models/provider/PlaybackModel.h"
#include "screens/playalong/PlayAlongScreen.h"
#include "utils/AppLocalization.h"
#include "utils/Scheduler.h"
#include "utils/SettingsStore.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/painters/NoteHighwayGeometry.h"
#include "utils/styles/Theme.h"
#include "widgets/playalong/NoteHighwayWidget.h"
#include "widgets/playalong/PlayAlongWidget.h"
#include "widgets/playalong/RunDriver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QVBoxLayout>

namespace {

constexpr double bpm = 120;
// A beat lasts 60 / 120 = 0.5 s and holds eight thirty-seconds, so one step is 0.0625 s.
constexpr double thirtySecond = 60.0 / bpm / 8;
constexpr int hiHat = 42;
constexpr int kick = 36;
constexpr int snare = 38;
constexpr int crash = 49;
constexpr int toms[] = { 50, 47, 45, 41 };

// Polls instead of sleeping: processEvents returns at once when nothing is queued, and timers and
// posted calls run on this thread between two checks.
bool runEventLoopUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition() && waited.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Asked once more, so a condition met by the last round of events counts even if the limit has
    // passed.
    return condition();
}

} // namespace

RunPageOnScreen::RunPageOnScreen(TambrixInteropSender& sender)
{
    Theme::registerFonts();
    // The settings file lies in the temporary directory, so stored user settings neither influence
    // the page nor get changed by it.
    settings = std::make_unique<SettingsStore>(home.path() + "/settings.ini");
    settings->setBool(RunDriver::practiceTutorialDueKey, false);
    // The playing area builds the real highway and its meters, the live score above it.

    frame.resize(width, height);
    new LocalizationScope(&frame, { "en-US" });
    auto* layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(0, 0, 0, 0);
    root = new Navigator(&frame);
    layout->addWidget(root);
    AppLocalization::setApplicationRoot(root);
    // applicationKey gives a reference to one shared pointer. Its old value is kept for the
    // destructor, so pages that overlap in time must be destroyed in reverse order.
    previousRoot = NavigatorKeys::applicationKey();
    NavigatorKeys::applicationKey() = root;

    Course runCourse;
    runCourse.id = 1;
    runCourse.title = "Fast Hands";
    Chapter chapter;
    chapter.id = 11;
    chapter.courseId = 1;
    chapter.songTitle = "Thirty-Seconds";
    Difficulty difficulty;
    difficulty.id = 101;
    difficulty.difficulty = chapterLevelText(ChapterLevel::basic);
    Scheduler& scheduler = Scheduler::shared();
    const auto mode = PlayAlongMode::performance;
    auto run = std::make_unique<PlayAlongModel>(true, nullptr, chapter, runCourse, difficulty, false, mode);
    run->setEngineSender(&sender);
    auto duration = std::make_unique<DurationModel>(mode, DurationModel::Dependencies { &sender, &scheduler });
    PlaybackModel::Dependencies transport;
    transport.settings = settings.get();
    transport.sender = &sender;
    transport.scheduler = &scheduler;
    transport.closeTopPage = [] {};
    auto playback = std::make_unique<PlaybackModel>(mode, std::move(transport));

    // The song as the engine sends it.
    run->startSendingMidi();
    int index = 0;
    // Each time is also kept in noteTimes, because the run model moves into the screen and
    // notesInView counts from this list.
    const auto add = [&](double time, int note, int velocity) {
        run->addMidiData({ index++, time, 0.05, note, velocity });
        noteTimes.push_back(time);
    };
    // 120 s / 0.0625 s gives 1920 steps, the last at 119.9375 s. With three notes a step and 240
    // crashes the song has 6000 notes.
    for (int step = 0; step * thirtySecond < songSeconds; ++step)
    {
        const double time = step * thirtySecond;
        add(time, hiHat, step % 2 == 0 ? 100 : 60);
        // The snare falls halfway through each beat, at 0.25 s, 0.75 s and so on, and the kick
        // takes the other steps. Velocities run from 90 to 119, within MIDI's limit of 127.
        add(time, step % 8 == 4 ? snare : kick, 90 + step % 30);
        add(time, toms[step % 4], 70);
        if (step % 8 == 0)
            add(time, crash, 120);
    }
    run->startSendingTimeSignatures();
    run->addTimeSignature(0, 4, 4);
    run->startSendingTempos();
    run->addTempo(0, bpm);
    run->temposSent();
    run->sentAllMidi();
    // Position first, length second: this gives the duration model the song's length, which
    // reportPosition reads back later.
    duration->timeUpdated({ 0, songSeconds, 0, 0 }, nullptr, nullptr, nullptr, nullptr, nullptr);
    // Comes after metre and tempo, which fix the length of a bar: four beats of 0.5 s make 2 s, so
    // 60 bars fill the song.
    run->createBarTimestamps(songSeconds);

    PlayAlongScreen::Dependencies deps;
    deps.settings = settings.get();
    deps.sender = &sender;
    deps.scheduler = &scheduler;
    deps.verifiedUser = [] { return false; };
    // These callbacks capture this and hand out pointers to members, so the page must be gone
    // before the members are.
    deps.course = [this] { return &course; };
    deps.notes = [this] { return &notes; };
    deps.sensors = [] { return ConnectedSensors {}; };
    deps.sensorsModel = [this] { return &sensors; };
    // Awaits nothing, so the task completes with an empty list without waiting for a request.
    deps.fetchChapterProgress = [](int, ChapterLevel) -> QCoro::Task<std::vector<ChapterProgressResponse>> {
        co_return std::vector<ChapterProgressResponse> {};
    };
    // The three local pointers are empty after this call; the models are reached through the
    // screen's accessors from here on.
    screen = new PlayAlongScreen(std::move(playback), std::move(duration), std::move(run), [] {}, nullptr, std::move(deps));
    root->push(TambrixNavigator::makeRoute(screen, PushOptions { .animated = false }));
    frame.show();
}

RunPageOnScreen::~RunPageOnScreen()
{
    frame.hide();
    // Deleted by hand although the frame is its parent, so that its pages are torn down while the
    // application key still points to it. Qt takes a deleted child off its parent, so the frame
    // does not delete it again.
    delete root;
    NavigatorKeys::applicationKey() = previousRoot;
    AppLocalization::setApplicationRoot(nullptr);
}

bool RunPageOnScreen::waitUntilPlaying(int timeoutMs)
{
    return runEventLoopUntil([this] { return screen->playbackModel().playbackType() == PlaybackType::playing; }, timeoutMs);
}

void RunPageOnScreen::reportPosition(double seconds)
{
    // The length is read back from the duration model, so a report moves the position and leaves
    // the 120 s as they are.
    const SongTimes times { seconds, screen->durationModel().duration(), 0, 0 };
    screen->playbackModel().timeUpdated(times);
    screen->durationModel().timeUpdated(times, nullptr, &screen->playAlongModel(), &screen->playbackModel(), nullptr, nullptr);
}

NoteHighwayWidget& RunPageOnScreen::highway() const
{
    // The widget is looked up on each call and dereferenced directly, so the playing area must
    // already hold its highway.
    return *screen->playingArea()->findChild<NoteHighwayWidget*>();
}

int RunPageOnScreen::notesInView(double seconds) const
{
    // Notes struck together count one by one: a 4 s window holds 64 steps of three notes and 8
    // crashes, 200 in all. Near either end of the song part of the window is empty and the count
    // is lower.
    const auto window = NoteHighwayRules::visibleWindow(std::nullopt, false, seconds, bpm);
    return static_cast<int>(std::count_if(noteTimes.begin(), noteTimes.end(), [&](double t) { return window.contains(t); }));
}
