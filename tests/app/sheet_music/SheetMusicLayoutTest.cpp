#include "SheetMusicFixture.h"
#include "SheetMusicRun.h"

#include "models/provider/PlayAlongModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace sheet_test;

namespace {

// Length of an eighth triplet, three of which fill a quarter.
constexpr double twelfth = 1.0 / 12;
// Where the third eighth triplet of a beat starts, and also the length of a quarter triplet.
constexpr double sixth = 1.0 / 6;
constexpr double twentyFourth = 1.0 / 24;

// One bar with its metre and notes, and the brief text of the items it must give.
struct LayoutCase
{
    const char* name;
    int numerator;
    int denominator;
    std::vector<Placed> notes;
    const char* expected;
};

// Carries no state; TEST_P needs a fixture class to hand out the cases.
class BarLayout : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(BarLayout, GivesTheBarsItemsInOrder)
{
    const LayoutCase& c = GetParam();
    SongBuilder song;
    song.bar(c.numerator, c.denominator, c.notes);
    const SheetMusicLayout::Result result = song.layout();
    // The items are compared only when the layout reports no error, so a failed layout shows up as
    // such and not as a text difference.
    ASSERT_FALSE(result.error);
    EXPECT_EQ(brief(result.items).toStdString(), c.expected);
}

// Take classC3: the notes at 0 and 5/24 lie 0.2083 apart. The first is written as 0.08333, rests
// of 0.04167 and 0.08333 fill the gap, the second lasts 0.04167 up to the beat at 0.25, and a
// quarter and a half rest complete the bar. Lengths are printed with four significant digits. An
// empty bar gives R1 in beat 0 in any metre listed, while the other 6/8 and 12/8 bars count
// dotted-quarter beats from 1 and the quarter metres count from 0.
const LayoutCase layoutCases[] = {
    { "emptyBar", 4, 4, {}, "R1@0:0" },
    { "emptyBarInThreeFour", 3, 4, {}, "R1@0:0" },
    { "emptyBarInSixEight", 6, 8, {}, "R1@0:0" },
    { "loneQuarter", 4, 4, { { 0 } }, "N0.25@0:0 R0.25@0.25:1 R0.5@0.5:2" },
    // Half rests start on even beats only.
    { "loneQuarterInThreeFour", 3, 4, { { 0 } }, "N0.25@0:0 R0.25@0.25:1 R0.25@0.5:2" },
    // Not a dotted quarter: the note ends with its beat.
    { "quarterThenEighthOffTheBeat", 4, 4, { { 0 }, { 0.375 } }, "N0.25@0:0 R0.125@0.25:1 N0.125@0.375:1 R0.5@0.5:2" },
    { "eighthTriplets", 4, 4, { { 0 }, { twelfth }, { sixth }, { 0.25 } },
        "N0.08333@0:0 N0.08333@0.08333:0 N0.08333@0.1667:0 N0.25@0.25:1 R0.5@0.5:2" },
    { "leadingRestsBeforeThreeEighths", 4, 4, { { 0.375 } }, "R0.25@0:0 R0.125@0.25:1 N0.125@0.375:1 R0.5@0.5:2" },
    { "flamOnOneDrum", 4, 4, { { 0 }, { 0.01 }, { 0.5 } }, "N0.25@0:0F R0.25@0.25:1 N0.25@0.5:2 R0.25@0.75:3" },
    // The kick sounds with the flam's first note and loses the mark; it takes the gap to the follow-up's next.
    { "flamWithAKickOnTheFirstNote", 4, 4, { { 0, 38 }, { 0, 36 }, { 0.01, 38 }, { 0.5, 38 } },
        "N0.25@0:0F N0.5@0:0 R0.25@0.25:1 N0.25@0.5:2 R0.25@0.75:3" },
    // The rests after a chord are placed once.
    { "simultaneousKickAndHiHat", 4, 4, { { 0, 36 }, { 0, 42 }, { 0.5, 36 }, { 0.5, 42 } },
        "N0.25@0:0 N0.25@0:0 R0.25@0.25:1 N0.25@0.5:2 N0.25@0.5:2 R0.25@0.75:3" },
    { "classesAandB", 4, 4, { { 0 }, { 7.0 / 48 }, { 0.25 } },
        "N0.125@0:0 R0.02083@0.125:0 N0.0625@0.1458:0 R0.04167@0.2083:0 N0.25@0.25:1 R0.5@0.5:2" },
    { "classC1QuarterTripletGap", 4, 4, { { 0 }, { sixth }, { 0.25 } },
        "N0.08333@0:0 R0.08333@0.08333:0 N0.08333@0.1667:0 N0.25@0.25:1 R0.5@0.5:2" },
    // C2 for the quarter-long gap, C6 to the end of the dotted-quarter beat with the compound fill.
    { "classesC2andC6InTwelveEight", 12, 8, { { 0 }, { 0.25 } },
        "N0.125@0:1 R0.125@0.125:1 N0.125@0.25:1 R0.5@0.375:2 R0.375@1.125:4" },
    { "classC3", 4, 4, { { 0 }, { 5.0 / 24 } },
        "N0.08333@0:0 R0.04167@0.08333:0 R0.08333@0.125:0 N0.04167@0.2083:0 R0.25@0.25:1 R0.5@0.5:2" },
    { "classC4InSixEight", 6, 8, { { 0 }, { 0.3125 }, { 0.375 } },
        "N0.125@0:1 R0.125@0.125:1 R0.0625@0.25:1 N0.0625@0.3125:1 N0.375@0.375:2" },
    { "classC5", 4, 4, { { 0 }, { 0.15625 } },
        "N0.09375@0:0 R0.0625@0.09375:0 N0.09375@0.1563:0 R0.25@0.25:1 R0.5@0.5:2" },
    { "classC7EighthOffTheSixteenthGrid", 4, 4, { { 0 }, { twelfth }, { 5.0 / 24 }, { 0.25 } },
        "N0.08333@0:0 N0.04167@0.08333:0 R0.08333@0.125:0 N0.04167@0.2083:0 N0.25@0.25:1 R0.5@0.5:2" },
    { "classDWithTripletOffsetInTheNextBeat", 4, 4, { { 0 }, { 2.0 / 3 } },
        "N0.25@0:0 R0.25@0.25:1 R0.08333@0.5:2 R0.08333@0.5833:2 N0.08333@0.6667:2 R0.25@0.75:3" },
    { "classDWithBeatRestFill", 4, 4, { { 0 }, { 0.5625 } }, "N0.25@0:0 R0.25@0.25:1 R0.0625@0.5:2 N0.1875@0.5625:2 R0.25@0.75:3" },
    { "classDDottedSixteenth", 4, 4, { { 0.09375 }, { 0.3125 } },
        "R0.0625@0:0 R0.03125@0.0625:0 N0.09375@0.09375:0 R0.0625@0.1875:0 R0.0625@0.25:1 N0.1875@0.3125:1 R0.5@0.5:2" },
    { "leadingQuarterTripletBeforeASixteenthTriplet", 4, 4, { { sixth }, { 5.0 / 24 } },
        "R0.125@0:0 R0.04167@0.125:0 N0.04167@0.1667:0 N0.04167@0.2083:0 R0.25@0.25:1 R0.5@0.5:2" },
    { "leadingQuarterTripletBeforeTheBeat", 4, 4, { { sixth }, { 0.25 } },
        "R0.08333@0:0 R0.08333@0.08333:0 N0.08333@0.1667:0 N0.25@0.25:1 R0.5@0.5:2" },
    { "leadingEighthTriplet", 4, 4, { { twelfth }, { sixth }, { 0.25 } },
        "R0.08333@0:0 N0.08333@0.08333:0 N0.08333@0.1667:0 N0.25@0.25:1 R0.5@0.5:2" },
    // 0.03 is no sum of rest values: the bar starts with a gap.
    { "leadingGapWithoutRestValue", 4, 4, { { 0.03 } }, "N0.22@0.03:0 R0.25@0.25:1 R0.5@0.5:2" },
};

// The case name becomes the end of the test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(SheetMusicLayout, BarLayout, ::testing::ValuesIn(layoutCases),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(SheetMusicLayout, NoteInTheLastThirtySecondMakesTheNextBarsFirstNoteItsFlam)
{
    SongBuilder song;
    // The note at 0.98 sounds at 1.96 s, 0.04 s before the next bar's first note at 2 s, which is
    // close enough for a flam.
    song.bar(4, 4, { { 0.98 } }).bar(4, 4, { { 0 }, { 0.5 } });
    const SheetMusicLayout::Result result = song.layout();
    ASSERT_FALSE(result.error);
    // The rests add up to 0.96875, and the 0.01125 left before the note stays a gap. The note
    // keeps only the 0.02 up to the bar line.
    EXPECT_EQ(brief(result.items, 0).toStdString(),
        "R0.5@0:0 R0.25@0.5:2 R0.125@0.75:3 R0.0625@0.875:3 R0.03125@0.9375:3 N0.02@0.98:3F");
    // The follow-up at the bar line has no item.
    EXPECT_EQ(brief(result.items, 1).toStdString(), "N0.25@0.5:2 R0.25@0.75:3");
}

// The list is sorted by position within the bar and then by bar, so one bar's items do not lie
// next to each other. Code that wants a single bar has to filter by the bar number.
TEST(SheetMusicLayout, BarsInterleaveByPositionAndKeepEachBarsOrder)
{
    SongBuilder song;
    song.bar(4, 4, { { 0 }, { 0.5 } }).bar(4, 4, { { 0 } });
    const SheetMusicLayout::Result result = song.layout();
    ASSERT_FALSE(result.error);
    EXPECT_EQ(brief(result.items).toStdString(), "N0.25@0:0 N0.25@0:0 R0.25@0.25:1 R0.25@0.25:1 N0.25@0.5:2 R0.5@0.5:2 R0.25@0.75:3");
    std::vector<int> bars;
    for (const SheetMusicItem& item : result.items)
        bars.push_back(item.bar);
    EXPECT_EQ(bars, (std::vector<int> { 0, 1, 0, 1, 0, 1, 0 }));
    // Filtering by bar restores the reading order of the second bar.
    EXPECT_EQ(brief(result.items, 1).toStdString(), "N0.25@0:0 R0.25@0.25:1 R0.5@0.5:2");
}

TEST(SheetMusicLayout, SectionMarkersAndTheStretchAfterTheLastBarAreLeftOut)
{
    SongBuilder song;
    // Notes 1 and 29 are markers and give no item, so the bar opens with a half rest up to the
    // kick at 0.5.
    song.bar(4, 4, { { 0, 1 }, { 0, 29 }, { 0.5, 36 } });
    // Pushed by hand because bar() would add a bar for it: the only bar ends at 2 s, and this note
    // sounds at 2.5 s.
    song.notes.push_back({ .index = 9, .timestamp = 2.5, .duration = 0.1, .note = 38, .velocity = 90 });
    const SheetMusicLayout::Result result = song.layout();
    ASSERT_FALSE(result.error);
    EXPECT_EQ(brief(result.items).toStdString(), "R0.5@0:0 N0.25@0.5:2 R0.25@0.75:3");
}

// Pins the exact wording: whole numbers appear without decimals, and a rest prints null where a
// note prints its number.
TEST(SheetMusicLayout, TextFormNamesTypeNoteAndFlam)
{
    SongBuilder song;
    song.bar(4, 4, { { 0, 36 } });
    const auto items = song.layout().items;
    EXPECT_EQ(items.front().debugText(), "SheetMusicType.note, duration: 0.25, position: 0, bar: 0, beat: 0 note: 36, flam, false");
    EXPECT_EQ(items.back().debugText(), "SheetMusicType.rest, duration: 0.5, position: 0.5, bar: 0, beat: 2 note: null, flam, false");
}

// The run model keeps the items of the last good layout and notifies only for a new one.
class RunLayout : public ::testing::Test
{
protected:
    PlayAlongModel model { false, nullptr, Chapter {}, Course {}, Difficulty {}, false, PlayAlongMode::performance };

    // Feeds the song in the order notes, signatures, tempos, bar lines. One tempo of 120 from the
    // start matches the 2 s per whole note that SongBuilder used for its timestamps. The bar lines
    // come from the song's length in seconds, 4 s for two 4/4 bars.
    void load(const SongBuilder& song)
    {
        const std::vector<TimeSignature>& signatures = song.signatures;
        model.startSendingMidi();
        for (const Midi& note : song.notes)
            model.addMidiData(note);
        model.startSendingTimeSignatures();
        for (const TimeSignature& signature : signatures)
            model.addTimeSignature(signature.time, signature.numerator, signature.denominator);
        model.startSendingTempos();
        model.addTempo(0, 120);
        model.temposSent();
        model.createBarTimestamps(song.barStart * secondsPerWhole);
    }
};

TEST_F(RunLayout, StoresTheItemsAndNotifiesOnce)
{
    SongBuilder song;
    song.bar(4, 4, { { 0 } }).bar(4, 4, {});
    load(song);
    // Loading alone lays nothing out: the optional stays empty until calculateSheetMusic runs.
    EXPECT_FALSE(model.sheetMusicItems());
    // The spy is created after load, so signals sent while loading are not counted.
    QSignalSpy changed(&model, &PlayAlongTarget::changed);
    // The result is an optional error text, so false means success.
    EXPECT_FALSE(model.calculateSheetMusic());
    EXPECT_EQ(changed.count(), 1);
    ASSERT_TRUE(model.sheetMusicItems());
    // The empty second bar's whole rest comes second, since it shares position 0 with the first
    // bar's note.
    EXPECT_EQ(brief(*model.sheetMusicItems()).toStdString(), "N0.25@0:0 R1@0:0 R0.25@0.25:1 R0.5@0.5:2");
}

TEST_F(RunLayout, ABarWithNotesBeforeAnyTimeSignatureKeepsTheOldItemsQuietly)
{
    SongBuilder song;
    song.bar(4, 4, { { 0 } }).bar(4, 4, { { 0 } });
    load(song);
    ASSERT_FALSE(model.calculateSheetMusic());
    // A copy, so that the comparison at the end does not read the list the second calculation
    // might have changed.
    const std::vector<SheetMusicItem> before = *model.sheetMusicItems();

    // The bars stay; the only signature now starts at the end of the first bar.
    model.startSendingTimeSignatures();
    // Bar 0 starts at 0 s, before this signature at 2 s, so its note has no metre to be laid out
    // in.
    model.addTimeSignature(2.0, 4, 4);
    QSignalSpy changed(&model, &PlayAlongTarget::changed);
    const std::optional<QString> error = model.calculateSheetMusic();
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains(QStringLiteral("bar 0")));
    // A failed layout changes nothing for listeners, so none are told.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(brief(*model.sheetMusicItems()), brief(before));
}

// Nothing is loaded here. An empty list is a valid result and differs from the unset optional
// before any calculation.
TEST_F(RunLayout, SongWithoutBarsGivesAnEmptyListAndStillNotifies)
{
    QSignalSpy changed(&model, &PlayAlongTarget::changed);
    EXPECT_FALSE(model.calculateSheetMusic());
    EXPECT_EQ(changed.count(), 1);
    ASSERT_TRUE(model.sheetMusicItems());
    EXPECT_TRUE(model.sheetMusicItems()->empty());
}

} // namespace

namespace {

// The demo song's drum part as the run lays it out, checked by eye against its rendered notation
// (screenshots/sheet_music_mid_song.png) and pinned: a groove bar of kick, snare and eighth hi-hats, and the
// tom fill of the last bar.
TEST(SheetMusicLayout, DemoSongDrumPartIsPinned)
{
    sheet_test::DemoRun demo;
    // Refers to the list inside the run, so demo has to outlive it.
    const auto& items = *demo.run->sheetMusicItems();
    // Kick or snare with the hi-hat on every beat, then the hi-hat alone: the chord's notes come by song index.
    const auto firstBar = std::find_if(items.begin(), items.end(), [](const SheetMusicItem& item) { return item.bar == 0; });
    ASSERT_NE(firstBar, items.end());
    EXPECT_EQ(firstBar->midi->note, 36);
    // Eight eighth hi-hats with a kick or snare on each of the four beats make twelve items; both
    // notes of a chord share position and beat.
    EXPECT_EQ(brief(items, 0).toStdString(), "N0.125@0:0 N0.125@0:0 N0.125@0.125:0 N0.125@0.25:1 N0.125@0.25:1 N0.125@0.375:1 "
                                          "N0.125@0.5:2 N0.125@0.5:2 N0.125@0.625:2 N0.125@0.75:3 N0.125@0.75:3 N0.125@0.875:3");
    // Eight single eighths, without a second note at any position.
    EXPECT_EQ(brief(items, 3).toStdString(), "N0.125@0:0 N0.125@0.125:0 N0.125@0.25:1 N0.125@0.375:1 N0.125@0.5:2 N0.125@0.625:2 "
                                          "N0.125@0.75:3 N0.125@0.875:3");
}

} // namespace
