// The grade bar's colours, fill and marks, painted and probed.
#include "PainterProbe.h"

#include "utils/painters/DashedLinePainter.h"
#include "utils/painters/TopScrubberPainter.h"

#include <gtest/gtest.h>

namespace {

constexpr QRgb gold = 0xFFDBB900;
constexpr QRgb green = 0xFF00A21F;
constexpr QRgb red = 0xFFFF1744;
constexpr QRgb grey = 0xFFC9C9C9;

// The 300 width makes positions easy to work out: a value of 0.75 fills up to x = 225, and the
// quarter marks stand at 75, 150, 225 and the right end.
QImage bar(double value, ChapterLevel level, AppearanceType appearance = AppearanceType::light)
{
    return paintInto({ 300, 18 }, [&](QPainter& p) { TopScrubberPainter(value, level, appearance).paint(p, { 300, 18 }); });
}

// The centre disc of the mark at fraction c, probed above the check mark.
QColor markCentre(const QImage& image, double c) { return image.pixelColor(std::min(int(c * 300), 299) - 2, 5); }

} // namespace

// At three quarters the colour depends on the level: green for basic and moderate, red for
// challenging. A full bar is gold, also above 1, as 1.3 shows. For basic the grey gives way to red
// somewhere above 0.2 and no later than 0.25.
TEST(TopScrubberPainterTest, LevelColourFollowsTheValueAndTheLevel)
{
    struct Case
    {
        double value;
        ChapterLevel level;
        QRgb colour;
    };
    const Case cases[] = {
        { 1.0, ChapterLevel::basic, gold },
        { 1.3, ChapterLevel::challenging, gold },
        { 0.75, ChapterLevel::basic, green },
        { 0.75, ChapterLevel::moderate, green },
        { 0.75, ChapterLevel::challenging, red },
        { 0.25, ChapterLevel::basic, red },
        { 0.2, ChapterLevel::basic, grey },
    };
    for (const Case& c : cases)
        EXPECT_EQ(TopScrubberPainter::lookFor(c.value, c.level).level.rgba(), c.colour) << c.value;
    // The grey bar keeps the red fill.
    EXPECT_EQ(TopScrubberPainter::lookFor(0.2, ChapterLevel::basic).fill,
        TopScrubberPainter::lookFor(0.5, ChapterLevel::basic).fill);
}

// A mark takes the level's colour once the value reaches it, equality included, and is grey until
// then. With 0.75 the marks at 0.25 and 0.75 are therefore green and the one at the end is still
// grey.
TEST(TopScrubberPainterTest, ThreeQuartersIsGreenForBasicAndRedForChallenging)
{
    const QImage basic = bar(0.75, ChapterLevel::basic);
    EXPECT_TRUE(near(markCentre(basic, 0.25), green));
    EXPECT_TRUE(near(markCentre(basic, 0.75), green)); // reached exactly
    EXPECT_TRUE(near(markCentre(basic, 1.0), grey));
    EXPECT_TRUE(greenish(basic.pixelColor(100, 9)));

    const QImage challenging = bar(0.75, ChapterLevel::challenging);
    EXPECT_TRUE(near(markCentre(challenging, 1.0), grey));
    // Only the end mark: above the track at the quarter marks there is nothing.
    EXPECT_EQ(challenging.pixelColor(75, 1).alpha(), 0);
    EXPECT_EQ(challenging.pixelColor(225, 1).alpha(), 0);
    // The counterpart to the two checks above: the same pixel is painted on the basic bar, so the
    // probe really lies where a quarter mark would be.
    EXPECT_GT(basic.pixelColor(75, 1).alpha(), 0);
    const QColor fill = challenging.pixelColor(100, 9);
    EXPECT_GT(fill.red(), 150);
    EXPECT_LT(fill.green(), 40);
}

TEST(TopScrubberPainterTest, FullBarIsGoldToTheEndAndLowBarShowsGreyMarks)
{
    const QImage full = bar(1.0, ChapterLevel::moderate);
    for (const double c : { 0.25, 0.5, 0.75, 1.0 })
        EXPECT_TRUE(near(markCentre(full, c), gold)) << c;
    // The fill is tested by channel limits and not by one exact colour, unlike the marks, whose
    // centres are compared with the named colours.
    const QColor end = full.pixelColor(280, 9);
    EXPECT_GT(end.red(), 150);
    EXPECT_GT(end.green(), 120);
    EXPECT_LT(end.blue(), 40);

    // 0.2 of 300 ends the fill at x = 60, before the first mark at 75. The probe at 40 is inside
    // it, and the one at 120 is on bare track between the marks at 75 and 150.
    const QImage low = bar(0.2, ChapterLevel::basic);
    for (const double c : { 0.25, 0.5, 0.75, 1.0 })
        EXPECT_TRUE(near(markCentre(low, c), grey)) << c;
    // Filled up to a fifth of the bar, the light track after it.
    EXPECT_GT(low.pixelColor(40, 9).red(), 150);
    EXPECT_LT(low.pixelColor(40, 9).green(), 40);
    EXPECT_TRUE(greyish(low.pixelColor(120, 9)));
    EXPECT_GT(low.pixelColor(120, 9).red(), 200);
}

TEST(TopScrubberPainterTest, DarkAppearanceDrawsTheDarkTrack)
{
    // A value of 0 leaves the track unfilled, so the probe sees the track's own colour.
    const QImage dark = bar(0, ChapterLevel::basic, AppearanceType::dark);
    const QColor track = dark.pixelColor(120, 9);
    EXPECT_TRUE(greyish(track));
    EXPECT_LT(track.red(), 0x70);
    EXPECT_TRUE(TopScrubberPainter(0.5, ChapterLevel::basic, AppearanceType::light)
            .shouldRepaint(TopScrubberPainter(0.4, ChapterLevel::basic, AppearanceType::light)));
    // Only a changed value asks for a repaint: here level and appearance both differ and the
    // answer is still no.
    EXPECT_FALSE(TopScrubberPainter(0.5, ChapterLevel::basic, AppearanceType::light)
            .shouldRepaint(TopScrubberPainter(0.5, ChapterLevel::challenging, AppearanceType::dark)));
}

// A dash of 4 and a gap of 3 repeat every 7 rows, so dashes start at 0, 7 and 14. In a box 11 wide
// the middle is 5.5, which puts a line of width 1 on column 5.
TEST(DashedLinePainterTest, DashesRunDownTheMiddleWithGaps)
{
    const QImage line = paintInto({ 11, 20 }, [](QPainter& p) {
        DashedLinePainter(QColor(0xFFACACAC), 1, 4, 3).paint(p, { 11, 20 });
    });
    // Dashes at 0–4, 7–11, 14–18; gaps between them.
    for (const int y : { 1, 2, 8, 9, 15, 16 })
        EXPECT_GT(line.pixelColor(5, y).alpha(), 100) << y;
    // These rows lie inside the gaps of rows 4 to 6 and 11 to 13, away from the ends of the
    // dashes, where smoothing could leave some colour.
    for (const int y : { 5, 12 })
        EXPECT_LT(line.pixelColor(5, y).alpha(), 60) << y;
    EXPECT_EQ(line.pixelColor(1, 2).alpha(), 0);
    EXPECT_TRUE(DashedLinePainter(Qt::red, 1, 4, 3).shouldRepaint(DashedLinePainter(Qt::blue, 1, 4, 3)));
    // Width and dash length differ here without asking for a repaint, while the change of colour
    // above does.
    EXPECT_FALSE(DashedLinePainter(Qt::red, 1, 4, 3).shouldRepaint(DashedLinePainter(Qt::red, 2, 5, 3)));
}
