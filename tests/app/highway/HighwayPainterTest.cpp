// Frames of the highway painted flat and probed where the notes, lines, pads and texts must be.
#include "HighwayFrameFixture.h"

#include "utils/styles/Theme.h"

#include <gtest/gtest.h>

namespace {

bool near(QColor actual, QRgb expected, int tolerance = 24)
{
    const QColor e = QColor::fromRgba(expected);
    return std::abs(actual.red() - e.red()) <= tolerance && std::abs(actual.green() - e.green()) <= tolerance
        && std::abs(actual.blue() - e.blue()) <= tolerance;
}

constexpr QRgb purple = 0xFF7B00CC;
constexpr QRgb salmon = 0xFFE58787;
constexpr QRgb blue = 0xFF007FD5;
constexpr QRgb green = 0xFF00D900;
constexpr QRgb grey = 0xFFC9C9C9;

class HighwayPainterTest : public ::testing::Test
{
protected:
    void SetUp() override { Theme::registerFonts(); }
    HighwayFrameFixture f;

    QColor at(const QImage& image, QPoint p) { return image.pixelColor(p); }
    // The left and right ends of the chord line between two lanes at y.
    QPoint lineStart(int laneA, double y) { return f.flat(f.geometry().left + 44.375 * laneA + 32.28125 + 2, y); }
    QPoint lineEnd(int laneB, double y) { return f.flat(f.geometry().left + 44.375 * laneB + 12.09375 - 2, y); }
};

TEST_F(HighwayPainterTest, APedalUnderAClosedHiHatIsHiddenAndJoinsNoChordLine)
{
    const double t = 0.5;
    f.addNote(t, 42);
    f.addNote(t, 44);
    f.addNote(t, 36);
    const double y = f.yOf(t);
    QImage image = f.paint();
    HighwayFrameFixture::save(image, "highway-flat-chord.png");
    EXPECT_TRUE(near(at(image, f.headPoint(1, y)), purple)) << at(image, f.headPoint(1, y)).name().toStdString();
    // The line to the kick starts in the closed hi-hat's colour, not the pedal's.
    EXPECT_TRUE(near(at(image, lineStart(1, y)), purple)) << at(image, lineStart(1, y)).name().toStdString();
    EXPECT_TRUE(near(at(image, lineEnd(3, y)), green));

    // At a time of its own the pedal shows salmon in the hi-hat lane.
    HighwayFrameFixture alone;
    alone.addNote(t, 44);
    image = alone.paint();
    EXPECT_TRUE(near(at(image, alone.headPoint(1, y)), salmon)) << at(image, alone.headPoint(1, y)).name().toStdString();
}

TEST_F(HighwayPainterTest, AKickAndASnareAreJoinedBlueToGreenAndSideSticksAreWhite)
{
    f.addNote(0.5, 38);
    f.addNote(0.5, 36);
    f.addNote(1.0, 37);
    f.addNote(1.0, 60); // no drum of its own: the crash lane
    const QImage image = f.paint();
    const double y = f.yOf(0.5);
    EXPECT_TRUE(near(at(image, f.headPoint(2, y)), blue));
    EXPECT_TRUE(near(at(image, f.headPoint(3, y)), green));
    EXPECT_TRUE(near(at(image, lineStart(2, y)), blue)) << at(image, lineStart(2, y)).name().toStdString();
    EXPECT_TRUE(near(at(image, lineEnd(3, y)), green)) << at(image, lineEnd(3, y)).name().toStdString();

    const double later = f.yOf(1.0);
    EXPECT_TRUE(near(at(image, f.headPoint(2, later)), 0xFFFFFFFF, 8));
    EXPECT_TRUE(near(at(image, f.headPoint(0, later)), 0xFFFFFFFF, 8));
}

TEST_F(HighwayPainterTest, ACompletedHitGreysItsWholeChordInPerformanceRuns)
{
    const Midi snare = f.addNote(0.5, 38);
    f.addNote(0.5, 36);
    HighwayHit hit;
    hit.timingAccuracy = TimingAccuracy::perfect;
    hit.position = 2;
    hit.color = QColor::fromRgba(blue);
    hit.midi = snare;
    hit.animationValue = 1;
    hit.animationCompleted = true;
    f.hits.push_back(hit);
    const double y = f.yOf(0.5);

    struct Row
    {
        const char* mode;
        bool greyNotes;
        bool greyChords;
        QRgb kick;
        QRgb lineEnd;
    };
    const Row rows[] = {
        { "performance", true, true, grey, grey },
        { "tutorial", true, false, grey, green },
        { "practice", false, false, green, green },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.mode);
        f.inputs.greyPlayedNotes = row.greyNotes;
        f.inputs.greyPlayedChords = row.greyChords;
        const QImage image = f.paint();
        EXPECT_TRUE(near(at(image, f.headPoint(3, y)), row.kick)) << at(image, f.headPoint(3, y)).name().toStdString();
        EXPECT_TRUE(near(at(image, lineEnd(3, y)), row.lineEnd)) << at(image, lineEnd(3, y)).name().toStdString();
    }
}

TEST_F(HighwayPainterTest, ALoopedSectionShowsItsNotesTwiceAndNothingOutside)
{
    f.inputs.seconds = 1.0;
    f.inputs.songTime = 1.0;
    f.inputs.section = Midi { 99, 1.0, 1.0, 10, 100 };
    f.addNote(1.25, 38);
    f.addNote(2.6, 36); // after the section: not drawn
    const QImage image = f.paint();
    HighwayFrameFixture::save(image, "highway-flat-loop.png");
    EXPECT_TRUE(near(at(image, f.headPoint(2, f.yOf(1.25))), blue));
    EXPECT_TRUE(near(at(image, f.headPoint(2, f.yOf(2.25))), blue)); // the next pass, after the section's end
    EXPECT_FALSE(near(at(image, f.headPoint(3, f.yOf(2.6))), green, 60));

    // Without the loop the later note is there and the copy is not.
    f.inputs.section.reset();
    const QImage plain = f.paint();
    EXPECT_TRUE(near(at(plain, f.headPoint(3, f.yOf(2.6))), green));
    EXPECT_FALSE(near(at(plain, f.headPoint(2, f.yOf(2.25))), blue, 60));
}

TEST_F(HighwayPainterTest, NotesOutsideTheBandAreNotDrawn)
{
    f.addNote(0.0, 38);  // on the hit line: drawn
    f.addNote(2.38, 36); // y = 300 + 4.76 × 250.5 ≈ 1492: still inside
    f.addNote(2.40, 50); // at the far end: not drawn
    f.addNote(-0.2, 45); // behind the hit line
    const QImage image = f.paint();
    EXPECT_TRUE(near(at(image, f.headPoint(2, f.yOf(0))), blue));
    EXPECT_EQ(at(image, f.flat(f.geometry().laneCentre(4), f.yOf(2.40) - 4)).rgb() & 0xFFFFFF,
        QColor(Qt::white).rgb() & 0xFFFFFF);
    const QPoint lowTom = f.flat(f.geometry().laneCentre(5), f.yOf(-0.2));
    EXPECT_FALSE(near(at(image, lowTom), 0xFFFF9900, 60));
}

TEST_F(HighwayPainterTest, StreakTextFromTheSixthPerfectHitAndNeverBesideATempoText)
{
    f.inputs.streak = 0;
    const QImage none = f.paint();
    f.inputs.streak = 5;
    EXPECT_EQ(f.paint(), none);
    f.inputs.streak = 6;
    const QImage shown = f.paint();
    EXPECT_NE(shown, none);
    HighwayFrameFixture::save(shown, "highway-flat-streak.png");
    // The text lies below highway y 800, centred on the band.
    bool changedAbove = false;
    for (int y = 801 + HighwayFrameFixture::rowOffset; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            changedAbove = changedAbove || shown.pixel(x, y) != none.pixel(x, y);
    EXPECT_FALSE(changedAbove);

    f.inputs.guidedTempoFactor = 0.8;
    const QImage guided = f.paint();
    f.inputs.streak = 0;
    EXPECT_EQ(guided, f.paint()); // the tempo text alone
}

TEST_F(HighwayPainterTest, TheBpmTextWinsOverThePercentText)
{
    f.inputs.tempoChangeBpm = 100.4;
    const QImage bpm = f.paint();
    f.inputs.guidedTempoFactor = 0.8;
    EXPECT_EQ(f.paint(), bpm);
    f.inputs.tempoChangeBpm.reset();
    const QImage percent = f.paint();
    EXPECT_NE(percent, bpm);
    HighwayFrameFixture::save(percent, "highway-flat-percent.png");
}

TEST_F(HighwayPainterTest, CountInPicturesShowOnlyForTheFirstFourClicks)
{
    for (int i = 0; i < 4; ++i)
    {
        QImage picture(40, 40, QImage::Format_ARGB32_Premultiplied);
        picture.fill(QColor(255, 0, 0));
        f.countdown.push_back(picture);
    }
    f.inputs.seconds = -1.0;
    f.inputs.songTime = -0.625; // three quarters into a 0.5 s count-in beat: alpha 95
    f.inputs.countdownIndex = 1;
    const auto g = f.geometry();
    const QPoint middle = f.flat(g.bandCentre(), g.hitLine + 170);
    const QImage shown = f.paint();
    EXPECT_GT(at(shown, middle).red(), 200);
    EXPECT_LT(at(shown, middle).green(), 190); // partly transparent
    EXPECT_GT(at(shown, middle).green(), 120);

    f.inputs.countdownIndex = 4;
    EXPECT_LT(at(f.paint(), middle).red() - at(f.paint(), middle).green(), 30);
    f.countdown.pop_back();
    f.inputs.countdownIndex = 1;
    EXPECT_LT(at(f.paint(), middle).red() - at(f.paint(), middle).green(), 30);
}

TEST_F(HighwayPainterTest, PadsGlowGreenWhileTheRunStopsAtNotes)
{
    const auto g = f.geometry();
    const QPoint rim = f.flat(g.laneCentre(0) + 12.2, g.hitLine + 1); // just outside the pad's edge
    const QImage plain = f.paint();
    EXPECT_LT(at(plain, rim).green() - at(plain, rim).red(), 20);
    f.inputs.stopAtNote = true;
    const QImage glowing = f.paint();
    HighwayFrameFixture::save(glowing, "highway-flat-glow.png");
    EXPECT_GT(at(glowing, rim).green() - at(glowing, rim).red(), 40) << at(glowing, rim).name().toStdString();
}

TEST_F(HighwayPainterTest, RunningHitsFlashTheirLaneAndLeaveAGhostAtThePad)
{
    const auto g = f.geometry();
    auto hitIn = [&](int lane, TimingAccuracy accuracy, double value) {
        HighwayHit hit;
        hit.timingAccuracy = accuracy;
        hit.position = lane;
        hit.color = QColor::fromRgba(green);
        hit.animationValue = value;
        hit.animationRunning = true;
        return hit;
    };
    f.hits = { hitIn(3, TimingAccuracy::perfect, 0), hitIn(5, TimingAccuracy::early, 0),
        hitIn(6, TimingAccuracy::missed, 0.1) };
    const QImage image = f.paint();
    HighwayFrameFixture::save(image, "highway-flat-flash.png");
    // A perfect hit shoots half the highway long, an early one a tenth; a miss draws a red head.
    EXPECT_TRUE(near(at(image, f.flat(g.laneCentre(3), g.hitLine + 550)), green, 40));
    EXPECT_FALSE(near(at(image, f.flat(g.laneCentre(3), g.hitLine + 650)), green, 40));
    EXPECT_TRUE(near(at(image, f.flat(g.laneCentre(5), g.hitLine + 100)), green, 40));
    EXPECT_FALSE(near(at(image, f.flat(g.laneCentre(5), g.hitLine + 140)), green, 40));
    const QColor ghost = at(image, f.flat(g.laneCentre(6) - 6, g.hitLine - 1));
    EXPECT_GT(ghost.red(), 200);
    EXPECT_LT(ghost.green(), 140);

    // Only the newest running hit of a lane is drawn; completed ones are not.
    f.hits.back().animationRunning = false;
    f.hits.back().animationCompleted = true;
    const QColor gone = at(f.paint(), f.flat(g.laneCentre(6) - 6, g.hitLine - 1));
    EXPECT_LT(gone.red() - gone.green(), 30);
}

TEST_F(HighwayPainterTest, MovingFramesFollowEachHeadWithinAPixelAndReuseTheirPictures)
{
    // Heads, chord lines and flashes are copied from pictures made once for each step of depth and fading:
    // a head must still be where it lies in every frame, and frames near times already seen make next to nothing.
    f.addNote(1.0, 38);
    f.addNote(1.5, 36);
    f.addNote(1.5, 49); // a chord line
    HighwayHit flash;
    flash.timingAccuracy = TimingAccuracy::perfect;
    flash.position = 3;
    flash.color = QColor::fromRgba(green);
    flash.animationRunning = true;
    f.hits = { flash };
    const auto frameAt = [&](int k, double later = 0) {
        f.inputs.seconds = k * 0.01 + later;
        f.hits.front().animationValue = k / 60.0 + later;
        return f.paint();
    };
    // The rows of the snare head, weighted by how blue they are, against the row its anchor lies on: drawn
    // exactly, they lie on it within half a pixel as the head grows along the band; on whole pixels within one.
    const auto headOffset = [&](const QImage& image) {
        const auto g = f.geometry();
        const double c = g.clampY(f.yOf(1.0));
        const double anchor = c + (1 - c / g.height) - 0.5 + f.flat(0, 0).y();
        const int x0 = static_cast<int>(g.laneCentre(2));
        double weight = 0;
        double rows = 0;
        for (int y = static_cast<int>(anchor) - 30; y <= static_cast<int>(anchor) + 30; ++y)
            for (int x = x0 - 10; x <= x0 + 10; ++x)
            {
                const QColor seen = image.pixelColor(x, y);
                const double blueness = std::max(0, seen.blue() - seen.red() - 60);
                weight += blueness;
                rows += blueness * y;
            }
        return weight > 0 ? rows / weight - anchor : 1e9;
    };
    for (int k = 0; k <= 60; ++k)
        EXPECT_LT(std::abs(headOffset(frameAt(k))), 1.0) << "frame " << k;
    // Frames a little later than those seen fall on the same steps, but for the few that cross into a new one.
    const size_t made = f.cache.spriteCount();
    for (int k = 0; k <= 60; ++k)
        frameAt(k, 0.002);
    EXPECT_LE(f.cache.spriteCount(), made + made / 10);
}

TEST_F(HighwayPainterTest, OpenHiHatsDrawALineToTheClosingPedal)
{
    f.addNote(0.25, 46);
    f.addNote(0.75, 44);
    f.addNote(1.25, 46); // no later pedal: no line
    const auto g = f.geometry();
    const QImage image = f.paint();
    const double x = g.laneCentre(1);
    EXPECT_TRUE(near(at(image, f.flat(x, (f.yOf(0.25) + f.yOf(0.75)) / 2)), purple));
    EXPECT_FALSE(near(at(image, f.flat(x, f.yOf(1.25) + 40)), purple, 60));
}

TEST_F(HighwayPainterTest, RepaintsWhileTimeMovesOrAHitStillAnimates)
{
    f.hits.resize(2);
    const NoteHighwayPainter first(f.frameInputs());
    const NoteHighwayPainter same(f.frameInputs());
    EXPECT_FALSE(same.shouldRepaint(first));

    f.inputs.seconds = 0.1;
    EXPECT_TRUE(NoteHighwayPainter(f.frameInputs()).shouldRepaint(first));
    f.inputs.seconds = 0;

    // The display time stands (a pause) but a flash is still fading: it must keep moving.
    f.hits[1].animationRunning = true;
    f.hits[1].animationValue = 0.4;
    EXPECT_TRUE(NoteHighwayPainter(f.frameInputs()).shouldRepaint(first));
    f.hits[1].animationRunning = false;

    f.hits.emplace_back();
    EXPECT_TRUE(NoteHighwayPainter(f.frameInputs()).shouldRepaint(first));
}

} // namespace
