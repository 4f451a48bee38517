/*
 * Drives the song player with MP3s encoded in memory, a hand-cranked audio device and a hand-fired
 * clock, so that song time moves only as far as a test renders. A typical test loads tracks,
 * attaches their callbacks and plays, renders some seconds, then asks for a position report. Two
 * things are compared: the reports the listener collected, and the peak level of the rendered left
 * channel, which tells the second of the song being heard. Loading and preloading finish in the
 * background, so the tests pump the main loop until the player says it is done.
 */
#include "ManualAudioDevice.h"
#include "ManualTiming.h"
#include "Mp3Encoder.h"
#include "Music/MusicHandler.h"
#include "NativeTestSupport.h"
#include "RecordingNoteSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <mutex>

using namespace tambrix::test;

namespace {

// One position report, with the fields in the order of the musicTimeUpdated arguments so that it
// can be brace-initialised from them.
struct Report
{
    double position, total, sectionStart, sectionDuration;
};

// Keeps the song player's reports, from whichever thread they come.
class RecordingMusicListener : public MusicHandler::Listener
{
public:
    void musicTimeUpdated(double position, double total, double sectionStart, double sectionDuration) override
    {
        // Reports can come from the music thread while the test thread reads, so both sides take
        // the mutex.
        const std::scoped_lock lock(mutex);
        reports.push_back({ position, total, sectionStart, sectionDuration });
    }
    void processMidiMessage(const juce::MidiMessage& message) override
    {
        const std::scoped_lock lock(mutex);
        guideNotes.push_back(message.getNoteNumber());
    }

    size_t reportCount()
    {
        const std::scoped_lock lock(mutex);
        return reports.size();
    }
    // Needs at least one report, since back() on an empty vector is undefined. The copy is made
    // under the lock and stays valid if another report makes the vector grow.
    Report last()
    {
        const std::scoped_lock lock(mutex);
        return reports.back();
    }

    std::mutex mutex;
    std::vector<Report> reports;
    std::vector<int> guideNotes;
};

// The song player on the manual audio device: the test renders blocks through JUCE's device manager.
class MusicHandlerTest : public ::testing::Test
{
protected:
    MusicHandlerTest()
    {
        handler.addListener(&listener);
        handler.addMetronomeListener(&clicks);
    }

    ~MusicHandlerTest() override
    {
        // Runs before the members are destroyed, so the device and the player both still exist
        // while the callbacks are taken off.
        detach();
    }

    // Hands both tracks to the player and pumps the main loop until loading ends. An empty vector
    // stands for a missing track and is passed with length 0.
    void load(std::vector<std::uint8_t> vocal, std::vector<std::uint8_t> instrumental)
    {
        buffers.push_back(std::move(vocal));
        // The reference survives the next push_back because a deque does not move its elements
        // when it grows at the end. The buffers then live as long as the fixture, well past the
        // loading.
        auto& v = buffers.back();
        buffers.push_back(std::move(instrumental));
        auto& i = buffers.back();
        const size_t reportsBefore = listener.reportCount();
        handler.loadMusicFiles(HandedOverBuffer(v.data(), static_cast<int>(v.size())),
            HandedOverBuffer(i.data(), static_cast<int>(i.size())));
        ASSERT_TRUE(runMainLoopUntil([&] { return !handler.isLoading(); }));
        (void)reportsBefore;
    }

    // As the engine facade does on play: the song's callbacks join the device.
    void play()
    {
        // The list depends on what was loaded: one callback for an instrumental track alone, two
        // with vocals, none without a track. So load() has to come first.
        for (auto* callback : handler.getAudioCallbacks())
            audio.manager.addAudioCallback(callback);
        handler.playSong();
    }

    void detach()
    {
        for (auto* callback : handler.getAudioCallbacks())
            audio.manager.removeAudioCallback(callback);
    }

    // Blocks that meet a preload after a seek stay silent; the test's blocks come faster than real ones.
    void waitForPreload()
    {
        ASSERT_TRUE(runMainLoopUntil([&] { return !handler.isPreloading(); }));
    }

    // Renders the given seconds of output and returns the left channel.
    std::vector<float> render(double seconds)
    {
        // Dropping earlier output makes index 0 of the result the start of this call, which is
        // what the times given to peak() count from.
        audio.device->clearRendered();
        // Rounded up to whole blocks, so the output covers at least the time asked for and may run
        // a little over.
        audio.device->renderBlocks(static_cast<int>(std::ceil(seconds * manualRate / manualBlockSize)));
        return audio.device->rendered()[0];
    }

    // Highest absolute sample in a window given in seconds of rendered output, not of song time. A
    // window of 0.2 s holds 88 periods of the 440 Hz tone, so the peak comes close to the tone's
    // level. The end is clamped to the output, and a window wholly beyond it gives 0.
    static float peak(const std::vector<float>& samples, double fromSecond, double toSecond)
    {
        float level = 0.0f;
        const auto from = static_cast<size_t>(fromSecond * manualRate);
        const auto to = std::min(samples.size(), static_cast<size_t>(toSecond * manualRate));
        for (size_t i = from; i < to; ++i)
            level = std::max(level, std::abs(samples[i]));
        return level;
    }

    // Declared ahead of the player, whose initialiser takes the clock from it; members are built
    // in declaration order.
    ManualTiming timing;
    MusicHandler handler { timing.clock() };
    RecordingMusicListener listener;
    RecordingNoteSink clicks;
    ManualAudioSetup audio;
    std::deque<std::vector<std::uint8_t>> buffers;
};

} // namespace

TEST_F(MusicHandlerTest, AHandOverWithoutVocalsGivesAnInstrumentalTrackThatIsReportedAtZero)
{
    ASSERT_NE(audio.device, nullptr);
    load({}, Mp3Encoder::steppedTone(3.0));
    EXPECT_TRUE(handler.hasInstrumentalTrack());
    EXPECT_FALSE(handler.hasVocalTrack());
    EXPECT_EQ(handler.getAudioCallbacks().size(), 1u);
    ASSERT_EQ(listener.reportCount(), 1u); // from the music thread, right after loading
    const auto report = listener.last();
    EXPECT_DOUBLE_EQ(report.position, 0.0);
    // The tolerance leaves room for whole MP3 frames: one holds 1152 samples, about 0.026 s at
    // 44.1 kHz.
    EXPECT_NEAR(report.total, 3.0, 0.1);
    EXPECT_DOUBLE_EQ(report.sectionDuration, 0.0);
}

TEST_F(MusicHandlerTest, PlayingAdvancesTheReportedPositionWithTheRenderedAudio)
{
    load(Mp3Encoder::steppedTone(3.0), Mp3Encoder::steppedTone(3.0));
    EXPECT_EQ(handler.getAudioCallbacks().size(), 2u);
    play();
    EXPECT_TRUE(handler.isReportingPosition());
    const auto out = render(1.5);
    // The report is requested here, so it reflects exactly the blocks rendered so far.
    handler.sendSongPosition();
    EXPECT_NEAR(listener.last().position, 1.5, 0.02);
    // Both tracks sound: the first second of each at its level, summed.
    EXPECT_NEAR(peak(out, 0.3, 0.9), 2 * Mp3Encoder::steppedToneLevel(0), 0.02);
    // Level 0.1 for second 1, doubled to 0.2. The windows keep clear of the step at 1.0 s, where
    // the two levels meet.
    EXPECT_NEAR(peak(out, 1.2, 1.4), 2 * Mp3Encoder::steppedToneLevel(1), 0.02);
}

TEST_F(MusicHandlerTest, SeekingPlaysFromTheNewPositionAndReportsIt)
{
    load({}, Mp3Encoder::steppedTone(4.0));
    play();
    render(0.2);
    handler.setSongPosition(2.5);
    EXPECT_NEAR(listener.last().position, 2.5, 1e-9);
    waitForPreload();
    const auto out = render(0.3);
    // The window lies at 2.6 to 2.8 s of the song, inside second 2, whose level is 3 / 20 = 0.15.
    EXPECT_NEAR(peak(out, 0.1, 0.3), Mp3Encoder::steppedToneLevel(2), 0.02);
}

// A negative position is a lead-in: silence is rendered until song time reaches zero. From -0.5 s
// to the click at 0.055 s is 0.555 s, hence a timer period of 555 ms.
TEST_F(MusicHandlerTest, ASeekBeforeTheStartKeepsTrackAndMetronomeOnTheSamePosition)
{
    load({}, Mp3Encoder::steppedTone(2.0));
    play();
    handler.setSongPosition(-0.5);
    EXPECT_DOUBLE_EQ(listener.last().position, -0.5);
    EXPECT_DOUBLE_EQ(handler.getMetronome().position(), -0.5);
    EXPECT_EQ(timing.metronomeTimer()->period(), 555); // the first click, 0.055 s into the song
    const auto out = render(0.7);
    EXPECT_EQ(peak(out, 0.0, 0.45), 0.0f); // the half second before the song is silent
    // Output time 0.55 s is song time 0.05 s, so the first second is heard at level 0.05.
    EXPECT_NEAR(peak(out, 0.55, 0.7), Mp3Encoder::steppedToneLevel(0), 0.02);
    EXPECT_NEAR(handler.getMetronome().position(), 0.7 - 0.5, 0.02);
}

TEST_F(MusicHandlerTest, ALoopedSectionRepeatsAndIsReportedWithItsBounds)
{
    load({}, Mp3Encoder::steppedTone(4.0));
    play();
    handler.setSongSection(1.0, 1.0);
    auto report = listener.last();
    EXPECT_DOUBLE_EQ(report.position, 1.0);
    EXPECT_DOUBLE_EQ(report.sectionStart, 1.0);
    EXPECT_DOUBLE_EQ(report.sectionDuration, 1.0);

    waitForPreload();
    const auto out = render(2.5); // 1.0 → 2.0, wrap, 1.0 → 2.0, wrap, 1.0 → 1.5
    // Each window falls on 1.3 to 1.5 s of the song, in the first, second and third pass. Without
    // the wrap, the window at 1.3 would play song time 2.3 and show 0.15 instead of 0.1.
    for (double t : { 0.3, 1.3, 2.3 })
        EXPECT_NEAR(peak(out, t, t + 0.2), Mp3Encoder::steppedToneLevel(1), 0.02) << t;
    handler.sendSongPosition();
    EXPECT_NEAR(listener.last().position, 1.5, 0.02);

    // A duration of zero removes the loop, and the reports then carry zero bounds.
    handler.setSongSection(0.0, 0.0);
    report = listener.last();
    EXPECT_DOUBLE_EQ(report.sectionStart, 0.0);
    EXPECT_DOUBLE_EQ(report.sectionDuration, 0.0);
}

TEST_F(MusicHandlerTest, TheEndOfTheInstrumentalTrackIsReportedOnceAndEndsTheReports)
{
    load({}, Mp3Encoder::steppedTone(1.0));
    play();
    // Half a second more than the song holds, so the end is passed within this call.
    render(1.5);
    handler.sendSongPosition();
    const auto report = listener.last();
    EXPECT_DOUBLE_EQ(report.position, report.total); // clamped to the total
    EXPECT_FALSE(handler.isReportingPosition());
    const auto out = render(0.2);
    EXPECT_EQ(peak(out, 0.0, 0.2), 0.0f); // silence past the end
}

TEST_F(MusicHandlerTest, ASeekBeyondTheEndReportsTheTotalAndRendersSilence)
{
    load({}, Mp3Encoder::steppedTone(1.0));
    play();
    handler.setSongPosition(60.0);
    // The seek itself makes this report; nothing has been rendered yet.
    const auto report = listener.last();
    EXPECT_DOUBLE_EQ(report.position, report.total);
    EXPECT_FALSE(handler.isReportingPosition());
    EXPECT_EQ(peak(render(0.2), 0.0, 0.2), 0.0f);
}

TEST_F(MusicHandlerTest, ATutorialTrackLoopsTheWholeSong)
{
    // Set before loading and playing, so the track is already a looping one when the first block
    // is rendered.
    handler.setTutorial(true);
    load({}, Mp3Encoder::steppedTone(1.0));
    play();
    const auto out = render(2.5);
    // Without the loop this window would lie past the end of the one-second song and be silent.
    EXPECT_NEAR(peak(out, 1.4, 1.8), Mp3Encoder::steppedToneLevel(0), 0.02); // the first second again
    handler.sendSongPosition();
    EXPECT_LT(listener.last().position, 1.0);
}

TEST_F(MusicHandlerTest, BadBuffersGiveNoTrackAndNoReport)
{
    std::vector<std::uint8_t> noise(20000);
    // A fixed arithmetic pattern gives the same bytes in each run; index 1, for instance, gives
    // 7919 >> 3 = 989, cut to 221.
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<std::uint8_t>((i * 7919u) >> 3);
    const std::vector<std::vector<std::uint8_t>> cases { {}, { 1, 2, 3 }, noise };
    for (const auto& instrumental : cases)
    {
        load({}, instrumental);
        EXPECT_FALSE(handler.hasInstrumentalTrack());
        EXPECT_TRUE(handler.getAudioCallbacks().empty());
    }
    // A null buffer with a length and a negative length are refused before anything is read.
    const std::uint8_t byte = 0xFF;
    handler.loadMusicFiles(HandedOverBuffer(&byte, -5), HandedOverBuffer(nullptr, 1000));
    ASSERT_TRUE(runMainLoopUntil([&] { return !handler.isLoading(); }));
    EXPECT_FALSE(handler.hasInstrumentalTrack());

    // Playing and seeking without a track must leave no trace: no report is sent and no clicks are
    // laid out.
    handler.playSong();
    handler.setSongPosition(3.0);
    EXPECT_EQ(listener.reportCount(), 0u);
    EXPECT_TRUE(handler.getMetronome().clicks().empty());
}

TEST_F(MusicHandlerTest, ATruncatedMp3PlaysWhatItHoldsAndThenSilence)
{
    auto bytes = Mp3Encoder::steppedTone(3.0);
    // At a constant bit rate, a third of the bytes is about one second of audio, while the Info
    // header at the start still counts the frames of all three. The first window lies inside what
    // is left, the second well after it.
    bytes.resize(bytes.size() / 3);
    load({}, bytes);
    ASSERT_TRUE(handler.hasInstrumentalTrack());
    play();
    const auto out = render(3.5);
    EXPECT_NEAR(peak(out, 0.2, 0.6), Mp3Encoder::steppedToneLevel(0), 0.02);
    EXPECT_EQ(peak(out, 2.0, 3.5), 0.0f);
}

TEST_F(MusicHandlerTest, CorruptedFramesInAnMp3NeverStopThePlayer)
{
    auto bytes = Mp3Encoder::steppedTone(3.0);
    // A 128 kbit/s frame at 44.1 kHz takes about 418 bytes, so starting at 600 spares the Info
    // frame, and a stride of 97 hits each later full frame several times. XOR with a non-zero
    // value changes every byte it touches.
    for (size_t i = 600; i < bytes.size(); i += 97)
        bytes[i] = static_cast<std::uint8_t>(bytes[i] ^ 0x5A);
    load({}, bytes);
    ASSERT_TRUE(handler.hasInstrumentalTrack());
    play();
    render(1.0);
    handler.setSongPosition(2.0);
    waitForPreload();
    render(1.5);
    handler.sendSongPosition();
    const auto report = listener.last();
    // 2.0 s plus 1.5 s rendered runs past the three-second song, so damaged frames must not keep
    // the position from reaching the total.
    EXPECT_DOUBLE_EQ(report.position, report.total);
}

TEST_F(MusicHandlerTest, PlaybackSpeedChangesHowFastThePositionMoves)
{
    load({}, Mp3Encoder::steppedTone(4.0));
    handler.setPlaybackSpeed(0.5);
    play();
    render(2.0);
    handler.sendSongPosition();
    // Two seconds of output at half speed cover one second of the song.
    EXPECT_NEAR(listener.last().position, 1.0, 0.02);
    EXPECT_DOUBLE_EQ(handler.getMetronome().speed(), 0.5);
}

TEST_F(MusicHandlerTest, MetronomeFollowsTheInstrumentalTrackAndClicksOnTheMetronomeChannel)
{
    handler.setTempos({ { 0.0, 120.0 } });
    handler.setTimeSignatures({ { 0.0, 4, 4 } });
    load({}, Mp3Encoder::steppedTone(2.0));
    play();
    const auto clickList = handler.getMetronome().clicks();
    // A click every half second from 0.055 s over the track's length (the decoder's frames, a little over 2 s).
    const double total = listener.last().total;
    // At 120 beats per minute a beat lasts 0.5 s. With a total of 2.04 s, for example, the count
    // is ceil(4.08) = 5.
    EXPECT_EQ(clickList.size(), static_cast<size_t>(std::ceil(total / 0.5)));
    render(0.06);
    EXPECT_NEAR(handler.getMetronome().position(), 6 * manualBlockSize / manualRate + 3 / manualRate, 1e-3);
    // The timer runs only when fired by hand. The 0.06 s rendered above has passed the click at
    // 0.055 s, so this one firing must sound it, as the accent that opens the 4/4 bar.
    ASSERT_TRUE(timing.metronomeTimer()->fire());
    const auto heard = clicks.taken();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].channel, NoteSink::metronomeChannel);
    EXPECT_EQ(heard[0].note, Metronome::accentNote);
}

TEST_F(MusicHandlerTest, AForwardSeekWhilePlayingReschedulesTheMetronomeFromTheNewPosition)
{
    load({}, Mp3Encoder::steppedTone(4.0));
    play();
    EXPECT_EQ(timing.metronomeTimer()->period(), 55);
    handler.setSongPosition(3.0);
    EXPECT_EQ(timing.metronomeTimer()->period(), 55); // to the click of 3.055, not the old one
    // Both periods are 55, so it is the position that shows the metronome moved with the seek.
    EXPECT_DOUBLE_EQ(handler.getMetronome().position(), 3.0);
}

TEST_F(MusicHandlerTest, GuideNotesFollowThePositionReports)
{
    load({}, Mp3Encoder::steppedTone(2.0));
    juce::MidiMessageSequence sequence;
    sequence.addEvent(juce::MidiMessage::noteOn(10, 38, static_cast<juce::uint8>(100)), 0.1);
    handler.setSequence(std::make_unique<juce::MidiMessageSequence>(sequence));
    ASSERT_TRUE(handler.hasGuidePlayer());
    play();
    render(0.2);
    handler.sendSongPosition(); // re-synchronises the guide-note player, which passes 0.15 s
    // The rendering alone sends no guide note to the test; the note at 0.1 s is expected once the
    // report has moved the guide player past it.
    EXPECT_EQ(listener.guideNotes, std::vector<int> { 38 });
}

TEST_F(MusicHandlerTest, PauseKeepsThePositionAndStopDropsTheSong)
{
    load({}, Mp3Encoder::steppedTone(2.0));
    handler.setSequence(std::make_unique<juce::MidiMessageSequence>());
    play();
    render(0.5);
    handler.pauseSong();
    EXPECT_FALSE(handler.isReportingPosition());
    EXPECT_FALSE(timing.metronomeTimer()->isRunning());
    // Taken before the next render, so an exact match afterwards proves that blocks rendered
    // during a pause do not move the song.
    const double paused = handler.getMetronome().position();
    EXPECT_EQ(peak(render(0.2), 0.0, 0.2), 0.0f);
    handler.sendSongPosition();
    EXPECT_DOUBLE_EQ(listener.last().position, paused);

    handler.stopSong();
    EXPECT_FALSE(handler.hasInstrumentalTrack());
    EXPECT_FALSE(handler.hasGuidePlayer());
    EXPECT_TRUE(handler.getMetronome().clicks().empty());
    render(0.1); // the slots stay attached and render silence
    detach();
}

TEST_F(MusicHandlerTest, ANewHandOverWhileTheCallbacksAreAttachedReplacesTheTracksSafely)
{
    load({}, Mp3Encoder::steppedTone(2.0));
    play();
    render(0.5);
    load({}, Mp3Encoder::steppedTone(3.0));
    // Called directly instead of through play(), because the callbacks are still on the device
    // from the first song.
    handler.playSong();
    const auto out = render(0.4);
    EXPECT_NEAR(peak(out, 0.1, 0.4), Mp3Encoder::steppedToneLevel(0), 0.02);
    // Second 0 has the same level in both songs, so the total is what tells the new track from the
    // old.
    EXPECT_NEAR(listener.last().total, 3.0, 0.1);
}

TEST_F(MusicHandlerTest, VolumeKindsReachTheirTrackOnly)
{
    load(Mp3Encoder::steppedTone(1.0), Mp3Encoder::steppedTone(1.0));
    handler.setVolume(MusicHandler::instrumentalVolume, 0.25);
    handler.setVolume(MusicHandler::vocalVolume, 0.5);
    // A kind that belongs to neither track must leave both gains as set above.
    handler.setVolume(2, 0.0);
    EXPECT_DOUBLE_EQ(handler.getTrackGain(MusicHandler::instrumentalVolume), 0.25);
    EXPECT_DOUBLE_EQ(handler.getTrackGain(MusicHandler::vocalVolume), 0.5);
}

TEST_F(MusicHandlerTest, FadeOutRampsBothTracksDownInTwentyStepsPerUnitThenStops)
{
    load(Mp3Encoder::steppedTone(1.0), Mp3Encoder::steppedTone(1.0));
    play();
    handler.stopSongWithFadeOut(2);
    // Round brackets matter: this is forty entries of 20, two units of twenty steps, while braces
    // would give the two entries 40 and 20.
    EXPECT_EQ(timing.sleeps, std::vector<int>(40, 20));
    EXPECT_FALSE(handler.hasInstrumentalTrack());

    timing.sleeps.clear();
    load(Mp3Encoder::steppedTone(1.0), Mp3Encoder::steppedTone(1.0));
    // The cross-fade starts with the instrumental track silent and must bring it to full gain
    // while the vocals end at full gain too.
    handler.setVolume(MusicHandler::instrumentalVolume, 0.0);
    handler.startTutorialCrossFade();
    EXPECT_EQ(timing.sleeps, std::vector<int>(20, 20));
    EXPECT_DOUBLE_EQ(handler.getTrackGain(MusicHandler::instrumentalVolume), 1.0);
    EXPECT_DOUBLE_EQ(handler.getTrackGain(MusicHandler::vocalVolume), 1.0);

    timing.sleeps.clear();
    handler.stopSongWithFadeOut(0); // taken as 1
    EXPECT_EQ(timing.sleeps.size(), 20u);
}

TEST_F(MusicHandlerTest, OnAFortyEightKilohertzDeviceTheSongStillKeepsItsTime)
{
    detach();
    ManualAudioSetup device48 { 48000.0, manualBlockSize };
    // The player learns the device rate before the track is loaded. If 44.1 kHz frames were used
    // up one for one at 48 kHz, a second of output would move the song by 1.088 s, outside the
    // tolerance.
    handler.handleSampleRateUpdate(48000.0);
    load({}, Mp3Encoder::steppedTone(3.0));
    for (auto* callback : handler.getAudioCallbacks())
        device48.manager.addAudioCallback(callback);
    handler.playSong();
    device48.device->renderBlocks(static_cast<int>(48000.0 / manualBlockSize)); // one second of output
    handler.sendSongPosition();
    EXPECT_NEAR(listener.last().position, 1.0, 0.02);
    // The fixture's destructor detaches from its own device only, so these callbacks must leave
    // the local one before it goes out of scope.
    for (auto* callback : handler.getAudioCallbacks())
        device48.manager.removeAudioCallback(callback);
}
