/*
 * Checks how guided practice turns the share of hit notes in each loop pass into tempo changes,
 * stops at the notes, and mastered loops. The first group feeds shares straight into the practice
 * model. The second plays notes on a whole run, where completing a pass also changes the engine's
 * speed and, once a loop is mastered, schedules the move to the next one. These moves hang on the
 * manual scheduler, on a listener still being connected and on the run still being alive.
 */
#include "RunFixture.h"

#include "AppTestSupport.h"
#include "models/provider/GuidedPracticeModel.h"
#include "utils/SettingsStore.h"

#include <gmock/gmock.h>

using namespace run_test;
using namespace std::chrono_literals;

namespace {

// The options are for a chapter at 100 bpm. The tempo percentage only takes effect when adaptive
// tempo is off.
GuidedPracticeOptions options(bool adaptiveTempo, bool autoPause, double tempoPercentage = 0.7)
{
    return { adaptiveTempo, autoPause, 100, tempoPercentage };
}

std::vector<ChapterLoop> loops(int count)
{
    std::vector<ChapterLoop> list;
    for (int i = 0; i < count; ++i)
        list.push_back({ i + 1, 7, 5 + i * 3, 1, false, {} });
    return list;
}

class GuidedPracticeTest : public RunFixture
{
};

TEST_F(GuidedPracticeTest, optionsComeFromThePreferencesWithTheirDefaults)
{
    // The settings file lies in a temporary home, so the first load finds no stored values and
    // returns the defaults.
    tambrix::test::IsolatedHome home;
    SettingsStore settings(home.path() + "/settings.ini");
    const GuidedPracticeOptions defaults = GuidedPracticeOptions::loadOptions(settings, 96);
    EXPECT_TRUE(defaults.adaptiveTempo);
    EXPECT_TRUE(defaults.autoPause);
    EXPECT_EQ(defaults.tempoPercentage, 0.7);
    EXPECT_EQ(defaults.bpm, 96);

    settings.setDouble("tempoPercentage", 0.5);
    settings.setBool("autoPause", false);
    const GuidedPracticeOptions stored = GuidedPracticeOptions::loadOptions(settings, 96);
    EXPECT_FALSE(stored.autoPause);
    // Adaptive tempo is still on, so the start factor is 0.7 and the stored 0.5 is ignored. With
    // it switched off below, 0.5 applies.
    EXPECT_EQ(GuidedPracticeModel::createModel(loops(1), false, stored, 1, 0)->startFactor(), 0.7);
    auto fixed = stored;
    fixed.adaptiveTempo = false;
    const auto model = GuidedPracticeModel::createModel(loops(1), false, fixed, 1, 0);
    EXPECT_EQ(model->startFactor(), 0.5);
    EXPECT_EQ(model->tempoFactor(), 0.5);
    EXPECT_FALSE(model->stopAtNotes());
}

TEST_F(GuidedPracticeTest, goodPassesRaiseTheTempoToTheSongsAndThenMasterTheLoop)
{
    const auto model = GuidedPracticeModel::createModel(loops(2), false, options(true, false), 2, 0);
    // Just under the limit of 0.75 nothing is raised.
    model->onLoopComplete(0.74);
    EXPECT_EQ(model->tempoFactor(), 0.7);
    EXPECT_FALSE(model->tempoRaised());
    // Each good pass adds a tenth. The pass that reaches the full tempo does not master the loop
    // yet; that takes one more good pass at 1.0.
    for (const double expected : { 0.8, 0.9, 1.0 })
    {
        model->onLoopComplete(0.75);
        EXPECT_DOUBLE_EQ(model->tempoFactor(), expected);
        EXPECT_DOUBLE_EQ(model->tempoRaised().value_or(0), expected);
        EXPECT_FALSE(model->loopMastered());
    }
    // The notice of a raised tempo goes away by itself, while the tempo stays.
    scheduler.advance(3000ms);
    EXPECT_FALSE(model->tempoRaised());
    model->onLoopComplete(0.9);
    EXPECT_TRUE(model->loopMastered());
}

TEST_F(GuidedPracticeTest, withoutAdaptiveTempoTheFirstGoodPassMasters)
{
    auto model = GuidedPracticeModel::createModel(loops(1), false, options(false, false, 0.75), 1, 0);
    model->onLoopComplete(1.0);
    EXPECT_TRUE(model->loopMastered());
    EXPECT_EQ(model->tempoFactor(), 0.75);

    // With it, a reset goes back to the start factor.
    auto adaptive = GuidedPracticeModel::createModel(loops(1), false, options(true, false), 1, 0);
    adaptive->onLoopComplete(1.0);
    adaptive->reset();
    EXPECT_EQ(adaptive->tempoFactor(), 0.7);
}

TEST_F(GuidedPracticeTest, aSwitchingLoopIsNotMasteredAgain)
{
    auto model = GuidedPracticeModel::createModel(loops(2), false, options(false, false), 2, 0);
    // The same pass would master the loop at once without this flag, as adaptive tempo is off.
    model->setSwitchingLoop(true);
    model->onLoopComplete(1.0);
    EXPECT_FALSE(model->loopMastered());
}

// While the song stops at the notes, even a very good pass neither raises the tempo nor masters
// the loop; it only ends the stopping. A share under 0.4 brings it back, and exactly 0.4 is enough
// to end it.
TEST_F(GuidedPracticeTest, aWeakPassStopsAtTheNotesUntilAFairOne)
{
    auto model = GuidedPracticeModel::createModel(loops(1), false, options(true, true), 1, 0);
    EXPECT_TRUE(model->stopAtNotes());
    model->onLoopComplete(0.95); // only lets the song run again
    EXPECT_FALSE(model->stopAtNotes());
    EXPECT_EQ(model->tempoFactor(), 0.7);
    EXPECT_FALSE(model->loopMastered());

    model->onLoopComplete(0.39);
    EXPECT_TRUE(model->stopAtNotes());
    EXPECT_EQ(model->belowHalfCount(), 0);
    model->onLoopComplete(0.4);
    EXPECT_FALSE(model->stopAtNotes());

    model->reset(); // back to the auto-pause preference
    EXPECT_TRUE(model->stopAtNotes());
}

// Runs guided practice through a real run with two loops, so that hits, markers, tempo and engine
// calls are tested together.
class GuidedRunTest : public RunFixture
{
protected:
    // A groove from 10 s and a fills loop from 14 s, two snares in each; the chapter runs at 100 bpm.
    void SetUp() override
    {
        makeModel(PlayAlongMode::practice);
        loadSong({ { 10.5, 38 }, { 11.5, 38 }, { 14.5, 38 }, { 15.5, 38 } });
        // The last two values, 5 and 1, link this marker to the first practice loop below, which
        // carries the same pair. The next marker belongs to the second loop through 8 and 1.
        addMarker(10, 10, 4, 5, 1);
        addMarker(11, 14, 4, 8, 1);
        std::vector<ChapterLoop> list { { 1, 7, 5, 1, false, {} }, { 2, 7, 8, 1, false, {} } };
        model->setGuidedPractice(GuidedPracticeModel::createModel(list, false, options(true, false), 2, 0));
        model->setupLoop(true, false);
        // The set-up has already sent a section and a speed to the engine. They are removed so
        // that the tests count their own calls only.
        clearEngine();
        recorder.analytics->events.clear();
    }

    // Hits both snares of the loop starting at the given time exactly on their notes, so the pass
    // has a share of 1.
    void playPass(double from)
    {
        play(38, from + 0.5);
        play(38, from + 1.5);
    }
};

TEST_F(GuidedRunTest, setUpPlaysTheFirstLoopAtTheStartFactor)
{
    ASSERT_TRUE(model->currentLoop());
    EXPECT_EQ(model->currentLoop()->index, 10);
    // The start factor 0.7 applies to the chapter's 100 bpm, not to the song's 120.
    EXPECT_DOUBLE_EQ(model->bpm(), 70);
}

TEST_F(GuidedRunTest, eachPassAdaptsTheTempoAndEmptiesTheLoopPass)
{
    playPass(10);
    model->onLoopComplete();
    EXPECT_TRUE(model->loopPassHits().empty());
    EXPECT_DOUBLE_EQ(model->guidedPractice()->tempoFactor(), 0.8);
    ASSERT_EQ(engine().speeds.size(), 1u);
    // The engine takes a ratio to the song's own tempo: 0.8 of 100 bpm is 80, played against 120.
    EXPECT_DOUBLE_EQ(engine().speeds[0], 80.0 / 120);

    // An empty pass is a share of 0: the tempo stays, the engine still hears it.
    model->onLoopComplete();
    EXPECT_DOUBLE_EQ(model->guidedPractice()->tempoFactor(), 0.8);
    EXPECT_EQ(engine().speeds.size(), 2u);
}

// The first three passes raise the factor from 0.7 to 1.0 and the fourth masters the loop. After 4
// s the model checks whether that was the last loop, and after 4.5 s the next one is set up.
TEST_F(GuidedRunTest, aMasteredLoopMovesOnToTheNextAndTheLastFinishes)
{
    for (int pass = 0; pass < 4; ++pass)
    {
        model->resetScore();
        playPass(10);
        model->onLoopComplete();
    }
    ASSERT_TRUE(model->guidedPractice()->loopMastered());
    scheduler.advance(4000ms);
    EXPECT_FALSE(model->guidedPractice()->finished());
    EXPECT_EQ(model->currentLoop()->index, 10);
    scheduler.advance(500ms);
    EXPECT_EQ(model->currentLoop()->index, 11);
    EXPECT_EQ(model->guidedPractice()->loopIndex(), 1);
    // The list has lost the loop just mastered, while the index goes on counting from the start of
    // the practice.
    EXPECT_EQ(model->guidedPractice()->loops().size(), 1u);
    EXPECT_DOUBLE_EQ(model->guidedPractice()->tempoFactor(), 0.7);
    EXPECT_EQ(engine().sections.back(), (std::pair { 14.0, 4.0 }));

    // No playback position is reported in this test, so the flag of the first loop is cleared by
    // hand before the second is practised.
    model->guidedPractice()->setLoopMastered(false);
    for (int pass = 0; pass < 4; ++pass)
    {
        model->resetScore();
        playPass(14);
        model->onLoopComplete();
    }
    const int before = notifications;
    scheduler.advance(4000ms);
    EXPECT_TRUE(model->guidedPractice()->finished());
    EXPECT_EQ(notifications, before + 1);
    // The time for setting up another loop passes too, but after the last loop the run stays where
    // it is.
    scheduler.advance(500ms);
    EXPECT_EQ(model->currentLoop()->index, 11);
    EXPECT_EQ(model->guidedPractice()->loopIndex(), 1);
}

TEST_F(GuidedRunTest, withoutListenersTheNextLoopIsNotSetUp)
{
    for (int pass = 0; pass < 4; ++pass)
    {
        model->resetScore();
        playPass(10);
        model->onLoopComplete();
    }
    // The null receiver and slot remove all connections to this signal, including the fixture's
    // own. The move is scheduled already, so listeners have to be looked for when the delay ends.
    QObject::disconnect(model.get(), &PlayAlongTarget::changed, nullptr, nullptr);
    scheduler.advance(4500ms);
    EXPECT_EQ(model->currentLoop()->index, 10);
    EXPECT_EQ(model->guidedPractice()->loopIndex(), 0);
}

TEST_F(GuidedRunTest, theDelaysDieWithTheRun)
{
    for (int pass = 0; pass < 4; ++pass)
    {
        model->resetScore();
        playPass(10);
        model->onLoopComplete();
    }
    // This destroys the run itself; it is not the practice model's reset. The 5 s that follow
    // cover both delays, which must neither reach the dead run nor stay pending.
    model.reset();
    scheduler.advance(5000ms);
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(GuidedRunTest, aLoopWhoseMarkerIsMissingLeavesTheLoopAndTempo)
{
    // No marker carries the pair 20 and 1, so there is no section to play. The earlier loop and
    // its 70 bpm stay, and the engine is told nothing.
    std::vector<ChapterLoop> list { { 3, 7, 20, 1, false, {} } };
    model->setGuidedPractice(GuidedPracticeModel::createModel(list, false, options(true, false), 1, 0));
    model->setupLoop(false, true);
    EXPECT_EQ(model->currentLoop()->index, 10);
    EXPECT_DOUBLE_EQ(model->bpm(), 70);
    EXPECT_TRUE(engine().sections.empty());
}

TEST_F(GuidedRunTest, theArrivingTempoMapSetsTheLoopUpAgain)
{
    model->startSendingTempos();
    model->addTempo(0, 120);
    model->temposSent();
    EXPECT_DOUBLE_EQ(model->bpm(), 70);
    // The list was empty after the set-up, so this section was sent again because of the tempo
    // map. The practice tempo of 70 has to survive the song's 120.
    EXPECT_EQ(engine().sections.back(), (std::pair { 10.0, 4.0 }));
}

} // namespace
