#include "RunModelsFixture.h"
#include "models/provider/GuidedPracticeModel.h"
#include "models/provider/NotesModel.h"
#include "models/provider/VolumeModel.h"
#include "services/TambrixInteropReceiver.h"
#include "utils/Clock.h"
#include "widgets/playalong/RunDriver.h"

#include <QCoreApplication>

#include <algorithm>

using namespace std::chrono_literals;
using tambrix::NativeValue;

namespace {

struct Click
{
    int note;
    qint64 atMs;
    bool operator==(const Click&) const = default;
};

} // namespace

// A run driven frame by frame against a simulated engine: the engine's song messages and its position
// reports (every 200 ms while it plays) go through the application's receiver; the engine's position
// follows playSong, pauseSong and setSongPosition as the fake engine records them.
class RunDriverTest : public RunModelsFixture
{
protected:
    static constexpr int frameMs = 10;

    void SetUp() override { settings.setBool("show_practice_tutorial", false); }

    void createDrivenRun(PlayAlongMode mode, ChapterLevel level = ChapterLevel::basic, int numerator = 4,
        int denominator = 4, bool guided = false)
    {
        createRun(mode, 8, level);
        receiver.setSongModels(run.get(), duration.get(), playback.get());
        postDemoSong(numerator, denominator);
        if (guided)
        {
            // Guided practice over the whole song, stopping at every note; the engine loops it.
            run->setGuidedPractice(GuidedPracticeModel::createModel({ ChapterLoop { 1, 101, 1, 100, false, {} } }, false,
                GuidedPracticeOptions {}, 1, 0));
            loopLength = 8;
            post({ "musicTimeUpdated", 0.0, 8.0, loopStart, loopLength });
        }
        seenCalls = fake_engine::calls().size();
        RunDriver::Dependencies dependencies;
        dependencies.notes = &notes;
        dependencies.mixer = mixer.get();
        dependencies.settings = &settings;
        dependencies.sender = &engine.sender;
        dependencies.scheduler = &scheduler;
        dependencies.clock = &clock;
        RunDriver::Hooks hooks;
        hooks.summaryReady = [this] { ++summaries; };
        hooks.closePage = [this] { ++closedPages; };
        hooks.offerAccount = [this]() -> QCoro::Task<> {
            ++accountOffers;
            co_return;
        };
        hooks.courseSongEnded = [this] { ++songsEnded; };
        driver = std::make_unique<RunDriver>(RunDriver::Models { *run, *duration, *playback }, false, dependencies,
            std::move(hooks));
        driver->start();
        QCoro::waitFor(driver->firstFrameShown());
        settle();
    }

    // The basic level of the demo song as the engine posts it: section markers, then a kick on every even
    // beat and a snare on every odd one at 120 bpm, 8 s long.
    void postDemoSong(int numerator, int denominator)
    {
        post({ "startSendingMidi" });
        int index = 0;
        const auto note = [&](double time, double length, int number, int velocity) {
            post({ "addMidiData", int32_t { index++ }, time, length, int32_t { number }, int32_t { velocity } });
        };
        note(0, 4, 1, 100);
        note(4, 4, 4, 100);
        for (int beat = 0; beat < 16; ++beat)
            note(beat * 0.5, 0.125, beat % 2 == 0 ? 36 : 38, beat % 2 == 0 ? 110 : 100);
        note(0, 0.125, 42, 80); // the first beat is a chord: kick and hi-hat
        post({ "startSendingTimeSignatures" });
        post({ "startSendingTempos" });
        post({ "addedTimeSignature", 0.0, int32_t { numerator }, int32_t { denominator } });
        post({ "addedTempo", 0.0, songBpm });
        post({ "timeSignaturesSent" });
        post({ "temposSent" });
        post({ "sentAllMidi" });
    }
    void post(NativeValue::Array message) { receiver.handleNativeMessage(NativeValue(std::move(message))); }

    void settle() { QCoreApplication::processEvents(); }

    // Frames of 10 ms, the engine's reports and the hits that come due on the way.
    void advance(int ms)
    {
        for (int passed = 0; passed < ms; passed += frameMs)
        {
            clock.advance(frameMs);
            scheduler.advance(std::chrono::milliseconds(frameMs));
            driver->frame(frameMs);
            settle();
            followEngine(frameMs);
            playDueHits();
        }
    }

    void followEngine(int ms)
    {
        const auto& calls = fake_engine::calls();
        for (; seenCalls < calls.size(); ++seenCalls)
        {
            const auto& call = calls[seenCalls];
            if (call.name == "playSong")
            {
                playing = true;
                ++songStarts;
            }
            else if (call.name == "pauseSong")
                playing = false;
            else if (call.name == "setSongPosition")
                position = call.arguments[0].as<double>();
            else if (call.name == "playNote")
                clicks.push_back({ call.arguments[0].as<int32_t>(), clock.elapsedMs() });
        }
        if (!playing)
            return;
        position = std::min(8.0, position + ms / 1000.0);
        sinceReport += ms;
        if (sinceReport >= 200 || position >= 8.0)
        {
            sinceReport = 0;
            post({ "musicTimeUpdated", position, 8.0, loopStart, loopLength });
            if (position >= 8.0)
                playing = false;
        }
    }

    void playDueHits()
    {
        while (nextHit < hitTimes.size() && driver->songTime() >= hitTimes[nextHit].first)
        {
            notes.handleNoteOn({ "KV2:1", hitTimes[nextHit].second, 100.0, hitTimes[nextHit].first });
            ++nextHit;
        }
    }
    // Every drum note of the demo song, hit on time.
    void hitEveryNote()
    {
        hitTimes.emplace_back(0, 42);
        for (int beat = 0; beat < 16; ++beat)
            hitTimes.emplace_back(beat * 0.5, beat % 2 == 0 ? 36 : 38);
    }
    void hit(int note) { notes.handleNoteOn({ "KV2:1", note, 100.0, driver->songTime() }); }

    ManualClock clock;
    TambrixInteropReceiver receiver { [] {} };
    NotesModel notes { clock };
    std::unique_ptr<VolumeModel> mixer
        = std::make_unique<VolumeModel>(VolumeModel::Dependencies { &settings, &engine.sender, &scheduler });
    std::unique_ptr<RunDriver> driver;

    double songBpm = 120;
    size_t seenCalls = 0;
    bool playing = false;
    double position = 0;
    double loopStart = 0;
    double loopLength = 0;
    int sinceReport = 0;
    int songStarts = 0;
    std::vector<Click> clicks;
    std::vector<std::pair<double, int>> hitTimes;
    size_t nextHit = 0;
    int summaries = 0;
    int accountOffers = 0;
    int songsEnded = 0;
};

TEST_F(RunDriverTest, APerformanceCountsInPlaysTheSongThroughAndEndsWithItsSummary)
{
    createDrivenRun(PlayAlongMode::performance);
    hitEveryNote();
    const qint64 start = clock.elapsedMs() + frameMs;
    advance(2000);
    EXPECT_EQ(clicks, (std::vector<Click> { { 76, start }, { 75, start + 500 }, { 75, start + 1000 }, { 75, start + 1500 } }));
    EXPECT_EQ(songStarts, 0);
    EXPECT_LT(driver->songTime(), 0) << "the count-in shows the lead-in before the song start";
    advance(frameMs);
    EXPECT_EQ(songStarts, 1);
    EXPECT_EQ(playback->playbackType(), PlaybackType::playing);
    EXPECT_EQ(driver->clickIntervalMs(), 500);

    advance(8200);
    EXPECT_TRUE(playback->songFinished());
    EXPECT_EQ(summaries, 1);
    ASSERT_TRUE(run->summary());
    const NoteHighwaySummary& summary = *run->summary();
    EXPECT_EQ(summary.noteHits.size(), 17u);
    EXPECT_TRUE(std::all_of(summary.noteHits.begin(), summary.noteHits.end(),
        [](const NoteHit& hit) { return hit.timingAccuracy == TimingAccuracy::perfect; }));
    EXPECT_TRUE(summary.passed());
}

TEST_F(RunDriverTest, SixEightCountsInWithTwoDottedClicks)
{
    createDrivenRun(PlayAlongMode::performance, ChapterLevel::basic, 6, 8);
    const qint64 start = clock.elapsedMs() + frameMs;
    advance(1500);
    EXPECT_EQ(clicks, (std::vector<Click> { { 76, start }, { 75, start + 750 } }));
    EXPECT_EQ(driver->clickIntervalMs(), 750);
    EXPECT_EQ(songStarts, 0);
    advance(frameMs);
    EXPECT_EQ(songStarts, 1);
}

TEST_F(RunDriverTest, AMutedMetronomeIsHeardForTheCountInAndMutedAgainForTheSong)
{
    settings.setBool("metronomeMuted", true);
    mixer = std::make_unique<VolumeModel>(VolumeModel::Dependencies { &settings, &engine.sender, &scheduler });
    settle();
    createDrivenRun(PlayAlongMode::performance);
    EngineRecorder::clearEngineCalls();
    seenCalls = 0;
    advance(2010);
    std::vector<double> metronome;
    for (const auto& [channel, gain] : EngineRecorder::gains())
        if (channel == 2)
            metronome.push_back(gain);
    EXPECT_EQ(metronome, (std::vector<double> { 1.0, 0.0 }));
    EXPECT_TRUE(mixer->metronomeMuted());
}

TEST_F(RunDriverTest, PausingDuringTheCountInStopsTheClicksAndKeepsTheMetronomesMute)
{
    createDrivenRun(PlayAlongMode::practice);
    advance(600); // two clicks
    playback->togglePressed(*duration, *run);
    advance(1500);
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_FALSE(driver->countdownRunning());
    EXPECT_FALSE(duration->countdownClick());
    EXPECT_EQ(songStarts, 0);
    EXPECT_FALSE(mixer->metronomeMuted());
}

TEST_F(RunDriverTest, APauseRewindsOverFourSecondsToTheBarStartWhateverTheReportsSay)
{
    createDrivenRun(PlayAlongMode::performance);
    advance(2000 + 5260); // count-in, then the song runs to about 5.25 s
    ASSERT_EQ(playback->playbackType(), PlaybackType::playing);
    const double paused = duration->currentTime();
    ASSERT_GT(paused, 5.0);
    playback->togglePressed(*duration, *run);
    EXPECT_DOUBLE_EQ(duration->currentTime(), 4.0);
    advance(2000);
    EXPECT_TRUE(driver->currentFrame().rewinding);
    post({ "musicTimeUpdated", 4.0, 8.0, 0.0, 0.0 }); // a report on the way does not break the rewind
    EXPECT_TRUE(driver->clock().isAnimatingTo());
    advance(2010);
    EXPECT_FALSE(driver->currentFrame().rewinding);
    EXPECT_NEAR(driver->songTime(), 4.0, 1e-9);
}

TEST_F(RunDriverTest, ATutorialRunEndsItselfOnceItsGradeReachesTheMark)
{
    createDrivenRun(PlayAlongMode::tutorial, ChapterLevel::challenging);
    hitEveryNote();
    advance(2000 + 8300);
    EXPECT_GE(run->getTutorialGrade(), 1.25);
    advance(1400);
    const auto& events = engine.analytics->events;
    EXPECT_EQ(std::count(events.begin(), events.end(), QStringLiteral("ob_tutorial_finished")), 1);
    EXPECT_EQ(accountOffers, 1);
    EXPECT_EQ(songsEnded, 1);
    EXPECT_EQ(closedPages, 1);
}

TEST_F(RunDriverTest, GuidedPracticeWaitsAtAChordUntilEveryNoteOfItIsHit)
{
    createDrivenRun(PlayAlongMode::practice, ChapterLevel::basic, 4, 4, true);
    ASSERT_TRUE(run->guidedPractice()->stopAtNotes());
    advance(2000 + 30); // the count-in, then the song reaches its first beat and stops there
    ASSERT_EQ(songStarts, 1);
    EXPECT_EQ(playback->playbackType(), PlaybackType::paused);
    hit(36);
    advance(100);
    EXPECT_EQ(playback->playbackType(), PlaybackType::paused) << "half of the chord";
    EXPECT_EQ(songStarts, 1);
    hit(42);
    advance(frameMs);
    EXPECT_EQ(playback->playbackType(), PlaybackType::playing);
    EXPECT_EQ(songStarts, 3) << "the transport's playSong and a second one";
}

// The engine reports its place between two of the display's frames: the report sets the clock for its own
// moment and the next frame steps it from there, so the song time a frame shows is the engine's place at that
// frame, never a frame ahead and never moved back; the report draws no frame of its own.
TEST_F(RunDriverTest, APositionReportBetweenTwoFramesIsShownWithTheNextFrameAtTheEnginesPlace)
{
    createDrivenRun(PlayAlongMode::performance);
    advance(2000 + 1000); // the count-in, then a second of the song
    ASSERT_EQ(playback->playbackType(), PlaybackType::playing);
    int framesDrawn = 0;
    QObject::connect(driver.get(), &RunDriver::frameReady, [&] { ++framesDrawn; });
    const auto pass = [&](int ms) {
        clock.advance(ms);
        scheduler.advance(std::chrono::milliseconds(ms));
        position += ms / 1000.0;
    };
    constexpr int displayFrameMs = 16;
    constexpr int frames = 30;
    for (int k = 0; k < frames; ++k)
    {
        pass(displayFrameMs / 2);
        post({ "musicTimeUpdated", position, 8.0, loopStart, loopLength });
        settle();
        pass(displayFrameMs / 2);
        const double before = driver->currentFrame().songTime;
        driver->frame(displayFrameMs);
        settle();
        EXPECT_NEAR(driver->currentFrame().songTime, position, 0.002) << "frame " << k;
        EXPECT_GT(driver->currentFrame().songTime, before) << "frame " << k;
    }
    EXPECT_EQ(framesDrawn, frames);
}

// The clock carries an offset so that it can stand for the count-in's times before the start. Kept on into
// the song, that offset once took a short song's clock (8 s, four clicks) to its end at the song's middle, and
// the views stood still there until the next report.
TEST_F(RunDriverTest, TheSongTimeMovesOnInEveryFrameThroughAShortSongsMiddle)
{
    createDrivenRun(PlayAlongMode::performance);
    advance(2000 + 500); // the count-in, then half a second of the song
    ASSERT_EQ(playback->playbackType(), PlaybackType::playing);
    double before = driver->currentFrame().songTime;
    while (position < 7.5)
    {
        advance(frameMs);
        const double now = driver->currentFrame().songTime;
        ASSERT_GT(now, before) << "at " << position << " s of the engine";
        ASSERT_NEAR(now, position, 0.025) << "at " << position << " s of the engine";
        before = now;
    }
}

// A finger-drumming key is judged at the moment the key was pressed, not when its event was handled: an event
// that waited behind a long frame, or came between two seldom frames, lands where the user played it.
TEST_F(RunDriverTest, AKeyIsJudgedAtTheMomentItWasPressed)
{
    using namespace std::chrono;
    createDrivenRun(PlayAlongMode::performance);
    advance(2000 + 1200); // the count-in, then 1.2 s of the song
    ASSERT_EQ(playback->playbackType(), PlaybackType::playing);
    const struct
    {
        milliseconds ago;
        double earlierSeconds;
    } cases[] = {
        { milliseconds(0), 0 },
        { milliseconds(130), 0.13 }, // the event waited behind a frame
        { milliseconds(5000), 0.5 }, // a stalled loop: no further back than half a second
    };
    for (const auto& c : cases)
    {
        const double clock = driver->songTime();
        notes.playKeyManually(38, steady_clock::now() - c.ago);
        settle();
        ASSERT_FALSE(run->noteHits().empty());
        EXPECT_NEAR(run->noteHits().back().timestamp, clock - run->latencySeconds() - c.earlierSeconds, 0.02) << c.ago.count();
    }
    // A hit that carries no moment is judged at the clock's value, as before.
    hit(38);
    EXPECT_DOUBLE_EQ(run->noteHits().back().timestamp, driver->songTime() - run->latencySeconds());
}

struct CountInCase
{
    const char* name;
    PlayAlongMode mode;
    int numerator;
    int denominator;
    double bpm;
    int playedBeforePauseMs; // 0: the count-in of the run's start
    double place;            // where the song starts after the count-in
    double leadIn;           // the count-in's length in song seconds
};

class CountInSongTimeTest : public RunDriverTest, public ::testing::WithParamInterface<CountInCase>
{};

// The highway and the notation follow the song time: through a count-in it runs from the clicks' length before
// the place up to the place, a frame's worth forwards in every frame. Counted in seconds where the clicks are
// beats, it once leapt a second ahead at a click and fell back at the next.
TEST_P(CountInSongTimeTest, TheSongTimeCountsInSteadilyToThePlace)
{
    const CountInCase& c = GetParam();
    songBpm = c.bpm;
    createDrivenRun(c.mode, ChapterLevel::basic, c.numerator, c.denominator);
    if (c.playedBeforePauseMs > 0)
    {
        advance(static_cast<int>(c.leadIn * 1000) + c.playedBeforePauseMs);
        ASSERT_EQ(playback->playbackType(), PlaybackType::playing);
        playback->togglePressed(*duration, *run);
        ASSERT_DOUBLE_EQ(duration->currentTime(), c.place);
        advance(4100); // the rewind to the bar's start
        ASSERT_FALSE(driver->currentFrame().rewinding);
        playback->togglePressed(*duration, *run);
    }
    advance(frameMs);
    ASSERT_EQ(playback->playbackType(), PlaybackType::countdown);
    double before = driver->currentFrame().songTime;
    EXPECT_NEAR(before, c.place - c.leadIn, 0.02);
    const double step = frameMs / 1000.0;
    while (playback->playbackType() == PlaybackType::countdown)
    {
        advance(frameMs);
        const double now = driver->currentFrame().songTime;
        ASSERT_GT(now, before) << "at " << now;
        ASSERT_NEAR(now - before, step, 0.002) << "at " << now;
        before = now;
    }
    EXPECT_NEAR(before, c.place, 0.02);
}

INSTANTIATE_TEST_SUITE_P(CountIns, CountInSongTimeTest,
    ::testing::Values(CountInCase { "FourFourFromTheStart", PlayAlongMode::performance, 4, 4, 120, 0, 0, 2.0 },
        CountInCase { "SixEightFromTheStart", PlayAlongMode::performance, 6, 8, 120, 0, 0, 1.5 },
        // 4.8 s of clicks before an 8 s song: more than the clock's offset half stands for.
        CountInCase { "LongerThanHalfTheSong", PlayAlongMode::performance, 4, 4, 50, 0, 0, 4.8 },
        CountInCase { "AfterAPauseInTheSecondBar", PlayAlongMode::practice, 4, 4, 120, 2600, 2.0, 2.0 }),
    [](const ::testing::TestParamInfo<CountInCase>& info) { return std::string(info.param.name); });
