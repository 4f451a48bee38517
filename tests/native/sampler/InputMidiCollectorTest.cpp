// The MIDI input's messages placed in the audio blocks, on a clock the test drives.
#include "Synth/InputMidiCollector.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <vector>

namespace {

constexpr double rate = 44100.0;

class InputMidiCollectorTest : public ::testing::Test
{
protected:
    double seconds(double samples) const { return samples / rate; }

    void arrive(int note, double stamp) { collector.add(juce::MidiMessage::noteOn(10, note, juce::uint8(100)).withTimeStamp(stamp)); }
    void arrive(int note) { arrive(note, now); }

    // the notes of the next block of `samples`, asked for `after` seconds from now, with where they start
    std::vector<std::pair<int, int>> block(int samples, double after)
    {
        now = now + after;
        juce::MidiBuffer midi;
        collector.removeNextBlockOfMessages(midi, samples);
        std::vector<std::pair<int, int>> notes;
        for (const auto meta : midi)
            notes.emplace_back(meta.getMessage().getNoteNumber(), meta.samplePosition);
        return notes;
    }

    std::atomic<double> now{500.0};
    InputMidiCollector collector{rate, [this] { return now.load(); }};
};

using Notes = std::vector<std::pair<int, int>>;

} // namespace

TEST_F(InputMidiCollectorTest, ABlockOnTimePlacesTheNotesByTheirArrival)
{
    block(64, seconds(64));
    arrive(38);
    now = now + seconds(16.5);
    arrive(42);
    EXPECT_EQ(block(64, seconds(47.5)), (Notes{{38, 0}, {42, 16}}));
    EXPECT_EQ(block(64, seconds(64)), Notes{}) << "a note plays once";
}

TEST_F(InputMidiCollectorTest, ALateBlockKeepsEveryNoteAndTheSpacingOfTheRecentOnes)
{
    struct Case
    {
        const char* what;
        int blocksLate;
        Notes expected;
    };
    // the first note came at the start of the wait, the second 6 samples before the block: the wait is laid
    // onto the block (at most 32 blocks of it), and what came before that starts the block
    for (const Case& c : {Case{"4 blocks", 4, {{38, 0}, {42, 14}}}, Case{"32 blocks", 32, {{38, 0}, {42, 15}}},
                          Case{"100 blocks", 100, {{38, 0}, {42, 15}}}}) {
        SCOPED_TRACE(c.what);
        block(16, seconds(16));
        arrive(38);
        now = now + seconds(16 * c.blocksLate - 6);
        arrive(42);
        EXPECT_EQ(block(16, seconds(6)), c.expected);
    }
}

TEST_F(InputMidiCollectorTest, NotesThatCameWhileTheDeviceRestartedStartItsFirstBlock)
{
    block(16, seconds(16));
    arrive(38);
    now = now + 0.4;
    collector.restart();
    EXPECT_EQ(block(16, seconds(16)), (Notes{{38, 0}}));
}

TEST_F(InputMidiCollectorTest, ANoteMoreThanASecondLateIsDropped)
{
    block(16, seconds(16));
    arrive(38);
    EXPECT_EQ(block(16, InputMidiCollector::maximumLatenessSeconds + 0.01), Notes{});
    // with no block at all the queue keeps only what is recent enough
    arrive(40);
    now = now + InputMidiCollector::maximumLatenessSeconds + 0.01;
    arrive(42);
    EXPECT_EQ(block(16, seconds(16)), (Notes{{42, 15}}));
}

TEST_F(InputMidiCollectorTest, AStampOffTheClockIsReplacedByTheArrival)
{
    struct Case
    {
        const char* what;
        double stamp;
        double kept;
    };
    for (const Case& c : {Case{"unstamped", 0.0, 500.0}, Case{"a device's own clock", 12.5, 500.0},
                          Case{"an hour ahead", 4100.0, 500.0}, Case{"a day ago", 500.0 - 86400.0, 500.0},
                          Case{"not a number", std::nan(""), 500.0}, Case{"on the clock", 499.996, 499.996}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(collector.onClock(juce::MidiMessage::noteOn(10, 38, juce::uint8(100)).withTimeStamp(c.stamp)).getTimeStamp(),
                  c.kept);
    }
}

TEST_F(InputMidiCollectorTest, NotesKeepTheirOrderWhenTheyShareASample)
{
    block(16, seconds(16));
    for (const int note : {38, 42, 46, 36})
        arrive(note, now - 0.5);
    EXPECT_EQ(block(16, seconds(16)), (Notes{{38, 0}, {42, 0}, {46, 0}, {36, 0}}));
}
