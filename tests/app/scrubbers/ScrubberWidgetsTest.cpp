// The run's song strips over a run's real models: which runs take drags, where a drag lands, the section
// tiles and their colours, the loop taps, and the section name's slide.
#include "LocalizationScope.h"
#include "PainterProbe.h"
#include "RunModelsFixture.h"

#include "models/run/NoteHighwaySummary.h"
#include "utils/AppLocalization.h"
#include "utils/styles/Theme.h"
#include "widgets/playalong/PauseButton.h"
#include "widgets/scrubber/BigScrubberItem.h"
#include "widgets/scrubber/BigScrubberText.h"
#include "widgets/scrubber/BigScrubberTransition.h"
#include "widgets/scrubber/BigScrubberWidget.h"
#include "widgets/scrubber/SmallScrubberWidget.h"
#include "widgets/playalong/PauseButton.h"
#include "widgets/scrubber/SongScrubberWidget.h"
#include "widgets/scrubber/SummarySmallScrubberWidget.h"
#include "widgets/scrubber/TopScrubberWidget.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>

#include <algorithm>

namespace {

// Counts whatever the recorder holds at the moment of the call, including calls made while a run
// is set up or started. The tests therefore read it once before the gesture and check the
// difference, not the total.
int callsOf(const std::string& name)
{
    const auto calls = EngineRecorder::engineCalls();
    return int(std::count(calls.begin(), calls.end(), name));
}

// Sends one left-button event straight to the widget. sendEvent returns only after the widget has
// handled it, so an expectation may follow at once without running the event loop. The y of 8 is
// half the height of the 16-high strips made by smallStrip, so only x matters to the tests.
void mouse(QWidget* widget, QEvent::Type type, qreal x)
{
    const QPointF at(x, 8);
    // The last but one argument is the set of buttons still held after the event: none after a
    // release, the left one during a press or a move.
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The x of a fraction of the song on a 348-point strip (its track runs from 24 to 324).
qreal xOf(double fraction) { return 24 + 300 * fraction; }

} // namespace

// Puts the test's manual scheduler in the place of the shared one, so animations move only when a
// test calls scheduler.advance, and a state halfway through a slide can be checked exactly.
class ScrubberWidgetsTest : public RunModelsFixture
{
protected:
    void SetUp() override
    {
        Theme::registerFonts();
        Scheduler::setShared(&scheduler);
        new LocalizationScope(&root, { "en" });
        AppLocalization::setApplicationRoot(&root);
    }
    void TearDown() override
    {
        // Both globals point into this fixture. They are cleared here because TearDown runs before
        // the members are destroyed; otherwise they would keep pointing at a dead root and
        // scheduler into the next test.
        AppLocalization::setApplicationRoot(nullptr);
        Scheduler::setShared(nullptr);
    }

    QWidget root;

    // Bundles plain pointers to the models as they are at the time of the call, without owning
    // them. Call it after createRun, as the tests do.
    ScrubberModels models() { return { run.get(), playback.get(), duration.get() }; }

    // The width of 348 is the one xOf assumes: 24 of inset, 300 of track, 24 of inset. Changing
    // one without the other would move each press to another time in the song.
    std::unique_ptr<SmallScrubberWidget> smallStrip(PlayAlongMode mode)
    {
        auto strip = std::make_unique<SmallScrubberWidget>(mode, models());
        strip->resize(348, 16);
        return strip;
    }
};

// Each case makes the same press and release at 10 s of the 16 s song, x = 24 + 300 * 10 / 16 =
// 211.5. Where drags are accepted the time becomes 8, the start of the section around 10 s;
// elsewhere nothing is paused, sought or moved.
TEST_F(ScrubberWidgetsTest, OnlyPracticeRunsWithoutALoopTakeDrags)
{
    struct Case
    {
        PlayAlongMode mode;
        bool loop;
        bool drags;
    };
    const Case cases[] = {
        { PlayAlongMode::performance, false, false },
        { PlayAlongMode::tutorial, false, false },
        { PlayAlongMode::practice, true, false },
        { PlayAlongMode::practice, false, true },
    };
    for (const Case& c : cases)
    {
        // A new run for each case puts the time back to 0, which the cases that refuse drags then
        // expect to find unchanged.
        createRun(c.mode);
        if (c.loop)
            run->changeMidiSection(run->getMidiSections()[1]);
        // The run has to be playing for the pause count to mean anything, since a drag on a paused
        // run adds no pause. The counts are read after this line so that starting does not enter
        // the difference.
        playback->startPlaying();
        auto strip = smallStrip(c.mode);
        const int pausesBefore = callsOf("pauseSong");
        const int seeksBefore = callsOf("setSongPosition");
        mouse(strip.get(), QEvent::MouseButtonPress, xOf(10.0 / 16));
        mouse(strip.get(), QEvent::MouseButtonRelease, xOf(10.0 / 16));
        EXPECT_EQ(strip->acceptsDrags(), c.drags);
        EXPECT_EQ(callsOf("pauseSong") - pausesBefore, c.drags ? 1 : 0);
        // One seek for press and release together: letting go at the same x does not seek a second
        // time.
        EXPECT_EQ(callsOf("setSongPosition") - seeksBefore, c.drags ? 1 : 0);
        EXPECT_EQ(duration->currentTime(), c.drags ? 8 : 0);
    }
}

// One long drag over the 16 s song: the time snaps back to the start of the section under the
// pointer, or to 0 where there is no section. The position is checked after each event because it
// must follow during the drag, not just on release.
TEST_F(ScrubberWidgetsTest, APracticeDragPausesOnceAndLandsOnSectionStarts)
{
    createRun(PlayAlongMode::practice);
    playback->startPlaying();
    auto strip = smallStrip(PlayAlongMode::practice);
    const int pausesBefore = callsOf("pauseSong");
    mouse(strip.get(), QEvent::MouseButtonPress, xOf(10.0 / 16)); // inside the verse (8 to 12 s)
    EXPECT_EQ(duration->currentTime(), 8);
    // The press alone pauses; no move is needed first.
    EXPECT_EQ(playback->playbackType(), PlaybackType::paused);
    mouse(strip.get(), QEvent::MouseMove, xOf(11.0 / 16));
    // 11 s is still inside the verse, so the landing point stays at 8.
    EXPECT_EQ(duration->currentTime(), 8);
    mouse(strip.get(), QEvent::MouseMove, xOf(13.0 / 16)); // the chorus
    EXPECT_EQ(duration->currentTime(), 12);
    mouse(strip.get(), QEvent::MouseMove, xOf(5.0 / 16)); // between sections: the song's start
    EXPECT_EQ(duration->currentTime(), 0);
    mouse(strip.get(), QEvent::MouseButtonRelease, xOf(5.0 / 16));
    // A single pause for the press, three moves and the release. The release does not resume
    // playing either, which is why the next press finds the run paused.
    EXPECT_EQ(callsOf("pauseSong") - pausesBefore, 1);

    // Already paused: a new drag does not pause again.
    mouse(strip.get(), QEvent::MouseButtonPress, xOf(2.0 / 16));
    EXPECT_EQ(callsOf("pauseSong") - pausesBefore, 1);
}

// Without a loop the value is time over song length, 4 / 16 = 0.25. With one it is the share of
// the loop already played: at 10 s in a loop from 8 s lasting 4 s, (10 - 8) / 4 = 0.5.
TEST_F(ScrubberWidgetsTest, TheStripShowsTheLoopsProgressWhileALoopRuns)
{
    createRun(PlayAlongMode::practice);
    auto strip = smallStrip(PlayAlongMode::practice);
    report(4);
    EXPECT_DOUBLE_EQ(strip->value(), 0.25);
    report(10, 8, 4);
    EXPECT_DOUBLE_EQ(strip->value(), 0.5);
    report(13, 12, 0); // a loop of no length
    duration->setLoopStart(12);
    // Dividing by the loop's length of 0 would give infinity or NaN. NaN fails both comparisons,
    // so these two checks rule it out as well as values outside the range.
    EXPECT_GE(strip->value(), 0);
    EXPECT_LE(strip->value(), 1);
}

// A lone section is first and last at once, so it gets the width of an end tile, 220, and both of
// its ends are rounded. Its 30 s do not widen it: the end tiles of 4 s in the next test are 220
// wide too.
TEST_F(ScrubberWidgetsTest, OneSectionIsOneTileRoundedAtBothEnds)
{
    BigScrubberWidget::Inputs inputs;
    inputs.sections = { marker(0, 0, 30, 4) };
    BigScrubberWidget strip(inputs);
    ASSERT_EQ(strip.items().size(), 1u);
    BigScrubberItem* tile = strip.items()[0];
    EXPECT_EQ(tile->size(), QSize(220, 48));
    EXPECT_EQ(strip.contentWidth(), 24 + 220 + 24);
    QImage picture(tile->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground keeps the widget's background out of the picture.
    // With a background the rounded corners would come out opaque and the corner checks below
    // would fail.
    tile->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_LT(picture.pixelColor(1, 1).alpha(), 60);
    EXPECT_LT(picture.pixelColor(218, 1).alpha(), 60);
    EXPECT_GT(picture.pixelColor(110, 24).alpha(), 250);
}

// Goes through one set of markers three times: on a summary with a section selected, on the same
// strip with a transition selected, and on a run without a summary. Colours depend on score,
// selection and whether a summary is given.
TEST_F(ScrubberWidgetsTest, TilesAndTransitionsTakeTheirSizesPlacesAndColours)
{
    NoteHighwaySummary summary;
    summary.sections = { marker(0, 0, 4, 1), marker(2, 4, 4, 4), marker(4, 8, 4, 7), marker(6, 12, 4, 4) };
    summary.transitions = { marker(1, 3, 1, 25), marker(3, 7, 1, 25) };
    // Each entry ends with the index of the marker it belongs to, and the value before it says
    // whether that marker was passed. The first value is true for the two transitions, 1 and 3,
    // and false for the sections.
    summary.sectionScores = { { false, true, 0 }, { true, false, 1 }, { false, false, 2 }, { true, true, 3 },
        { false, true, 4 }, { false, false, 6 } };
    BigScrubberWidget::Inputs inputs;
    inputs.sections = summary.sections;
    inputs.transitions = summary.transitions;
    inputs.selected = summary.sections[1];
    // A plain pointer to the local summary, which is declared before the strip and so outlives it.
    // Keep that order.
    inputs.summary = &summary;
    BigScrubberWidget strip(inputs);
    const auto& tiles = strip.items();
    ASSERT_EQ(tiles.size(), 4u);
    std::vector<int> widths;
    for (auto* tile : tiles)
        widths.push_back(tile->width());
    // End tiles are 220 wide and inner ones 300, although all four sections last 4 s.
    EXPECT_EQ(widths, (std::vector<int> { 220, 300, 300, 220 }));
    EXPECT_EQ(tiles[0]->x(), 0); // no spacers on the summary
    EXPECT_EQ(tiles[0]->fillColour().rgba(), 0xFFC8A900u); // passed
    EXPECT_EQ(tiles[1]->fillColour().rgba(), 0xFFEA4867u); // not passed, selected
    EXPECT_EQ(tiles[2]->fillColour().rgba(), 0xFFC8A900u);
    EXPECT_EQ(tiles[3]->fillColour().rgba(), 0xFFE95D78u);
    EXPECT_TRUE(tiles[1]->textRow()->checkShown());
    EXPECT_EQ(tiles[0]->textRow()->text(), "00:00  A - " + summary.sections[0].noteName());
    // The letter goes with the note, not the position: the notes 1, 4, 7, 4 give A, B, C, B, so
    // the fourth tile repeats the second one's B.
    EXPECT_EQ(tiles[3]->textRow()->text(), "00:12  B - " + summary.sections[3].noteName());

    const auto& transitions = strip.transitionMarkers();
    ASSERT_EQ(transitions.size(), 2u);
    EXPECT_EQ(transitions[0]->x(), 156);
    // Neighbouring transitions lie one inner tile apart: 156 + 300 = 456.
    EXPECT_EQ(transitions[1]->x(), 456);
    EXPECT_EQ(transitions[0]->fillColour().rgba(), 0xFFFF8DA2u); // first transition score: not passed
    EXPECT_EQ(transitions[1]->fillColour().rgba(), 0xFFEBC700u);

    // Selecting a transition moves it to its selected place and frames it.
    inputs.selected = summary.transitions[0];
    strip.setInputs(inputs);
    EXPECT_EQ(strip.items()[0], tiles[0]); // restyled in place
    // The colours change as soon as the inputs are set, while the move from 156 to 146 is animated
    // and is therefore checked only after the scheduler has advanced.
    EXPECT_EQ(transitions[0]->fillColour().rgba(), 0xFFFF6E88u);
    EXPECT_EQ(transitions[0]->borderColour().rgba(), 0xFFC90027u);
    scheduler.advance(std::chrono::milliseconds(400));
    EXPECT_EQ(transitions[0]->x(), 146);
    EXPECT_FALSE(tiles[1]->textRow()->checkShown());

    // On a run: spacers, the grey and pale tiles, the green selection, transitions from 178.
    BigScrubberWidget::Inputs onRun;
    // No summary is set here, and that is what gives the strip its look for a run. The scores then
    // play no part in the colours.
    onRun.sections = summary.sections;
    onRun.transitions = summary.transitions;
    onRun.selected = summary.sections[2];
    BigScrubberWidget runStrip(onRun);
    EXPECT_EQ(runStrip.items()[0]->x(), 24);
    EXPECT_EQ(runStrip.items()[0]->fillColour().rgba(), 0xFFC9C9C9u);
    EXPECT_EQ(runStrip.items()[1]->fillColour().rgba(), 0xFFF8F8F8u);
    EXPECT_EQ(runStrip.items()[2]->fillColour().rgba(), 0xFF2F8400u);
    // 22 to the right of the summary's 456, while the tiles shift by the spacer's 24. The place of
    // a transition is thus not simply the summary's place plus the spacer.
    EXPECT_EQ(runStrip.transitionMarkers()[1]->x(), 478);
    EXPECT_EQ(runStrip.transitionMarkers()[1]->fillColour().rgba(), 0xFFEBEBEBu);
}

// The big strip exists only while a loop is being chosen, so bigStrip() is null before loopPressed
// and again once playing starts. Do not keep the pointer across those calls.
TEST_F(ScrubberWidgetsTest, LoopSelectionOpensTheTilesAndASecondTapClearsTheLoop)
{
    createRun(PlayAlongMode::practice);
    SongScrubberWidget scrubber(models());
    scrubber.resize(600, 80);
    EXPECT_EQ(scrubber.bigStrip(), nullptr);
    playback->loopPressed();
    ASSERT_NE(scrubber.bigStrip(), nullptr);
    EXPECT_FALSE(scrubber.sectionLabelShown());
    BigScrubberItem* verse = scrubber.bigStrip()->items()[1];
    verse->tap();
    // Stops the test here if the tap set no loop, since the next line dereferences it.
    ASSERT_TRUE(run->currentLoop());
    EXPECT_EQ(run->currentLoop()->timestamp, 8);
    EXPECT_EQ(scrubber.bigStrip()->items()[1]->fillColour(), Theme::green);
    scrubber.bigStrip()->items()[1]->tap();
    EXPECT_FALSE(run->currentLoop());
    // Playing closes the selection again.
    playback->playPressed(*run, 0);
    EXPECT_EQ(scrubber.bigStrip(), nullptr);
}

// Runs each slide for 400 ms, longer than the 300 ms it needs, so the end values are exact. The
// first pause comes before any playing and has nothing to slide out.
TEST_F(ScrubberWidgetsTest, TheSectionNameSlidesInWhenPlayingAndOutOnAPerformancePause)
{
    createRun(PlayAlongMode::performance);
    SongScrubberWidget scrubber(models());
    EXPECT_EQ(scrubber.height(), SongScrubberWidget::performanceHeight);
    EXPECT_EQ(scrubber.sectionLabelText(), "Steady Beat");
    EXPECT_EQ(scrubber.labelSlide(), 0); // hidden until the transport first reports
    playback->pausePressed();
    scheduler.advance(std::chrono::milliseconds(400));
    EXPECT_EQ(scrubber.labelSlide(), 0);
    playback->startPlaying();
    scheduler.advance(std::chrono::milliseconds(400));
    EXPECT_EQ(scrubber.labelSlide(), 1);
    EXPECT_EQ(scrubber.pauseButton()->width(), PauseButton::smallWidth);
    playback->pausePressed();
    scheduler.advance(std::chrono::milliseconds(150));
    EXPECT_GT(scrubber.pauseButton()->width(), 0) << "the button's room closes over 300 ms";
    // After 150 of the 300 ms the width must lie strictly between 0 and the full one, which shows
    // that it shrinks gradually and does not jump.
    EXPECT_LT(scrubber.pauseButton()->width(), PauseButton::smallWidth);
    scheduler.advance(std::chrono::milliseconds(250));
    EXPECT_EQ(scrubber.labelSlide(), 0);
    EXPECT_FALSE(scrubber.pauseButton()->isShown());
    EXPECT_EQ(scrubber.pauseButton()->width(), 0) << "the strip takes the whole width";
    playback->startPlaying();
    scheduler.advance(std::chrono::milliseconds(400));
    EXPECT_EQ(scrubber.pauseButton()->width(), PauseButton::smallWidth);
    playback->pausePressed();
    scheduler.advance(std::chrono::milliseconds(400));

    createRun(PlayAlongMode::tutorial);
    SongScrubberWidget tutorial(models());
    playback->startPlaying();
    scheduler.advance(std::chrono::milliseconds(400));
    playback->pausePressed();
    scheduler.advance(std::chrono::milliseconds(400));
    EXPECT_EQ(tutorial.labelSlide(), 1); // a tutorial pause leaves it shown
    EXPECT_TRUE(tutorial.pauseButton()->isShown());
    EXPECT_EQ(tutorial.pauseButton()->width(), PauseButton::smallWidth);
}

// The expected texts are taken from the models, so the test checks that the widget follows them
// after it was built and does not fix the time format.
TEST_F(ScrubberWidgetsTest, TimesAndTheLoopedSectionsNameFollowTheModels)
{
    createRun(PlayAlongMode::practice);
    SongScrubberWidget scrubber(models());
    report(5);
    EXPECT_EQ(scrubber.currentTimeText(), duration->currentTimeFormatted());
    EXPECT_EQ(scrubber.remainingTimeText(), duration->timeRemainingFormatted());
    run->changeMidiSection(run->getMidiSections()[2]);
    EXPECT_EQ(scrubber.sectionLabelText(), run->getSectionLabel());
}

TEST_F(ScrubberWidgetsTest, TopBarAndSummaryStripPaintTheirInputs)
{
    TopScrubberWidget bar(0.75, ChapterLevel::basic, AppearanceType::light);
    bar.resize(332, bar.height());
    EXPECT_EQ(bar.height(), 42);
    const QImage barPicture = bar.grab().toImage();
    // The bar starts 16 in from the left and is 332 - 2 * 16 = 300 wide. At 0.75 it is filled for
    // 225, so a probe at 100 lies well inside the fill; y = 16 + 9 is the middle of an 18-high
    // bar.
    EXPECT_TRUE(greenish(barPicture.pixelColor(16 + 100, 16 + 9)));

    NoteHighwaySummary summary;
    summary.sections = { marker(0, 0, 4, 1), marker(1, 4, 4, 4) };
    summary.sectionScores = { { false, true, 0 }, { false, false, 1 } };
    SummarySmallScrubberWidget strip(summary);
    strip.resize(300, 16);
    const QImage picture = strip.grab().toImage();
    // Two sections of equal length split the 300 width at 150, so x = 40 is in the passed one and
    // x = 260 in the other. The passed colour here differs from the 0xFFC8A900 of the big tiles,
    // while the colour for not passed is the same.
    EXPECT_TRUE(near(picture.pixelColor(40, 3), 0xFFC8B550));
    EXPECT_TRUE(near(picture.pixelColor(260, 3), 0xFFE95D78));
}

// Checks only that the pictures can be saved; nothing compares them with earlier ones. They are
// meant for looking at.
TEST_F(ScrubberWidgetsTest, ScreenshotsOfTheStrips)
{
    createRun(PlayAlongMode::practice);
    QWidget page;
    page.setStyleSheet(QStringLiteral("background: #EFEFEF;"));
    page.resize(600, 200);
    auto* scrubber = new SongScrubberWidget(models(), &page);
    scrubber->setGeometry(0, 10, 600, 80);
    page.show();
    report(10);
    playback->startPlaying();
    scheduler.advance(std::chrono::milliseconds(400));
    // The folder is made first because saving an image does not create missing folders. The path
    // is relative to the working directory.
    QDir().mkpath(QStringLiteral("artefacts"));
    EXPECT_TRUE(page.grab().save(QStringLiteral("artefacts/song-scrubber-practice.png")));
    playback->loopPressed();
    scrubber->bigStrip()->items()[1]->tap();
    // Lets the animations come to rest so that the picture does not catch them halfway.
    scheduler.advance(std::chrono::milliseconds(400));
    EXPECT_TRUE(page.grab().save(QStringLiteral("artefacts/song-scrubber-loop-selection.png")));
}
