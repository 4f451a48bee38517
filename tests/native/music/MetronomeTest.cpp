/*
 * Checks the metronome in three steps: the click list built from a song's length, metres and
 * tempos, the delay from a position to a click, and the clicks heard when a whole metronome runs
 * on a manual timer. For the last, the fixture's run method stands in for the song: it advances
 * the song time by the timer's period, reports it to the metronome, fires the timer and collects
 * the notes from the sink. No real time passes, so the expected times can be compared closely.
 */
#include "ManualTiming.h"
#include "Music/Metronome.h"
#include "RecordingNoteSink.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tambrix::test;
using TimeSignature = MidiHandler::TimeSignatureEvent;
using Tempo = MidiHandler::TempoEvent;

namespace {

std::vector<double> clickTimes(const std::vector<Metronome::Click>& clicks)
{
    std::vector<double> times;
    for (const auto& click : clicks)
        times.push_back(click.time);
    return times;
}

// Positions (within each bar) of the accented clicks.
std::vector<int> accentIndexes(const std::vector<Metronome::Click>& clicks)
{
    // The index runs through the whole list, so two bars of 4/4 give 0 and 4.
    std::vector<int> indexes;
    for (size_t i = 0; i < clicks.size(); ++i)
        if (clicks[i].accent)
            indexes.push_back(static_cast<int>(i));
    return indexes;
}

} // namespace

TEST(MetronomeClicks, FourFourAt120FallOnQuarterNotes55MsLate)
{
    // Empty lists mean 4/4 at 120 BPM: beats every 0.5 s, each click 0.055 s after its beat. The
    // beat at 2.0 s is the last one inside 2.1 s, and as the fifth click it opens the second bar
    // and is accented.
    const auto clicks = Metronome::buildClicks(2.1, {}, {});
    const std::vector<double> expected { 0.055, 0.555, 1.055, 1.555, 2.055 };
    ASSERT_EQ(clicks.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(clicks[i].time, expected[i], 1e-9);
    EXPECT_EQ(accentIndexes(clicks), (std::vector<int> { 0, 4 }));
}

TEST(MetronomeClicks, SixEightAt100FallOnDottedQuartersWithAnAccentEverySecondClick)
{
    // At 100 BPM a quarter lasts 0.6 s and a dotted quarter 0.9 s, so the beats run from 0.0 to
    // 4.5 s and the next, at 5.4 s, is past the end. A 6/8 bar holds two of them, hence an accent
    // on every second click.
    const auto clicks = Metronome::buildClicks(5.0, { { 0.0, 6, 8 } }, { { 0.0, 100.0 } });
    ASSERT_EQ(clicks.size(), 6u);
    for (size_t i = 0; i < clicks.size(); ++i)
        EXPECT_NEAR(clicks[i].time, 0.055 + 0.9 * static_cast<double>(i), 1e-9);
    EXPECT_EQ(accentIndexes(clicks), (std::vector<int> { 0, 2, 4 }));
}

TEST(MetronomeClicks, AccentsFollowTheMetre)
{
    struct Case
    {
        int numerator, denominator;
        std::vector<int> accents; // over the first nine clicks
    };
    // The accent distance is counted in clicks: 7/8 is expected to match 3/4 with three, and 2/2
    // to match 4/4 with four.
    const std::vector<Case> cases {
        { 3, 4, { 0, 3, 6 } },
        { 7, 8, { 0, 3, 6 } },
        { 2, 2, { 0, 4, 8 } },
        { 4, 4, { 0, 4, 8 } },
    };
    for (const auto& c : cases)
    {
        // At the default tempo, 100 s gives far more than nine clicks, so the resize cuts the list
        // and never pads it with empty clicks.
        auto clicks = Metronome::buildClicks(100.0, { { 0.0, c.numerator, c.denominator } }, {});
        clicks.resize(9);
        EXPECT_EQ(accentIndexes(clicks), c.accents) << c.numerator << "/" << c.denominator;
    }
}

TEST(MetronomeClicks, TempoLooksAheadATenthOfASecondAndMetreComparesWholeMilliseconds)
{
    // At 120 BPM the beats fall on whole half seconds, so t = 10.0 s is a beat.
    const auto withTempo = Metronome::buildClicks(10.6, {}, { { 10.05, 60.0 } });
    // Had 120 BPM still held at t = 10.0, a further beat at 10.5 would fit before 10.6 and the
    // last click would be 10.555. At 60 BPM the next beat is 11.0, past the end.
    EXPECT_NEAR(withTempo.back().time, 10.055, 1e-9); // computed for t = 10.0, already at 60 BPM
    // The beats from 0.0 to 10.0 are 21, and 11.0 makes 22; the beat at 12.0 equals the duration
    // and gives no click.
    EXPECT_EQ(Metronome::buildClicks(12.0, {}, { { 10.05, 60.0 } }).size(), 22u); // 10.0 then 11.0

    // A 6/8 entry at 10.0004 s does not yet apply to the click of t = 10.0, one at 10.0 s does: the beat
    // after it is a quarter (0.5 s) or a dotted quarter (0.75 s) away.
    const auto late = Metronome::buildClicks(11.0, { { 10.0004, 6, 8 } }, {});
    const auto early = Metronome::buildClicks(11.0, { { 10.0, 6, 8 } }, {});
    ASSERT_EQ(late.size(), 22u);
    ASSERT_EQ(early.size(), 22u);
    // Index 20 is the click of t = 10.0, so index 21 is the first whose distance shows which metre
    // was in force.
    EXPECT_NEAR(late[21].time, 10.555, 1e-9);
    EXPECT_NEAR(early[21].time, 10.805, 1e-9);
}

TEST(MetronomeClicks, NoDurationNoClicksAndBadTemposAreSkipped)
{
    EXPECT_TRUE(Metronome::buildClicks(0.0, {}, {}).empty());
    EXPECT_TRUE(Metronome::buildClicks(-1.0, {}, {}).empty());
    // A tempo of zero or less has no usable beat length, so a list of nothing but such entries
    // must give the same clicks as an empty list.
    EXPECT_EQ(clickTimes(Metronome::buildClicks(1.1, {}, { { 0.0, 0.0 }, { 0.0, -5.0 } })),
        clickTimes(Metronome::buildClicks(1.1, {}, {})));
}

TEST(MetronomeDelay, DividesBySpeedAndNeverGoesBelowOneMillisecond)
{
    struct Case
    {
        double click, position, speed;
        int expected;
    };
    // A click 0.2 s ahead at half speed is 0.2 / 0.5 = 0.4 s away, thus 400 ms. The last two rows
    // sit on half milliseconds so that float error cannot push them over a whole one.
    const std::vector<Case> cases {
        { 0.755, 0.555, 0.5, 400 },
        { 0.755, 0.555, 1.0, 200 },
        { 0.755, 0.555, 2.0, 100 },
        { 0.755, 0.555, 0.0, 200 }, // no speed counts as 1.0
        { 0.555, 0.755, 1.0, 1 }, // already behind
        { 0.5565, 0.555, 1.0, 1 }, // 1.5 ms truncates to 1
        { 0.5575, 0.555, 1.0, 2 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Metronome::delayToClickMs(c.click, c.position, c.speed), c.expected)
            << c.click << " " << c.position << " " << c.speed;
}

namespace {

// Drives a metronome as the song player and the instrumental track do, on a manual timer: the song time
// advances by each timer period times the speed, the track reports it, then the timer fires.
class MetronomeRun : public ::testing::Test
{
protected:
    // The song time is the one reached by the step in which the note sounded.
    struct Heard
    {
        double songTime;
        int note;
    };

    MetronomeRun() { metronome.addListener(&sink); }

    void startSong(double duration, std::vector<TimeSignature> metres = {}, std::vector<Tempo> tempos = {})
    {
        // Metres, tempos and length are set before the timestamps are created, and the start comes
        // last because it needs clicks: with an empty list the timer stays stopped.
        metronome.setTimeSignatures(std::move(metres));
        metronome.setTempos(std::move(tempos));
        metronome.setSongDuration(duration);
        metronome.createMetronomeTimestamps();
        metronome.startMetronome();
    }

    // Runs until the given number of clicks was heard or the timer stops.
    std::vector<Heard> run(int clicks, double speed = 1.0, double sectionStart = 0.0, double sectionEnd = 0.0)
    {
        std::vector<Heard> heard;
        auto* timer = timing.metronomeTimer();
        // A song with fewer clicks than asked for ends the loop by stopping the timer; the guard
        // ends it if the timer never stops.
        for (int guard = 0; static_cast<int>(heard.size()) < clicks && guard < 10000 && timer->isRunning(); ++guard)
        {
            // The period is real time and the speed turns it into song time: 110 ms at speed 0.5
            // moves the song by 0.055 s.
            double next = songTime + timer->period() / 1000.0 * speed;
            if (sectionEnd > 0.0 && next >= sectionEnd)
            {
                // The looped track wraps before the click is due; its report makes the metronome reschedule.
                songTime = next - (sectionEnd - sectionStart);
                // For a section from 1.0 to 3.0 s, a step from 2.555 to 3.055 is reported as
                // 1.055. The timer is not fired here, so a note heard in this step comes from the
                // report itself.
                metronome.timestampUpdated(songTime);
            }
            else
            {
                songTime = next;
                metronome.timestampUpdated(songTime);
                timer->fire();
            }
            // Collected after each step, so that a note is paired with the song time that sounded
            // it.
            for (const auto& note : sink.taken())
            {
                EXPECT_EQ(note.channel, NoteSink::metronomeChannel);
                EXPECT_FLOAT_EQ(note.velocity, 1.0f);
                heard.push_back({ songTime, note.note });
            }
        }
        return heard;
    }

    // Declared before the metronome, because members are built in that order and the metronome's
    // timer factory points into this object.
    ManualTiming timing;
    Metronome metronome { timing.clock().makeMetronomeTimer };
    RecordingNoteSink sink;
    double songTime = 0.0;
};

} // namespace

TEST_F(MetronomeRun, FourFourClicksSoundOnTheirTimesWithTheAccentOnTheFirstBeat)
{
    startSong(4.1);
    EXPECT_EQ(timing.metronomeTimer()->period(), 55);
    const auto heard = run(9);
    ASSERT_EQ(heard.size(), 9u);
    for (size_t i = 0; i < heard.size(); ++i)
    {
        // Timer periods are whole milliseconds, so a click may be up to about 1 ms off its time.
        EXPECT_NEAR(heard[i].songTime, 0.055 + 0.5 * static_cast<double>(i), 0.0011) << i;
        EXPECT_EQ(heard[i].note, i % 4 == 0 ? Metronome::accentNote : Metronome::beatNote) << i;
    }
    EXPECT_FALSE(timing.metronomeTimer()->isRunning()); // no click after the last one
}

TEST_F(MetronomeRun, SixEightClicksSoundOnDottedQuarters)
{
    // The beats at 0.0, 0.9, 1.8, 2.7 and 3.6 s fit into 3.7 s, so asking for ten clicks yields
    // five and the run ends with the timer stopped.
    startSong(3.7, { { 0.0, 6, 8 } }, { { 0.0, 100.0 } });
    const auto heard = run(10);
    ASSERT_EQ(heard.size(), 5u);
    for (size_t i = 0; i < heard.size(); ++i)
    {
        EXPECT_NEAR(heard[i].songTime, 0.055 + 0.9 * static_cast<double>(i), 0.0011) << i;
        EXPECT_EQ(heard[i].note, i % 2 == 0 ? Metronome::accentNote : Metronome::beatNote) << i;
    }
}

TEST_F(MetronomeRun, AtHalfSpeedTheTimerWaitsTwiceAsLongForTheSameSongTimes)
{
    metronome.setUserResamplingRatio(0.5, false);
    startSong(2.1);
    // The first click is 55 ms of song time away, which takes 110 ms at half speed.
    EXPECT_EQ(timing.metronomeTimer()->period(), 110);
    const auto heard = run(5, 0.5);
    ASSERT_EQ(heard.size(), 5u);
    for (size_t i = 0; i < heard.size(); ++i)
        EXPECT_NEAR(heard[i].songTime, 0.055 + 0.5 * static_cast<double>(i), 0.0011) << i;
}

TEST_F(MetronomeRun, ASpeedChangeWhilePlayingReschedulesTheNextClickAtOnce)
{
    startSong(4.1);
    run(1);
    metronome.timestampUpdated(0.355);
    // No tick comes between this call and the check, so the new period must be set by the call
    // itself; left until the next tick, the click would come at the time worked out for the old
    // speed.
    metronome.setUserResamplingRatio(0.5, true);
    EXPECT_EQ(timing.metronomeTimer()->period(), 400); // 0.2 s ahead at half speed
}

TEST_F(MetronomeRun, ALoopedSectionStartsItsClicksAgainAfterTheWrap)
{
    // Section from 1.0 s for 2.0 s in 4/4 at 120 BPM: clicks at 1.055, 1.555, 2.055 (accent), 2.555.
    startSong(8.1);
    metronome.setSectionPosition(1.0);
    metronome.setSectionDuration(2.0);
    // The fixture keeps its own song time, so it has to be moved to the section's start along with
    // the metronome.
    songTime = 1.0;
    metronome.startMetronome();
    const auto heard = run(8, 1.0, 1.0, 3.0);
    ASSERT_EQ(heard.size(), 8u);
    const std::vector<double> expected { 1.055, 1.555, 2.055, 2.555 };
    for (size_t i = 0; i < heard.size(); ++i)
    {
        EXPECT_NEAR(heard[i].songTime, expected[i % 4], 0.0011) << i;
        // Accents keep their place in the song's bars and do not restart with the section: 2.055 s
        // opens the second bar, which makes it the third click of each pass.
        EXPECT_EQ(heard[i].note, i % 4 == 2 ? Metronome::accentNote : Metronome::beatNote) << i;
    }
}

TEST_F(MetronomeRun, PastTheSectionEndNoFurtherClickIsScheduled)
{
    startSong(8.1);
    metronome.setSectionPosition(0.0);
    metronome.setSectionDuration(1.0);
    metronome.startMetronome();
    run(2); // 0.055 and 0.555
    // One more click still sounds, but 1.2 s is beyond the section's end at 1.0 s, so the timer
    // must then stay stopped.
    metronome.timestampUpdated(1.2); // the track has not wrapped (yet)
    timing.metronomeTimer()->fire();
    EXPECT_EQ(sink.taken().size(), 1u);
    EXPECT_FALSE(timing.metronomeTimer()->isRunning());
}

TEST_F(MetronomeRun, ClicksDueAtOneReportedPositionCollapseIntoOne)
{
    startSong(4.1);
    // Both ticks see the same position, between the clicks at 0.055 and 0.555 s, so the second has
    // nothing new to play.
    metronome.timestampUpdated(0.3);
    timing.metronomeTimer()->fire();
    timing.metronomeTimer()->fire();
    EXPECT_EQ(sink.taken().size(), 1u);
}

TEST_F(MetronomeRun, PauseStopsTheTimerAndStartResumesFromThePosition)
{
    startSong(4.1);
    run(2);
    metronome.pauseMetronome();
    EXPECT_FALSE(timing.metronomeTimer()->isRunning());
    metronome.setPosition(1.3);
    metronome.startMetronome();
    EXPECT_EQ(timing.metronomeTimer()->period(), 1555 - 1300);

    // A pause keeps the clicks, so a start can resume; a stop empties the list, so a start after
    // it has nothing to schedule.
    metronome.stopMetronome();
    EXPECT_FALSE(timing.metronomeTimer()->isRunning());
    EXPECT_TRUE(metronome.clicks().empty());
    EXPECT_DOUBLE_EQ(metronome.speed(), 1.0);
    metronome.startMetronome();
    EXPECT_FALSE(timing.metronomeTimer()->isRunning()); // no clicks until the next song starts
}

TEST_F(MetronomeRun, AClickExactlyAtThePositionSoundsAtOnce)
{
    startSong(4.1);
    metronome.pauseMetronome();
    metronome.setPosition(0.555);
    metronome.startMetronome();
    // Read without firing the timer: the click at 0.555 s has to sound from startMetronome itself,
    // and the period then runs to the next one at 1.055 s.
    const auto notes = sink.taken();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].note, Metronome::beatNote);
    EXPECT_EQ(timing.metronomeTimer()->period(), 500);
}
