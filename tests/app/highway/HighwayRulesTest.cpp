// The pure rules of a highway frame: projection, geometry, windows, blocks, count-in, outlines and fills.
#include "utils/painters/ArcToPoint.h"
#include "utils/painters/NoteHighwayGeometry.h"
#include "utils/painters/NoteHighwayPainter.h"
#include "utils/painters/NoteHighwayProjection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

namespace R = NoteHighwayRules;
namespace P = NoteHighwayProjection;

constexpr double W = 600;
constexpr double H = 1200;

// The scale of the projection at a flat y: how wide one unit across the band is drawn there.
double scaleAt(const QTransform& t, double y)
{
    return t.map(QPointF(W / 2 + 1, y)).x() - t.map(QPointF(W / 2, y)).x();
}

TEST(HighwayProjection, PlacesTheHitLineTheFarEndAndTheNearBandAsGiven)
{
    struct Row
    {
        double tilt;
        double y;
        double scale;
        double heightAboveBottom;
    };
    const Row rows[] = {
        { 1.0025, 300, 1.0, 0 },               // the hit line lies on the bottom edge at full size
        { 1.0025, 1200, 1 / 3.25, 900 / 3.25 }, // the box's top edge
        { 1.0025, 1500, 0.25, 300 },           // the far end
        { 1.002, 1500, 1 / 3.4, 1200 / 3.4 },  // a narrow window tilts less
        { 1.0025, 200, 1 / 0.75, -100 / 0.75 }, // below the hit line: below the box, enlarged
    };
    const QPointF bottomCentre(500, 700);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.y);
        const QTransform t = P::transform(W, bottomCentre, row.tilt);
        EXPECT_TRUE(t.isAffine() == false);
        EXPECT_NEAR(scaleAt(t, row.y), row.scale, 1e-4);
        const QPointF centre = t.map(QPointF(W / 2, row.y));
        EXPECT_NEAR(centre.x(), bottomCentre.x(), 1e-9);
        EXPECT_NEAR(bottomCentre.y() - centre.y(), row.heightAboveBottom, 0.05);
    }
}

TEST(HighwayProjection, ChoosesTheTiltByTheWindowShapeAndKeepsGeometryInFrontOfTheViewer)
{
    EXPECT_EQ(P::tilt(1440, 900), 1.0025);
    EXPECT_EQ(P::tilt(449, 900), 1.002);
    EXPECT_EQ(P::tilt(450, 900), 1.0025);

    // The floor reaches y = −H, far behind the viewer; only what lies at positive w is drawn.
    EXPECT_LT(P::depthFactor(-H, 1.0025), 0);
    const double nearest = P::nearestVisibleY(1.0025, 0.05);
    EXPECT_NEAR(P::depthFactor(nearest, 1.0025), 0.05, 1e-9);
    EXPECT_GT(nearest, -H);
    EXPECT_LT(nearest, 0);
    EXPECT_NEAR(P::depthFactor(300, 1.0025), 1.0, 1e-9);
}

TEST(HighwayGeometry, DerivesTheBandAndPlacesTimesAlongIt)
{
    const auto g = NoteHighwayGeometry::of(QSizeF(W, H), 2.0);
    EXPECT_DOUBLE_EQ(g.left, 300 - 177.5);
    EXPECT_DOUBLE_EQ(g.pixelsPerBeat, 0.835 * H / 4);
    EXPECT_DOUBLE_EQ(g.fadeLength, H - 0.835 * H);
    EXPECT_DOUBLE_EQ(g.hitLine, 300);
    EXPECT_DOUBLE_EQ(g.laneCentre(0), g.left + 22.1875);
    EXPECT_DOUBLE_EQ(g.laneCentre(7), g.left + 355 - 22.1875);

    // At the display time a note lies on the hit line; one beat later 0.835 × H / 4 further; the band reaches
    // H / P beats ahead.
    EXPECT_DOUBLE_EQ(g.yOfBeats(2.0), g.hitLine);
    EXPECT_DOUBLE_EQ(g.yOfBeats(3.0) - g.yOfBeats(2.0), 0.835 * H / 4);
    EXPECT_DOUBLE_EQ(g.yOfBeats(2.0 + H / g.pixelsPerBeat), g.farEnd());
    EXPECT_DOUBLE_EQ(R::timestampToY(g.pixelsPerBeat, g.scroll, g.hitLine, 3.0), g.yOfBeats(3.0));
}

TEST(HighwayGeometry, FadesOnlyOverTheLastStretchBeforeTheFarEnd)
{
    const auto g = NoteHighwayGeometry::of(QSizeF(W, H), 0);
    struct Row
    {
        double y;
        int alpha;
    };
    const Row rows[] = {
        { 100, 255 },                       // clamped to the hit line
        { 300, 255 },
        { g.farEnd() - g.fadeLength, 255 },
        { g.farEnd() - g.fadeLength / 2, 127 },
        { g.farEnd(), 0 },
        { 5000, 0 },                        // clamped to the far end
    };
    for (const Row& row : rows)
        EXPECT_EQ(g.fadeAlpha(g.clampY(row.y)), row.alpha) << row.y;
}

TEST(HighwayRules, WindowsOfVisibleNotes)
{
    const auto around = R::visibleWindow(std::nullopt, false, 10, 120);
    EXPECT_FALSE(around.contains(8.99));
    EXPECT_TRUE(around.contains(9));
    EXPECT_TRUE(around.contains(13)); // six beats at 120 bpm
    EXPECT_FALSE(around.contains(13.01));

    const auto rewinding = R::visibleWindow(std::nullopt, true, 10, 120);
    EXPECT_TRUE(rewinding.contains(-5));
    EXPECT_TRUE(rewinding.contains(500));

    const auto loop = R::visibleWindow(R::Section { 4, 2 }, true, 10, 120); // the section wins over rewinding
    EXPECT_FALSE(loop.contains(3.999));
    EXPECT_TRUE(loop.contains(4));
    EXPECT_TRUE(loop.contains(5.999));
    EXPECT_FALSE(loop.contains(6));

    // The next pass of a loop lies after its end, stretched by the tempo change across the boundary.
    EXPECT_DOUBLE_EQ(R::loopTime(4.5, R::Section { 4, 2 }, 120, 120), 6.5);
    EXPECT_DOUBLE_EQ(R::loopTime(4.5, R::Section { 4, 2 }, 120, 60), 7.0);
}

TEST(HighwayRules, BeatBlocksAlternateAlsoBeforeTheSongStart)
{
    struct Row
    {
        long long k;
        bool odd;
    };
    const Row rows[] = { { 0, false }, { 1, true }, { 2, false }, { -1, true }, { -2, false }, { -3, true } };
    for (const Row& row : rows)
        EXPECT_EQ(R::isOddBlock(row.k), row.odd) << row.k;

    // One block per quarter in 4/4, per eighth in 6/8: the index of the block at the hit line.
    const double p = 250.5;
    EXPECT_EQ(R::blockIndex(2.5 * p, p, 0), 2);        // ceil(2.5 − 1)
    EXPECT_EQ(R::blockIndex(2.5 * p, p / 2, 0), 4);    // 6/8: eighths
    EXPECT_EQ(R::blockIndex(-1.5 * p, p, 0), -2);      // during a count-in, before beat 0
    EXPECT_EQ(R::blockIndex(-1.5 * p, p, 3), 1);
}

TEST(HighwayRules, CountInAlphaFollowsTheRemainderOfTheCountInBeat)
{
    struct Row
    {
        double songTime;
        double display;
        double bpm;
        int unit;
        int alpha;
    };
    const Row rows[] = {
        { 0, 0, 120, 4, 0 },
        { 0.25, 0, 120, 4, 63 },      // half of a 0.5 s beat
        { 0.75, 0, 120, 4, 63 },      // the next beat starts over
        { 0.5, 0, 120, 8, 127 },      // 6/8: the count-in beat is 1.5 × 0.5 s
        { -0.25, 0, 120, 4, 193 },    // a negative remainder keeps its sign: −63 in eight bits
        { 1.2, 0, 40, 4, 50 },        // past 255: the low eight bits of 306
    };
    for (const Row& row : rows)
        EXPECT_EQ(R::countInAlpha(row.songTime, row.display, row.bpm, row.unit), row.alpha)
            << row.songTime << " " << row.unit;
}

TEST(HighwayRules, BeatUnitAndStopAtNote)
{
    EXPECT_EQ(R::beatUnitOf(std::nullopt), 4);
    EXPECT_EQ(R::beatUnitOf(8), 8);
    EXPECT_EQ(R::beatUnitOf(0), 4);
    EXPECT_EQ(R::beatUnitOf(65), 4);
    EXPECT_EQ(R::beatUnitOf(-8), 4);
    EXPECT_EQ(R::beatUnitOf(64), 64);

    // The guided practice's flag decides; without one, tutorials below the challenging level wait.
    EXPECT_TRUE(R::stopAtNote(true, false, true));
    EXPECT_FALSE(R::stopAtNote(false, true, false));
    EXPECT_TRUE(R::stopAtNote(std::nullopt, true, false));
    EXPECT_FALSE(R::stopAtNote(std::nullopt, true, true));
    EXPECT_FALSE(R::stopAtNote(std::nullopt, false, false));
}

TEST(HighwayRules, OpenHiHatLinesAreCutToTheSectionAndTheBand)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(R::lineTimes(2, 2, 0, -inf, inf));
    const auto whole = R::lineTimes(1, 3, 0, -inf, inf);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->from, 1);
    EXPECT_EQ(whole->to, 3);
    const auto looped = R::lineTimes(1, 9, 4, 0, 4); // second pass: shifted by the section's 4 s, cut at its end
    ASSERT_TRUE(looped);
    EXPECT_EQ(looped->from, 5);
    EXPECT_EQ(looped->to, 8);

    const auto g = NoteHighwayGeometry::of(QSizeF(W, H), 0);
    struct Row
    {
        double y1;
        double y2;
        double countIn;
        bool drawn;
        double nearY;
        double farY;
        int alpha;
    };
    const Row rows[] = {
        { 400, 600, 0, true, 400, 600, 255 },
        { 100, 600, 0, true, 300, 600, 255 },            // begins below the hit line
        { 400, 9000, 0, true, 400, 1500, 255 },          // runs past the far end
        { 1400, 1450, 0, true, 1400, 1450, 128 },        // fades only once its near end is within F
        { 100, 250, 0, false, 0, 0, 0 },                 // wholly below the hit line
        { 1500, 1600, 0, false, 0, 0, 0 },               // wholly beyond
        { 400, 600, 500, false, 0, 0, 0 },               // hidden below the count-in's start
        { std::nan(""), 600, 0, false, 0, 0, 0 },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.y1);
        const auto span = R::clampedLineSpan(g, row.countIn, row.y1, row.y2);
        ASSERT_EQ(span.has_value(), row.drawn);
        if (!span)
            continue;
        EXPECT_DOUBLE_EQ(span->nearY, row.nearY);
        EXPECT_DOUBLE_EQ(span->farY, row.farY);
        EXPECT_EQ(span->farAlpha, row.alpha);
    }
}

TEST(HighwayOutline, EndPointArcsTakeTheSmallerClockwiseArc)
{
    QPainterPath path;
    path.moveTo(-10, 0);
    arcToPoint(path, QPointF(10, 0), 10);
    EXPECT_EQ(path.currentPosition(), QPointF(10, 0));
    // A half circle of radius 10 from left to right, clockwise on a y-down canvas, passes over the top.
    EXPECT_NEAR(path.pointAtPercent(0.5).y(), -10, 0.05);

    QPainterPath flatter;
    flatter.moveTo(-10, 0);
    arcToPoint(flatter, QPointF(10, 0), 20);
    const double sagitta = 20 - std::sqrt(400 - 100);
    EXPECT_NEAR(flatter.boundingRect().top(), -sagitta, 0.05);

    QPainterPath tooSmall; // grown to the half chord
    tooSmall.moveTo(-10, 0);
    arcToPoint(tooSmall, QPointF(10, 0), 2);
    EXPECT_NEAR(tooSmall.boundingRect().top(), -10, 0.05);
}

TEST(HighwayOutline, TheDrumHeadFlattensWithDepthAndFollowsItsLane)
{
    const double w = NoteHighwayGeometry::noteWidth;
    const double h = NoteHighwayGeometry::noteHeight;
    const QPainterPath near = NoteHighwayPainter::createNotePath(w, h, 0.25, 0);
    const QPainterPath far = NoteHighwayPainter::createNotePath(w, h, 1.25, 0);
    // Starts at the left side point, which rises with depth.
    EXPECT_EQ(QPointF(near.elementAt(0)), QPointF(-w / 2 - 0.5, -1.25));
    EXPECT_EQ(QPointF(far.elementAt(0)), QPointF(-w / 2 - 0.5, -6.25));
    EXPECT_TRUE(near.contains(QPointF(w / 2 - 0.5, -1.25)));
    EXPECT_NEAR(near.boundingRect().bottom(), h / 2 + 2, 0.5);
    // The upper arcs flatten: near the top reaches −h / 2 + 1.6 + 0.25, far only −h / 2 + 1.6 + 1.25.
    EXPECT_TRUE(near.contains(QPointF(0, -7.2)));
    EXPECT_FALSE(far.contains(QPointF(0, -7.2)));
    EXPECT_TRUE(near.contains(QPointF(0, 0)));

    // The lower point moves with the lane: 4 × d.
    const QPainterPath left = NoteHighwayPainter::createNotePath(w, h, 0.5, -1);
    const QPainterPath right = NoteHighwayPainter::createNotePath(w, h, 0.5, 0.75);
    EXPECT_TRUE(left.contains(QPointF(-3.5, h / 2 + 1.5)));
    EXPECT_FALSE(left.contains(QPointF(3.5, h / 2 + 1.5)));
    EXPECT_TRUE(right.contains(QPointF(2.5, h / 2 + 1.5)));
}

TEST(HighwayFill, ChoosesTheHeadColoursByCase)
{
    const Midi normalSnare { 1, 0, 0, 38, 100 };
    const Midi hardSnare { 2, 0, 0, 38, 120 };
    const Midi sideStick { 3, 0, 0, 37, 100 };
    struct Row
    {
        const char* name;
        std::optional<Midi> note;
        std::optional<QColor> colour;
        bool completed;
        std::optional<QColor> fallback;
        QRgb inner;
        QRgb outer;
    };
    const Row rows[] = {
        { "completed", normalSnare, std::nullopt, true, std::nullopt, 0xFFEBEBEB, 0xFFC9C9C9 },
        { "colour", normalSnare, QColor(255, 0, 0, 77), false, std::nullopt, qRgba(255, 153, 153, 77), qRgba(255, 0, 0, 77) },
        { "no note", std::nullopt, std::nullopt, false, QColor(0xFF00D900), 0xFFFFFFFF, 0xFF00D900 },
        { "normal", normalSnare, std::nullopt, false, std::nullopt, 0xFFFFFFFF, qRgba(0, 127, 213, 128) },
        { "hard", hardSnare, std::nullopt, false, std::nullopt, 0xFFAAAAAA, qRgba(0, 0x4C, 0x80, 128) },
        { "side stick", sideStick, std::nullopt, false, std::nullopt, 0xFFFFFFFF, qRgba(255, 255, 255, 128) },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const auto [inner, outer] = NoteHighwayPainter::notePaintColours(row.note, row.colour, 128, row.completed, row.fallback);
        EXPECT_EQ(inner.rgba(), row.inner);
        EXPECT_EQ(outer.rgba(), row.outer);
    }

    const QBrush brush = NoteHighwayPainter::createNotePaint(normalSnare, std::nullopt, 255, QSizeF(20, 10), false, std::nullopt);
    ASSERT_EQ(brush.gradient()->type(), QGradient::RadialGradient);
    const auto* radial = static_cast<const QRadialGradient*>(brush.gradient());
    EXPECT_EQ(radial->center(), QPointF(-2, 2.5));
    EXPECT_EQ(radial->radius(), 5);
}

} // namespace
