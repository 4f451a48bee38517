/*
 * Tests the guide-note player on a manual clock and timer. Notes travel from the player through
 * GuideNotesToSink, its listener, into a recording sink that the tests read. The position moves in
 * one of two ways: a test steps the clock and fires the guide timer, or it reports a position
 * directly with updateTimestamp. A note is expected once the position passes 50 ms after its time.
 */
#include "ManualTiming.h"
#include "Music/MidiAudioPlayer.h"
#include "RecordingNoteSink.h"

#include <gtest/gtest.h>

using namespace tambrix::test;

namespace {

// Passes each guide note to a note sink the way the engine plays it.
class GuideNotesToSink : public MidiAudioPlayer::Listener
{
public:
    explicit GuideNotesToSink(RecordingNoteSink& target) : sink(target) {}
    void processMidiMessage(const juce::MidiMessage& message) override { NoteSink::playGuideNote(sink, message); }

private:
    // Only a reference, so the sink has to outlive this listener.
    RecordingNoteSink& sink;
};

class MidiAudioPlayerTest : public ::testing::Test
{
protected:
    MidiAudioPlayerTest()
    {
        player.addListener(&forwarder);
    }

    void loadNotes(const std::vector<std::pair<double, int>>& notes)
    {
        juce::MidiMessageSequence sequence;
        for (const auto& [time, number] : notes)
        {
            // The cast picks JUCE's overload for velocities from 0 to 127; a plain int would be
            // ambiguous between it and the float one.
            sequence.addEvent(juce::MidiMessage::noteOn(10, number, static_cast<juce::uint8>(127)), time);
            sequence.addEvent(juce::MidiMessage::noteOff(10, number), time + 0.1);
        }
        // Part of every sequence loaded here, so each count of heard notes also checks that it
        // stays silent. It may be added last because addEvent inserts by time.
        sequence.addEvent(juce::MidiMessage::noteOn(10, 60, static_cast<juce::uint8>(0)), 0.2); // a note-off in disguise
        player.loadMidiFile(sequence);
    }

    // Ticks every 3 ms of the clock until the position passes `until`; returns each note with the
    // position right after the tick that played it.
    std::vector<std::pair<double, int>> tickUntil(double until, double stepMs = 3.0)
    {
        std::vector<std::pair<double, int>> heard;
        auto* timer = timing.latestGuideTimer();
        // The loop also ends when the timer no longer runs; the guard covers a position that stops
        // moving.
        for (int guard = 0; player.position() < until && guard < 100000; ++guard)
        {
            timing.now += stepMs;
            // Calling fire ticks whether or not the period has passed, so stepMs may differ from
            // the timer's period.
            if (!timer->fire())
                break;
            for (const auto& note : sink.taken())
                heard.emplace_back(player.position(), note.note);
        }
        return heard;
    }

    // Comes before the player, whose timer factory and time source both point into it.
    ManualTiming timing;
    MidiAudioPlayer player { timing.clock().makeGuideTimer, timing.clock().nowMs };
    RecordingNoteSink sink;
    GuideNotesToSink forwarder { sink };
};

} // namespace

TEST_F(MidiAudioPlayerTest, ANoteSoundsWhenThePositionPasses50MsAfterItsTime)
{
    loadNotes({ { 1.0, 38 }, { 1.5, 36 } });
    player.play();
    EXPECT_EQ(timing.latestGuideTimer()->period(), MidiAudioPlayer::tickPeriodMs);
    const auto heard = tickUntil(2.0);
    ASSERT_EQ(heard.size(), 2u); // the velocity-0 note-on is no note
    EXPECT_EQ(heard[0].second, 38);
    EXPECT_GE(heard[0].first, 1.05);
    // Ticks are 3 ms apart, so the note can be that much late; the extra 0.1 ms absorbs rounding.
    EXPECT_LT(heard[0].first, 1.05 + 0.0031);
    EXPECT_EQ(heard[1].second, 36);
    EXPECT_GE(heard[1].first, 1.55);
}

TEST_F(MidiAudioPlayerTest, GuideNotesPlayOnTheGuideChannelWithTheirVelocityScaled)
{
    juce::MidiMessageSequence sequence;
    sequence.addEvent(juce::MidiMessage::noteOn(10, 42, static_cast<juce::uint8>(64)), 0.0);
    player.loadMidiFile(sequence);
    // The first report sets the starting position; the second passes 0.05 s, when the note at 0.0
    // is due.
    player.updateTimestamp(0.0);
    player.updateTimestamp(0.06);
    const auto notes = sink.taken();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].channel, NoteSink::guideChannel);
    EXPECT_EQ(notes[0].note, 42);
    EXPECT_FLOAT_EQ(notes[0].velocity, 64.0f / 127.0f);
}

TEST_F(MidiAudioPlayerTest, SpeedScalesTheAdvanceAndAStallCountsAsTenMilliseconds)
{
    loadNotes({ { 5.0, 38 } });
    player.setSpeed(0.5);
    player.play();
    timing.now += 3;
    timing.latestGuideTimer()->fire(); // first tick: nothing elapsed yet
    EXPECT_DOUBLE_EQ(player.position(), 0.0);
    timing.now += 3;
    timing.latestGuideTimer()->fire();
    // 3 ms at half speed move the position by 1.5 ms.
    EXPECT_NEAR(player.position(), 0.0015, 1e-12);
    timing.now += 800; // a stall
    timing.latestGuideTimer()->fire();
    // The 800 ms gap counts as 10 ms, which at half speed adds 0.005 s instead of 0.4 s.
    EXPECT_NEAR(player.position(), 0.0015 + 0.005, 1e-12);
}

TEST_F(MidiAudioPlayerTest, ALoopedSectionJumpsBackBeforeItsEndAndPlaysItsFirstNoteFirst)
{
    loadNotes({ { 1.0, 30 }, { 4.0, 40 }, { 5.0, 41 }, { 7.0, 42 }, { 9.0, 43 } });
    // The section runs from 4.0 to 8.0 s, so of the notes after 6.9 s the one at 7.0 belongs to it
    // and the one at 9.0 must not be heard.
    player.setSection(4.0, 4.0);
    player.updateTimestamp(6.9);
    player.play();
    const auto first = tickUntil(7.9);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].second, 42);

    // At 7.925 s the position jumps back by the section's length.
    std::vector<std::pair<double, int>> afterWrap;
    // The jump leads to 3.925 s, ahead of the section's start, so the note at 4.0 is passed again
    // at 4.05 s. That takes about 50 ticks of 3 ms in all, well within the 100 allowed.
    for (int i = 0; i < 100 && afterWrap.empty(); ++i)
    {
        timing.now += 3;
        timing.latestGuideTimer()->fire();
        for (const auto& note : sink.taken())
            afterWrap.emplace_back(player.position(), note.note);
    }
    ASSERT_FALSE(afterWrap.empty());
    EXPECT_EQ(afterWrap[0].second, 40);
    EXPECT_GE(afterWrap[0].first, 4.05);
    EXPECT_LT(afterWrap[0].first, 4.06);
}

TEST_F(MidiAudioPlayerTest, ResyncFiresTheNotesInASmallStepButNotAcrossASeek)
{
    loadNotes({ { 1.0, 38 }, { 1.2, 36 }, { 3.0, 42 } });
    player.updateTimestamp(0.9);
    // The notes are due at 1.05 and 1.25 s, both inside this step.
    player.updateTimestamp(1.3); // 0.4 s on: both notes in between sound
    EXPECT_EQ(sink.taken().size(), 2u);
    // This step of 2.2 s also passes a due time, 3.05 s, but is too long to count as playing on.
    player.updateTimestamp(3.5); // a seek over the third note
    EXPECT_TRUE(sink.taken().empty());
    player.updateTimestamp(0.9); // back again: the notes sound again when passed
    player.updateTimestamp(1.1);
    EXPECT_EQ(sink.taken().size(), 1u);
}

TEST_F(MidiAudioPlayerTest, WithoutASequenceOrAfterTheListenerLeftNothingSounds)
{
    MidiAudioPlayer empty { timing.clock().makeGuideTimer, timing.clock().nowMs };
    empty.addListener(&forwarder);
    empty.updateTimestamp(0.0);
    empty.updateTimestamp(0.3);
    EXPECT_DOUBLE_EQ(empty.position(), 0.0); // ignored without a sequence

    loadNotes({ { 0.0, 38 } });
    player.removeListener(&forwarder);
    // Added again so that the silence below comes from the lost sequence and not from a missing
    // listener.
    player.addListener(&forwarder);
    player.updateTimestamp(0.0);
    player.updateTimestamp(0.3);
    EXPECT_TRUE(sink.taken().empty()); // the notes went with the listener
}

TEST_F(MidiAudioPlayerTest, PauseStopsTheTicks)
{
    loadNotes({ { 0.0, 38 } });
    player.play();
    EXPECT_TRUE(player.isPlaying());
    player.pause();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(timing.latestGuideTimer()->fire());
}
