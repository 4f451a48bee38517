/*
 * Checks where notation lands on the page by painting into a recording device and comparing
 * coordinates. Most tests build a short song, draw one bar through BarRecording and pick strokes
 * by pen width: 4 for beams, 2 for cross heads, 1 for ledger lines and the hi-hat plus. The two
 * rest tests call SheetMusicGlyphs directly. With barX 20 the first note stands at 55, and a
 * position p in whole notes lies 480 × p further right, so a quarter takes 120 and a sixteenth 30.
 */
#include "NotationRecording.h"

#include "utils/painters/SheetMusicGlyphs.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

using namespace sheet_test;

namespace {

constexpr double sixteenth = 0.0625;

// A rest at the start of bar 0; the glyph tests place it through the point they pass, so only the
// duration matters to them.
SheetMusicItem restOf(double duration)
{
    return { .type = SheetMusicType::rest, .duration = duration, .position = 0, .bar = 0, .beat = 0, .midi = std::nullopt, .flam = false };
}

TEST(SheetMusicGlyphs, FourSixteenthsBeamStemToStemAndTheLastHasNoFlagOrStub)
{
    BarRecording bar;
    // The quarter at 0.25 ends the fourth sixteenth at the beat. Without it that note would have
    // no follow-up to limit its length.
    bar.build(SongBuilder().bar(4, 4, { { 0 }, { sixteenth }, { 2 * sixteenth }, { 3 * sixteenth }, { 0.25 } }));
    bar.draw(0);
    const auto beams = linesOfWidth(bar.device, 4.0);
    // Notes stand at 55, 85, 115, 145; their stems 5 to the right.
    for (double x : { 55.0, 85.0, 115.0 })
    {
        // Stems stand at x + 5 and x + 35. The upper beam reaches 0.75 past both and the lower one
        // 0.5, so neighbouring beams overlap at the stem.
        EXPECT_TRUE(hasLine(beams, { x + 4.25, 54 }, { x + 35.75, 54 })) << x;
        EXPECT_TRUE(hasLine(beams, { x + 4.5, 60 }, { x + 35.5, 60 })) << x;
    }
    // Three gaps between four stems, with two beams each.
    EXPECT_EQ(beams.size(), 6u);
    // A stub would run 10 to the left from the fourth stem at 150, on the height of the second
    // beam.
    EXPECT_FALSE(hasLine(beams, { 149.5, 60 }, { 139.5, 60 }));
    // No flag hangs from the fourth stem (a flag path starts at the stem top).
    EXPECT_FALSE(hasPoint(pathStarts(bar.device), { 150, 25 }));
    // The other possible flag start is the stem top of an unbeamed snare note, 99 − 29 = 70, as in
    // the lone eighth below.
    EXPECT_FALSE(hasPoint(pathStarts(bar.device), { 150, -29 + 99 }));
}

TEST(SheetMusicGlyphs, LoneEighthHasOneFlagAndLoneSixteenthASecondOneLowerRight)
{
    BarRecording eighth;
    // The note at 0.125 lasts until the quarter at 0.25, so it is an eighth with no partner to
    // beam with.
    eighth.build(SongBuilder().bar(4, 4, { { 0.125 }, { 0.25 } }));
    eighth.draw(0);
    // The eighth stands at 55 + 60; its stem top is the snare head (99) − 29.
    auto starts = pathStarts(eighth.device);
    EXPECT_TRUE(hasPoint(starts, { 120, 70 }));
    EXPECT_FALSE(hasPoint(starts, { 121, 79 }));
    EXPECT_TRUE(linesOfWidth(eighth.device, 4.0).empty());

    BarRecording sixteenthNote;
    // Position 0.1875 gives x 55 + 90 = 145 and a stem at 150. The second flag starts 1 right of
    // and 9 below the first.
    sixteenthNote.build(SongBuilder().bar(4, 4, { { 0.1875 }, { 0.25 } }));
    sixteenthNote.draw(0);
    starts = pathStarts(sixteenthNote.device);
    EXPECT_TRUE(hasPoint(starts, { 150, 70 }));
    EXPECT_TRUE(hasPoint(starts, { 151, 79 }));
}

TEST(SheetMusicGlyphs, CrashesGetOneLedgerLine)
{
    struct Case
    {
        int note;
        double expectedY;
        double absentY;
    };
    // absentY is one line spacing of 10 above the expected ledger line, where a second one would
    // be.
    for (const Case c : { Case { 49, 74, 64 }, Case { 57, 64, 54 } })
    {
        BarRecording bar;
        bar.build(SongBuilder().bar(4, 4, { { 0, c.note } }));
        bar.draw(0);
        const auto thin = linesOfWidth(bar.device, 1.0);
        // The ledger line reaches 6 to each side of the head at 55.
        EXPECT_TRUE(hasLine(thin, { 49, c.expectedY }, { 61, c.expectedY })) << c.note;
        EXPECT_FALSE(hasLine(thin, { 49, c.absentY }, { 61, c.absentY })) << c.note;
    }
}

TEST(SheetMusicGlyphs, OpenHiHatGetsACircleAndTheNextClosedOneAPlusAcrossBars)
{
    BarRecording bars;
    // Note 46 is the open hi-hat and 42 the closed one.
    bars.build(SongBuilder().bar(4, 4, { { 0, 46 } }).bar(4, 4, { { 0, 42 }, { 0.5, 42 } }));
    bars.draw(0);
    const auto circles = bars.device.callsOf(RecordingPaintDevice::Kind::path);
    // The circle is found by its box, 8 wide and centred over the note at 55, because its start
    // point alone would not tell its size.
    const bool circleAbove = std::any_of(circles.begin(), circles.end(), [](const auto& call) {
        const QRectF box = call.devicePath().boundingRect();
        return std::abs(box.center().x() - 55) < 0.01 && std::abs(box.center().y() - 38) < 0.01 && std::abs(box.width() - 8) < 0.01;
    });
    EXPECT_TRUE(circleAbove);
    // This flag carries the open state from one draw to the next. The plus in the second bar
    // depends on it, so both bars must be drawn in order on the same BarRecording.
    EXPECT_TRUE(bars.openHiHatShown);

    // Drops the first bar's calls so that the lines below can only come from the second.
    bars.device.clear();
    bars.draw(1, 556);
    const auto thin = linesOfWidth(bars.device, 1.0);
    // The plus over the first closed hi-hat of the next bar, none over the second (at 556 + 35 + 240).
    EXPECT_TRUE(hasLine(thin, { 591, 43 }, { 591, 33 }));
    EXPECT_FALSE(hasLine(thin, { 831, 43 }, { 831, 33 }));
    EXPECT_FALSE(bars.openHiHatShown);
}

// A closed hi-hat at the same position cancels the open mark, so nothing is carried over to the
// next bar either.
TEST(SheetMusicGlyphs, OpenHiHatWithAClosedOneGetsNoCircle)
{
    BarRecording bar;
    bar.build(SongBuilder().bar(4, 4, { { 0, 46 }, { 0, 42 } }));
    bar.draw(0);
    EXPECT_FALSE(bar.openHiHatShown);
}

TEST(SheetMusicGlyphs, RestsHangAtTheirOffsetsBelowTheTopLine)
{
    struct Case
    {
        double duration;
        double hang;
    };
    // Triplet values hang like their plain neighbours: 1/12 like the eighth at 13, 1/24 like the
    // sixteenth at 23.
    for (const Case c : { Case { 0.125, 13 }, Case { 1.0 / 12, 13 }, Case { 0.0625, 23 }, Case { 1.0 / 24, 23 }, Case { 0.25, 6 } })
    {
        RecordingPaintDevice device;
        QPainter painter(&device);
        SheetMusicGlyphs::drawShortRest(painter, restOf(c.duration), QPointF(100, 84));
        painter.end();
        // front() on an empty list is undefined, so the test stops here if nothing was drawn.
        ASSERT_FALSE(device.calls().empty());
        EXPECT_DOUBLE_EQ(device.calls().front().transform.dy(), 84 + c.hang) << c.duration;
        EXPECT_DOUBLE_EQ(device.calls().front().transform.dx(), 100) << c.duration;
    }
}

TEST(SheetMusicGlyphs, WholeRestHangsFromTheSecondLineInTheBarsMiddleAndHalfRestSitsLower)
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    const TimeSignature common;
    SheetMusicGlyphs::drawLongRest(painter, common, restOf(1), QPointF(25, 84));
    SheetMusicGlyphs::drawLongRest(painter, common, restOf(0.5), QPointF(25, 84));
    painter.end();
    const auto rects = device.callsOf(RecordingPaintDevice::Kind::path);
    ASSERT_EQ(rects.size(), 2u);
    // A 4/4 bar is 536 wide, so the whole rest starts at its half, 268, and the half rest at its
    // quarter, 134. Their tops lie 10 and 16 below the top line at 84.
    EXPECT_EQ(rects[0].devicePath().boundingRect(), QRectF(25 + 268, 94, 10, 5));
    EXPECT_EQ(rects[1].devicePath().boundingRect(), QRectF(25 + 134, 100, 10, 5));
}

TEST(SheetMusicGlyphs, ThreeEighthTripletsGetATripletNumberOverTheMiddleStemWithoutBracket)
{
    BarRecording bar;
    bar.build(SongBuilder().bar(4, 4, { { 0 }, { 1.0 / 12 }, { 1.0 / 6 }, { 0.25 } }));
    bar.draw(0);
    const auto texts = textsOf(bar.device);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "3");
    EXPECT_EQ(texts[0].pixelSize, 14);
    // Centred on the middle note's stem (20 + 35 + 40 + 5).
    QFont font;
    // The font must match the painted one in size, weight and slant, or the measured width of the
    // number would shift the computed centre.
    font.setPixelSize(14);
    font.setBold(true);
    font.setItalic(true);
    EXPECT_NEAR(texts[0].origin.x() + QFontMetricsF(font).horizontalAdvance("3") / 2, 100, 0.01);
    // No bracket: no thin horizontal line 8 above the beam.
    for (const QLineF& line : linesOfWidth(bar.device, 1.0))
        EXPECT_FALSE(std::abs(line.y1() - 46) < 0.01 && std::abs(line.y2() - 46) < 0.01);
}

// The same six notes are drawn twice; only the section around them differs. Outside a triplet
// section they read as two groups of three, inside one as a single group of six.
TEST(SheetMusicGlyphs, SixSixteenthTripletsShowTwoThreesOutsideATripletSectionAndOneSixInside)
{
    std::vector<Placed> triplets;
    for (int k = 0; k < 6; ++k)
        triplets.push_back({ k / 24.0 });
    triplets.push_back({ 0.25 });
    std::vector<Placed> eighthTriplets;
    for (int k = 0; k < 12; ++k)
        eighthTriplets.push_back({ k / 12.0 });

    BarRecording outside;
    outside.build(SongBuilder().bar(4, 4, triplets));
    outside.draw(0);
    auto texts = textsOf(outside.device);
    ASSERT_EQ(texts.size(), 2u);
    for (const DrawnText& text : texts)
    {
        EXPECT_EQ(text.text, "3");
        EXPECT_EQ(text.pixelSize, 12);
    }

    // A section made mostly of eighth triplets.
    BarRecording inside;
    // The marker covers both bars and has to be set before build, which hands it to the index.
    inside.markers = { Midi { .index = 100, .timestamp = 0, .duration = 100, .note = 4, .velocity = 100 } };
    inside.build(SongBuilder().bar(4, 4, triplets).bar(4, 4, eighthTriplets));
    // Checks the precondition first: twelve eighth triplets in the second bar outweigh the first
    // bar's other values.
    ASSERT_TRUE(inside.index.tupletSections().at(0));
    inside.draw(0);
    texts = textsOf(inside.device);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "6");
    EXPECT_EQ(texts[0].pixelSize, 14);
}

TEST(SheetMusicGlyphs, ChordsShareOneXAndTheUpperHeadOfASecondMovesRight)
{
    BarRecording kit;
    kit.build(SongBuilder().bar(4, 4, { { 0, 38 }, { 0, 36 }, { 0.25, 38 } }));
    // The lowest drum comes first at one position.
    ASSERT_EQ(kit.index.barItems(0)[0].midi->note, 36);
    kit.draw(0);
    const auto ovals = kit.device.callsOf(RecordingPaintDevice::Kind::path);
    std::vector<QPointF> heads;
    // Filled paths of more than four elements are taken as heads. Other shapes may slip in without
    // harm, since the checks only ask whether a point is present. The glyph's origin lies 1 below
    // the head's height, hence the shift.
    for (const auto& call : ovals)
        if (call.brush.style() != Qt::NoBrush && call.path.elementCount() > 4)
            heads.push_back(call.transform.map(QPointF(0, 0)) - QPointF(0, 1));
    // Kick and snare at x 55 (heads at 119 and 99); the chord advanced the bar by one quarter only.
    EXPECT_TRUE(hasPoint(heads, { 55, 119 }));
    EXPECT_TRUE(hasPoint(heads, { 55, 99 }));
    // One quarter after 55 is 175; had the chord's two notes each advanced the bar, the snare
    // would stand further right.
    EXPECT_TRUE(hasPoint(heads, { 175, 99 }));

    BarRecording second;
    second.build(SongBuilder().bar(4, 4, { { 0, 42 }, { 0, 53 } }));
    second.draw(0);
    const auto crosses = linesOfWidth(second.device, 2.0);
    // Closed hi-hat (79) moves 12 right of the ride bell (84), which keeps the item's x.
    EXPECT_TRUE(hasLine(crosses, { 67 - 5, 80 - 6 }, { 67 + 5, 80 + 4 }));
    EXPECT_TRUE(hasLine(crosses, { 55 - 5, 85 - 6 }, { 55 + 5, 85 + 4 }));
}

// The rounded inputs such as 0.0833333 show that the classes compare with a tolerance and not for
// exact equality.
TEST(SheetMusicGlyphs, DurationClassesRecogniseTheLayoutsValues)
{
    EXPECT_TRUE(SheetMusicGlyphs::isFlagged(0.125));
    EXPECT_TRUE(SheetMusicGlyphs::isFlagged(0.0833333));
    EXPECT_FALSE(SheetMusicGlyphs::isFlagged(0.25));
    EXPECT_TRUE(SheetMusicGlyphs::isSixteenthLevel(0.0416667));
    EXPECT_FALSE(SheetMusicGlyphs::isSixteenthLevel(0.125));
    EXPECT_TRUE(SheetMusicGlyphs::isThirtySecondLevel(0.03125));
    EXPECT_TRUE(SheetMusicGlyphs::isTripletValue(1.0 / 6));
    EXPECT_FALSE(SheetMusicGlyphs::isTripletValue(0.125));
    EXPECT_TRUE(SheetMusicGlyphs::isDotted(0.1875));
}

} // namespace
