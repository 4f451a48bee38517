/*
 * Checks what the model derives from the section markers of a song: the lists of sections and
 * transitions, the practice loop with its label, and the scrubber positions. Every fixture test
 * starts from the same six markers, sent out of time order on purpose, and selects them by their
 * place in the model's list. Selecting a marker drives the loop, which in turn shows up in the
 * engine calls, events and notifications. The last test covers the loading of pictures.
 */
#include "RunFixture.h"

#include "AppTestSupport.h"
#include "LocalizationScope.h"
#include "models/run/SongSections.h"
#include "utils/images/ImageLoader.h"
#include "utils/AppLocalization.h"

#include <gmock/gmock.h>

#include <QWidget>

using namespace run_test;

namespace {

class SongSectionsTest : public RunFixture
{
protected:
    void SetUp() override
    {
        // The label texts are looked up through this root, so it is set before a test can ask for
        // a label.
        AppLocalization::setApplicationRoot(&root);
        makeModel(PlayAlongMode::practice);
        // Intro, verse, its groove, a transition, the second verse (sent before the first) and a ritardando.
        model->startSendingMidi();
        addMarker(0, 0, 8, 1);
        addMarker(1, 16, 8, 4);
        addMarker(2, 8, 8, 4);
        addMarker(3, 8, 4, 5);
        addMarker(4, 15, 1, 25);
        addMarker(5, 24, 2, 29);
        model->sentAllMidi();
        notifications = 0;
    }
    // The root widget is a member and dies with the fixture, so the global pointer to it must not
    // stay behind.
    void TearDown() override { AppLocalization::setApplicationRoot(nullptr); }

    // Works as a lookup by marker index because the model keeps the notes in the order they were
    // sent.
    const Midi& note(int index) const { return model->midiNotes()[size_t(index)]; }
    static std::vector<int> indices(const std::vector<Midi>& notes)
    {
        std::vector<int> found;
        for (const Midi& midi : notes)
            found.push_back(midi.index);
        return found;
    }

    QWidget root;
    LocalizationScope* scope = new LocalizationScope(&root, { "en" });
};

TEST_F(SongSectionsTest, sectionsTransitionsAndTheMarkersTheViewsShow)
{
    // Sections come out by start time, 0, 8 and 16 s, so marker 2 precedes marker 1. The groove
    // inside the verse is not a section of its own.
    EXPECT_THAT(indices(model->getMidiSections()), ::testing::ElementsAre(0, 2, 1));
    EXPECT_THAT(indices(model->getTransitions()), ::testing::ElementsAre(4));
    // Leaves out the groove and the transition, keeps the ritardando, and stays in the order of
    // sending.
    EXPECT_THAT(indices(model->sectionMidiNotes()), ::testing::ElementsAre(0, 1, 2, 5));
    EXPECT_EQ(model->getMidiLoop(5, 0)->index, 3);
    EXPECT_FALSE(model->getMidiLoop(5, 1));
}

TEST_F(SongSectionsTest, theSameMarkerTwiceSetsAndClearsTheLoop)
{
    model->changeMidiSection(note(3));
    EXPECT_EQ(model->currentLoop()->index, 3);
    // Another marker that starts at the same time clears it too.
    model->changeMidiSection(note(2));
    EXPECT_FALSE(model->currentLoop());
    // The engine gets start and duration; a cleared loop is sent as 0, 0.
    EXPECT_THAT(engine().sections, ::testing::ElementsAre(std::pair { 8.0, 4.0 }, std::pair { 0.0, 0.0 }));
    EXPECT_THAT(events(), ::testing::ElementsAre("section_loop_changed", "section_loop_changed"));
    EXPECT_EQ(notifications, 2);
}

TEST_F(SongSectionsTest, labelsLetterTheSectionKindsInTheirOrder)
{
    const AppLocalizations& texts = scope->localizations();
    EXPECT_EQ(model->getSectionLabel(), "");
    struct Case
    {
        int index;
        QString label;
    };
    // The letter belongs to the kind of section, not to its occurrence, so both verses are B.
    // Grooves and transitions get no letter.
    const Case cases[] = {
        { 0, "A " + texts.sectionIntro() },
        { 2, "B " + texts.sectionVerse() },
        { 1, "B " + texts.sectionVerse() },
        { 3, texts.sectionVerseLoop() },
        { 4, texts.sectionTransition() },
    };
    for (const Case& c : cases)
    {
        model->changeMidiSection(note(c.index));
        EXPECT_EQ(model->getSectionLabel(), c.label) << c.index;
        // Selecting the marker again clears the loop. Otherwise marker 3 could meet a loop with
        // its own start and clear it instead of being selected.
        model->changeMidiSection(note(c.index));
    }
}

TEST_F(SongSectionsTest, scrubberArithmetic)
{
    // The sections end at 24 s.
    EXPECT_EQ(model->getTimestampForValue(0.5), 8);
    // A value answers with the start of the section it falls in: 0.9 × 24 = 21.6 s lies in the one
    // from 16 s. The value 1 lands on the end, outside every section, and gives 0.
    EXPECT_EQ(model->getTimestampForValue(0.9), 16);
    EXPECT_EQ(model->getTimestampForValue(0), 0);
    EXPECT_EQ(model->getTimestampForValue(1), 0);

    // A section is 280 wide, so 2 of 8 s gives 70.
    EXPECT_DOUBLE_EQ(model->getBigScrubberPosition(2, 600), 70);
    // The second section: min((3 − 2) × 280 + 400 − 600, 280 − 80 + 140 − 300).
    EXPECT_DOUBLE_EQ(model->getBigScrubberPosition(12, 600), 40);
    // With a width of 100 the second term is the smaller: 280 − 80 + 140 − 50 = 290, against 580.
    EXPECT_DOUBLE_EQ(model->getBigScrubberPosition(12, 100), 290);
    EXPECT_DOUBLE_EQ(model->getBigScrubberPosition(30, 600), 0);
    // Two-decimal truncation: 7.999 is still in the first section.
    EXPECT_DOUBLE_EQ(model->getBigScrubberPosition(7.999, 600), 7.99 / 8 * 280);
}

TEST_F(SongSectionsTest, resetKeepsTheSongButDropsLoopHitsAndSummary)
{
    model->changeMidiSection(note(3));
    model->calculateSummary();
    model->setReplayedStretch({ 1, 2 });
    // Forgets the call that set the loop, so the record below holds only what the restart sends.
    clearEngine();
    model->restart();
    EXPECT_TRUE(model->restarted());
    EXPECT_EQ(model->restartCount(), 1);
    EXPECT_FALSE(model->currentLoop());
    EXPECT_FALSE(model->summary());
    EXPECT_FALSE(model->loaded());
    EXPECT_TRUE(model->replayedStretch().empty());
    EXPECT_EQ(model->midiNotes().size(), 6u);
    EXPECT_THAT(engine().sections, ::testing::ElementsAre(std::pair { 0.0, 0.0 }));
}

TEST(SongSectionsWithoutMarkers, scrubberHelpersAnswerZero)
{
    const std::vector<Midi> none;
    EXPECT_EQ(SongSections::timestampForValue(none, 0.5), 0);
    EXPECT_EQ(SongSections::bigScrubberPosition(none, 3, 500), 0);
}

} // namespace

namespace {

TEST_F(SongSectionsTest, aMissingImageEndsTheImageSetUpWithItsFailure)
{
    QWidget context;
    bool failed = false;
    // The captures live in this closure, not in the coroutine's frame, so the closure needs a name
    // and must outlive the task.
    const auto setUp = [&]() -> QCoro::Task<> {
        try
        {
            co_await model->setupImages(&context);
        }
        catch (const ImageLoader::AssetMissing&)
        {
            failed = true;
        }
    };
    auto loading = setUp();
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return loading.isReady(); }, 2000));
    // Without a failure the pictures were found, and there is nothing to check about a missing
    // one.
    if (!failed)
        GTEST_SKIP() << "the run's pictures are built into this program";
    // A failed set-up leaves no partial set of pictures behind.
    EXPECT_TRUE(model->highwayImages().empty());
}

} // namespace
