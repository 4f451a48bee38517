// The song engine end to end: a MIDI file made in code goes through the MIDI-file loader into the song
// player (as the engine facade wires them), an MP3 made in code plays through the manual audio device,
// and a manual clock drives the guide-note and metronome timers in step with the rendered blocks.
#include "ManualAudioDevice.h"
#include "ManualTiming.h"
#include "MidiFileBuilder.h"
#include "Mp3Encoder.h"
#include "Music/MidiHandler.h"
#include "Music/MusicHandler.h"
#include "NativeTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <mutex>

using namespace tambrix::test;

namespace {

struct Heard
{
    double songTime; // the instrumental track's position when the note started
    int channel;
    int note;
};

// Stands in for the engine facade: wires the loader to the song player and plays what the song player
// and the metronome send into one note sink.
class FacadeStandIn : public MidiHandler::Listener, public MusicHandler::Listener, public NoteSink
{
public:
    explicit FacadeStandIn(MusicHandler& player) : handler(player) {}

    void startSendingMidi() override {}
    void sentAllMidi() override { ++midiFilesDone; }
    void addMidiData(int, double, double, int, int) override {}
    void addTimeSignatures(std::vector<MidiHandler::TempoEvent> tempos, std::vector<MidiHandler::TimeSignatureEvent> metres) override
    {
        handler.setTimeSignatures(std::move(metres));
        handler.setTempos(std::move(tempos));
    }
    void sequenceLoaded(std::unique_ptr<juce::MidiMessageSequence> sequence) override { handler.setSequence(std::move(sequence)); }

    void musicTimeUpdated(double, double, double, double) override {}
    void processMidiMessage(const juce::MidiMessage& message) override { NoteSink::playGuideNote(*this, message); }

    void noteOn(int channel, int note, float) override
    {
        const double position = handler.getMetronome().position(); // before this sink's own lock
        const std::scoped_lock lock(mutex);
        heard.push_back({ position, channel, note });
    }

    std::vector<Heard> taken(int channel)
    {
        const std::scoped_lock lock(mutex);
        std::vector<Heard> result;
        for (const auto& h : heard)
            if (h.channel == channel)
                result.push_back(h);
        return result;
    }

    std::atomic<int> midiFilesDone { 0 };

private:
    MusicHandler& handler;
    std::mutex mutex;
    std::vector<Heard> heard;
};

class SongEngineTest : public ::testing::Test
{
protected:
    SongEngineTest()
    {
        loader.addListener(&facade);
        handler.addListener(&facade);
        handler.addMetronomeListener(&facade);
    }

    ~SongEngineTest() override
    {
        for (auto* callback : handler.getAudioCallbacks())
            audio.manager.removeAudioCallback(callback);
    }

    void loadSong(std::vector<std::uint8_t> midi, double seconds)
    {
        midiBytes = std::move(midi);
        mp3Bytes = Mp3Encoder::steppedTone(seconds);
        loader.loadMidiFile(HandedOverBuffer(midiBytes.data(), static_cast<int>(midiBytes.size())));
        handler.loadMusicFiles({}, HandedOverBuffer(mp3Bytes.data(), static_cast<int>(mp3Bytes.size())));
        ASSERT_TRUE(runMainLoopUntil([&] { return facade.midiFilesDone.load() == 1 && !handler.isLoading(); }));
        ASSERT_TRUE(handler.hasGuidePlayer());
    }

    void play()
    {
        for (auto* callback : handler.getAudioCallbacks())
            audio.manager.addAudioCallback(callback);
        handler.playSong();
    }

    // Lets wall-clock time pass in steps of 1 ms: blocks render at the device's pace, the 200 ms
    // position report runs, and the timers tick when due.
    void runFor(double wallSeconds)
    {
        const double blockMs = 1000.0 * manualBlockSize / manualRate;
        const double end = timing.now + wallSeconds * 1000.0;
        while (timing.now < end)
        {
            timing.now += 1.0;
            if (timing.now >= nextBlockMs)
            {
                audio.device->renderBlocks(1);
                nextBlockMs += blockMs;
            }
            if (timing.now >= nextReportMs)
            {
                handler.sendSongPosition();
                nextReportMs += MusicHandler::positionReportMs;
            }
            if (auto* guide = timing.latestGuideTimer())
                guide->fireIfDue();
            if (auto* metronome = timing.metronomeTimer())
                metronome->fireIfDue();
        }
    }

    static void expectAt(const std::vector<Heard>& heard, const std::vector<std::pair<double, int>>& expected,
        double tolerance)
    {
        ASSERT_EQ(heard.size(), expected.size());
        for (size_t i = 0; i < heard.size(); ++i)
        {
            EXPECT_NEAR(heard[i].songTime, expected[i].first, tolerance) << i;
            EXPECT_EQ(heard[i].note, expected[i].second) << i;
        }
    }

    ManualTiming timing;
    MidiHandler loader { [](int) {} };
    MusicHandler handler { timing.clock() };
    FacadeStandIn facade { handler };
    ManualAudioSetup audio;
    std::vector<std::uint8_t> midiBytes, mp3Bytes;
    double nextBlockMs = timing.now;
    double nextReportMs = timing.now;
};

constexpr double quarter = MidiFileBuilder::ticksPerQuarter;
// One audio block plus the timers' own granularity.
constexpr double tolerance = 0.016;

} // namespace

TEST_F(SongEngineTest, FourFourSongPlaysItsGuideNotesAndClicksOnTime)
{
    MidiFileBuilder midi;
    midi.tempo(0, 0, 120).timeSignature(0, 0, 4, 4);
    for (int beat = 0; beat < 4; ++beat)
        midi.note(1, 10, beat % 2 == 0 ? 36 : 38, 100, beat * quarter, beat * quarter + quarter / 4);
    loadSong(midi.bytes(), 2.5);
    play();
    runFor(2.1);

    expectAt(facade.taken(NoteSink::guideChannel), { { 0.05, 36 }, { 0.55, 38 }, { 1.05, 36 }, { 1.55, 38 } }, tolerance);
    expectAt(facade.taken(NoteSink::metronomeChannel),
        { { 0.055, 76 }, { 0.555, 75 }, { 1.055, 75 }, { 1.555, 75 }, { 2.055, 76 } }, tolerance);
}

TEST_F(SongEngineTest, SixEightSongClicksOnDottedQuartersWhileTheGuideNotesFollowTheEighths)
{
    MidiFileBuilder midi;
    midi.tempo(0, 0, 100).timeSignature(0, 0, 6, 8);
    for (int eighth = 0; eighth < 6; ++eighth) // eighths of 0.3 s at 100 BPM
        midi.note(1, 10, 42, 90, eighth * quarter / 2, eighth * quarter / 2 + quarter / 8);
    loadSong(midi.bytes(), 2.5);
    play();
    runFor(1.9);

    std::vector<std::pair<double, int>> hiHats;
    for (int eighth = 0; eighth < 6; ++eighth)
        hiHats.emplace_back(eighth * 0.3 + 0.05, 42);
    expectAt(facade.taken(NoteSink::guideChannel), hiHats, tolerance);
    expectAt(facade.taken(NoteSink::metronomeChannel), { { 0.055, 76 }, { 0.955, 75 }, { 1.855, 76 } }, tolerance);
}

TEST_F(SongEngineTest, AtThreeQuarterSpeedTheNotesKeepTheirSongTimes)
{
    MidiFileBuilder midi;
    midi.tempo(0, 0, 120).timeSignature(0, 0, 4, 4);
    for (int beat = 0; beat < 3; ++beat)
        midi.note(1, 10, 38, 100, beat * quarter, beat * quarter + quarter / 4);
    loadSong(midi.bytes(), 2.5);
    handler.setPlaybackSpeed(0.75);
    play();
    runFor(1.3 / 0.75);

    expectAt(facade.taken(NoteSink::guideChannel), { { 0.05, 38 }, { 0.55, 38 }, { 1.05, 38 } }, tolerance);
    expectAt(facade.taken(NoteSink::metronomeChannel), { { 0.055, 76 }, { 0.555, 75 }, { 1.055, 75 } }, tolerance);
}

TEST_F(SongEngineTest, ALoopedSectionRepeatsItsGuideNotesAndClicks)
{
    MidiFileBuilder midi;
    midi.tempo(0, 0, 120).timeSignature(0, 0, 4, 4);
    for (int beat = 0; beat < 8; ++beat)
        midi.note(1, 10, 36 + beat, 100, beat * quarter, beat * quarter + quarter / 4);
    loadSong(midi.bytes(), 4.5);
    handler.setSongSection(1.0, 1.0); // beats 3 and 4 (notes 38 and 39), clicks at 1.055 and 1.555
    play();
    runFor(2.9); // through the section almost three times

    expectAt(facade.taken(NoteSink::guideChannel),
        { { 1.05, 38 }, { 1.55, 39 }, { 1.05, 38 }, { 1.55, 39 }, { 1.05, 38 }, { 1.55, 39 } }, tolerance);
    expectAt(facade.taken(NoteSink::metronomeChannel),
        { { 1.055, 75 }, { 1.555, 75 }, { 1.055, 75 }, { 1.555, 75 }, { 1.055, 75 }, { 1.555, 75 } }, tolerance);
}
