// The song engine behind the real exports: the MIDI file's notes, metre and tempos reach the application,
// the song's position is reported, and while the song plays its guide notes and metronome clicks sound
// through the synthesiser (the recording holds the synthesiser's output only, not the song's tracks).
#include "Interop/TambrixExports.h"
#include "MidiFileBuilder.h"
#include "Mp3Encoder.h"
#include "WiredEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tambrix::test {
namespace {

constexpr int quarter = MidiFileBuilder::ticksPerQuarter;

std::vector<uint8_t> twoNoteSong()
{
    return MidiFileBuilder()
        .tempo(0, 0, 120.0)
        .timeSignature(0, 0, 4, 4)
        .note(0, 10, 38, 127, 0, quarter / 2)
        .note(0, 10, 36, 100, quarter, quarter * 1.5)
        .bytes();
}

// Two seconds of silence: whatever the recording holds comes from the synthesiser.
std::vector<uint8_t> silentTrack()
{
    return Mp3Encoder::encode(2 * 44100, 2, 44100, [](int, int) { return 0.0f; });
}

class SongWiringTest : public ::testing::Test
{
protected:
    // Hands a new run's files over, as the application does for every run, and waits until both are in.
    void handOverSong()
    {
        const auto from = engine.mark();
        const auto track = silentTrack();
        sendMusicFiles(nullptr, 0, heapBytes(track), static_cast<int32_t>(track.size()), 0);
        const auto midi = twoNoteSong();
        sendMidiFile(heapBytes(midi), static_cast<int32_t>(midi.size()));
        ASSERT_TRUE(engine.waitFor("sentAllMidi", from));
        ASSERT_TRUE(engine.waitFor("musicTimeUpdated", from));
    }

    WiredEngine& engine = WiredEngine::get();
};

std::vector<std::string> songMessageNames(const std::vector<std::string>& names)
{
    static const std::set<std::string> song { "startSendingMidi", "addMidiData", "startSendingTimeSignatures",
                                              "startSendingTempos", "addedTimeSignature", "addedTempo",
                                              "timeSignaturesSent", "temposSent", "sentAllMidi" };
    std::vector<std::string> found;
    for (const auto& name : names)
        if (song.count(name) != 0)
            found.push_back(name);
    return found;
}

TEST_F(SongWiringTest, TheMidiFilesNotesMetreAndTemposReachTheApplicationInOrder)
{
    const auto from = engine.mark();
    const auto midi = twoNoteSong();
    sendMidiFile(heapBytes(midi), static_cast<int32_t>(midi.size()));
    ASSERT_TRUE(engine.waitFor("sentAllMidi", from));

    auto names = engine.port.names();
    names.erase(names.begin(), names.begin() + static_cast<long>(from));
    EXPECT_THAT(songMessageNames(names),
                ::testing::ElementsAre("startSendingMidi", "addMidiData", "addMidiData", "startSendingTimeSignatures",
                                       "startSendingTempos", "addedTimeSignature", "addedTempo", "timeSignaturesSent",
                                       "temposSent", "sentAllMidi"));

    const auto notes = engine.messagesSince(from, "addMidiData");
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_DOUBLE_EQ(notes[0][2].as<double>(), 0.0);
    EXPECT_NEAR(notes[0][3].as<double>(), 0.25, 1e-6);
    EXPECT_EQ(notes[0][4].as<int32_t>(), 38);
    EXPECT_EQ(notes[0][5].as<int32_t>(), 127);
    EXPECT_NEAR(notes[1][2].as<double>(), 0.5, 1e-6);
    EXPECT_EQ(notes[1][4].as<int32_t>(), 36);

    const auto tempo = engine.messagesSince(from, "addedTempo");
    ASSERT_EQ(tempo.size(), 1u);
    EXPECT_DOUBLE_EQ(tempo[0][2].as<double>(), 120.0);
    const auto metre = engine.messagesSince(from, "addedTimeSignature");
    ASSERT_EQ(metre.size(), 1u);
    EXPECT_EQ(metre[0][2].as<int32_t>(), 4);
    EXPECT_EQ(metre[0][3].as<int32_t>(), 4);
}

TEST_F(SongWiringTest, AHandedOverSongReportsItsLengthAndItsPositionWhilePlaying)
{
    const auto from = engine.mark();
    handOverSong();
    const auto loaded = engine.messagesSince(from, "musicTimeUpdated").front();
    EXPECT_DOUBLE_EQ(loaded[1].as<double>(), 0.0);
    EXPECT_NEAR(loaded[2].as<double>(), 2.0, 0.1);

    const auto playing = engine.mark();
    playSong();
    ASSERT_TRUE(runMainLoopUntil([&] {
        const auto updates = engine.messagesSince(playing, "musicTimeUpdated");
        return !updates.empty() && updates.back()[1].as<double>() > 0.0;
    }));
    stopSong();
}

TEST_F(SongWiringTest, GuideNotesAndClicksSoundThroughTheSynthesiserWithTheirOwnGains)
{
    engine.loadStandardKit();
    setVolume(3, 1.0);
    struct Case
    {
        const char* what;
        double metronomeGain;
        double guideGain;
        bool sounds;
    };
    // The silent run comes first: the next run's first click falls on the same block position as its
    // first click did, and must sound all the same.
    for (const auto& c : { Case { "both silent", 0.0, 0.0, false }, Case { "metronome only", 1.0, 0.0, true },
                           Case { "guide notes only", 0.0, 1.0, true } })
    {
        SCOPED_TRACE(c.what);
        handOverSong();
        ASSERT_TRUE(engine.waitForSilence());
        setVolume(2, c.metronomeGain);
        setVolume(4, c.guideGain);
        const float peak = engine.recordPeak([] { playSong(); }, 400);
        stopSong();
        if (c.sounds)
            EXPECT_GT(peak, 0.01f);
        else
            EXPECT_EQ(peak, 0.0f);
    }
    setVolume(2, 0.0);
    setVolume(4, 0.0);
}

} // namespace
} // namespace tambrix::test
