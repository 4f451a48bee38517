/*
 * Checks where the notation painter puts things and how it colours them, either by asking it for
 * one result, such as the cursor, or by recording every call of a whole paint. A fixture test
 * hands a song to use(), which lays it out, rebuilds the index and fills the inputs; the test then
 * changes single inputs and paints. Index and inputs are shared by these steps, so markers have to
 * be filled before use() reads them, while position or barsPerRow may change between paints. On
 * the canvas a 4/4 bar is 536 wide and a beat 120.
 */
#include "NotationRecording.h"

#include "LocalizationScope.h"
#include "SheetMusicRun.h"
#include "utils/painters/SheetMusicPainter.h"

#include <gtest/gtest.h>

#include <QWidget>

using namespace sheet_test;

namespace {

// A song of 4/4 bars with the painter's inputs over it; texts from an English catalogue.
class NotationFrame : public ::testing::Test
{
protected:
    NotationFrame()
    {
        scope = new LocalizationScope(&host, { "en" });
        inputs.texts = AppLocalizations::of(&host);
    }

    void use(const SongBuilder& built, bool jazz = false)
    {
        // Everything below reads the fixture's copy and not the argument, so a test may pass a
        // temporary builder even where the index or the inputs only refer to the song's vectors.
        song = built;
        items = song.layout().items;
        index.rebuild({ .items = items, .barTimestamps = song.bars, .sectionMarkers = markers, .jazzCourse = jazz });
        inputs.index = &index;
        inputs.barTimestamps = song.bars;
        inputs.timeSignatures = song.signatures;
        inputs.tempos = tempos;
        inputs.jazzCourse = jazz;
    }

    RecordingPaintDevice& paint(QSize size = QSize(1200, 800))
    {
        // Each call replaces the recorder, so a reference from an earlier call is dead after the
        // next one. Because the recorder is a member, the last recording can still be read after
        // paint() returns.
        device = std::make_unique<RecordingPaintDevice>(size);
        QPainter painter(device.get());
        SheetMusicPainter(inputs).paint(painter, QSizeF(size));
        return *device;
    }

    QWidget host;
    LocalizationScope* scope = nullptr;
    SongBuilder song;
    std::vector<SheetMusicItem> items;
    std::vector<Midi> markers;
    std::vector<Tempo> tempos { { 0, 120 } };
    SheetMusicIndex index;
    SheetMusicInputs inputs;
    std::unique_ptr<RecordingPaintDevice> device;
};

TEST_F(NotationFrame, CursorCrossesTheMusicAreaAndGlidesOverTheGapInTheLastSixteenth)
{
    use(SongBuilder().bar(4, 4, {}).bar(4, 4, {}));
    struct Case
    {
        double position;
        double x;
    };
    // Position 3.75 gives 55 + 3.75 × 120 = 505. The next bar's first beat is at 55 + 536 = 591,
    // so the last quarter beat covers 86 units instead of its usual 30. The third case stops just
    // short of 4, which already belongs to the next bar.
    for (const Case c : { Case { 0, 55 }, Case { 3.75, 505 }, Case { 3.999999, 591 } })
    {
        inputs.position = c.position;
        EXPECT_NEAR(SheetMusicPainter(inputs).calculateCursor(0, 0).x, c.x, 0.01) << c.position;
    }
}

TEST_F(NotationFrame, CursorFadesInTheLastColumnUntilHalfwayThroughItsGlide)
{
    use(SongBuilder().bar(4, 4, {}).bar(4, 4, {}));
    inputs.barsPerRow = 2;
    inputs.currentBar = 1;
    struct Case
    {
        double glide;
        double opacity;
    };
    for (const Case c : { Case { 0, 1 }, Case { 0.25, 0.75 }, Case { 0.6, 1 } })
    {
        // The glide fills the last sixteenth of the bar, from 15/16 = 0.9375 on. Bar 1 starts at
        // position 4, so glide 0.25 is 4 + 4 × 0.953125 = 7.8125.
        inputs.position = 4 + 4 * (0.9375 + 0.0625 * c.glide);
        const auto cursor = SheetMusicPainter(inputs).calculateCursor(0, 0);
        EXPECT_NEAR(cursor.opacity, c.opacity, 1e-6) << c.glide;
        // The cursor's own alpha is 0.68 and the fade multiplies it: 0.68 × 0.75 = 0.51 at a
        // quarter of the glide.
        EXPECT_NEAR(cursor.color.alphaF(), 0.68 * c.opacity, 0.01) << c.glide;
    }
    // The first column does not fade.
    inputs.currentBar = 0;
    inputs.position = 4 * (0.9375 + 0.0625 * 0.25);
    EXPECT_DOUBLE_EQ(SheetMusicPainter(inputs).calculateCursor(0, 0).opacity, 1);
}

TEST_F(NotationFrame, CursorIsGreenWhileGuidedPracticeWaitsAtNotesAndBlueOtherwise)
{
    use(SongBuilder().bar(4, 4, {}));
    EXPECT_EQ(SheetMusicPainter(inputs).calculateCursor(0, 0).color.rgb(), QColor(0x1779FF).rgb());
    inputs.waitMode = true;
    EXPECT_EQ(SheetMusicPainter(inputs).calculateCursor(0, 0).color.rgb(), QColor(0x2F8400).rgb());
    // Between beats it is 68 long; at the pulse peak 116.
    inputs.beatPulse = 0.5;
    auto cursor = SheetMusicPainter(inputs).calculateCursor(0, 0);
    EXPECT_NEAR(cursor.to.y() - cursor.from.y(), 68, 1e-9);
    // beatPulse rises from −1 on a beat towards 1 at the next, so −1 is the beat itself, while 0.5
    // lies three quarters of the way on: −1 + 2 × 0.75.
    inputs.beatPulse = -1;
    cursor = SheetMusicPainter(inputs).calculateCursor(0, 0);
    EXPECT_NEAR(cursor.to.y() - cursor.from.y(), 116, 1e-9);
}

TEST_F(NotationFrame, HeadsShowTheirJudgementAndGreyAfterAPauseInPerformance)
{
    SongBuilder built;
    built.bar(4, 4, { { 0, 36 }, { 0.25, 38 }, { 0.5, 36 }, { 0.75, 38 } });
    use(built);
    // Reads the fixture's song, so it works only after use(). At 2 s a bar the notes fall at 0,
    // 0.5, 1 and 1.5 s, which the pause times further down rely on.
    const auto note = [&](int k) { return song.notes[k]; };
    std::vector<NoteHit> hits(4);
    hits[0].timingAccuracy = TimingAccuracy::perfect;
    hits[0].midi = note(0);
    hits[1].timingAccuracy = TimingAccuracy::late;
    hits[1].midi = note(1);
    hits[2].timingAccuracy = TimingAccuracy::missed;
    hits[2].midi = note(2);
    // A replayed hit does not count: note 3 stays as first judged.
    hits[3].timingAccuracy = TimingAccuracy::perfect;
    hits[3].midi = note(3);
    hits.push_back(hits[3]);
    hits.back().timingAccuracy = TimingAccuracy::early;
    hits.back().replayed = true;
    index.updateHits(hits);

    SheetMusicShading shading { .index = &index, .mode = PlayAlongMode::practice, .replayStretch = {}, .now = 0 };
    EXPECT_EQ(shading.judgementColor(note(0), true).rgb(), QColor(0x2F8400).rgb());
    EXPECT_EQ(shading.judgementColor(note(1), true).rgb(), QColor(0xD50000).rgb());
    EXPECT_EQ(shading.judgementColor(note(2), true).rgb(), QColor(0xD50000).rgb());
    EXPECT_EQ(shading.judgementColor(note(3), true).rgb(), QColor(0x2F8400).rgb());
    // With the second argument false the head stays black, although note 0 has a perfect hit.
    EXPECT_EQ(shading.judgementColor(note(0), false).rgb(), QColor(Qt::black).rgb());

    // Paused at 1.4 s and sent back to 0: notes from now up to the pause show grey in performance only.
    const std::vector<double> stretch { 0, 1.4 };
    shading.replayStretch = stretch;
    shading.now = 0.2;
    EXPECT_EQ(shading.judgementColor(note(0), true).rgb(), QColor(0x2F8400).rgb()); // before now
    shading.mode = PlayAlongMode::performance;
    // Note 1 at 0.5 s lies between now, 0.2 s, and the pause at 1.4 s, so grey replaces its red.
    // Once now is 1.5 s the pause is behind, and note 2 shows its red.
    EXPECT_EQ(shading.judgementColor(note(1), true).rgb(), QColor(0xC9C9C9).rgb());
    EXPECT_EQ(shading.judgementColor(note(0), true).rgb(), QColor(0x2F8400).rgb());
    shading.now = 1.5;
    EXPECT_EQ(shading.judgementColor(note(2), true).rgb(), QColor(0xD50000).rgb());

    // The brush fades from black at y 5 to the colour at headY − 39, repeating.
    const QBrush brush = SheetMusicPainter(inputs).calculateGradientShader(note(0), true, 119, 0);
    ASSERT_EQ(brush.style(), Qt::LinearGradientPattern);
    // The cast holds only because the style was asserted first. The brush owns the gradient, so
    // the pointer is good no longer than brush is. With the head at 119 the fade ends at 119 − 39
    // = 80.
    const auto* gradient = static_cast<const QLinearGradient*>(brush.gradient());
    EXPECT_EQ(gradient->start(), QPointF(0.5, 5));
    EXPECT_EQ(gradient->finalStop(), QPointF(0.5, 80));
    EXPECT_EQ(gradient->spread(), QGradient::RepeatSpread);
    EXPECT_EQ(gradient->stops().back().second.rgb(), QColor(0x2F8400).rgb());
}

TEST(SheetMusicDynamics, VelocitiesDecideTheBarsMark)
{
    struct Case
    {
        std::vector<int> velocities;
        Dynamics expected;
    };
    // The first and last velocity alone do not decide: 100, 80, 90 ends below its start and is
    // still a crescendo, while 75, 110, 90 ends above its start and is a decrescendo.
    const Case cases[] = {
        { { 80, 100, 90 }, Dynamics::crescendo },
        { { 100, 80, 90 }, Dynamics::crescendo },
        { { 90, 80 }, Dynamics::decrescendo },
        { { 80, 80, 100, 50 }, Dynamics::normal },
        { { 75, 110, 90 }, Dynamics::decrescendo },
    };
    for (const Case& c : cases)
    {
        std::vector<Placed> placed;
        for (size_t k = 0; k < c.velocities.size(); ++k)
            placed.push_back({ .position = 0.25 * k, .note = 38, .velocity = c.velocities[k] });
        const auto items = SongBuilder().bar(4, 4, placed).layout().items;
        EXPECT_EQ(SheetMusicIndex::calculateDynamics(items, false), c.expected) << c.velocities.size();
        EXPECT_EQ(SheetMusicIndex::calculateDynamics(items, true), Dynamics::normal);
    }
}

// Three crescendo bars: one hairpin from the first, (N × 134 − 24) × 3 long, continued on the next rows.
TEST_F(NotationFrame, CrescendoRunGetsOneHairpinAcrossRows)
{
    struct Case
    {
        int numerator;
        double length;
    };
    // In 4/4 a bar is 4 × 134 = 536 wide and the run (536 − 24) × 3 = 1536 long; in 3/4 it is (402
    // − 24) × 3 = 1134.
    for (const Case c : { Case { 4, 1536 }, Case { 3, 1134 } })
    {
        SongBuilder built;
        for (int k = 0; k < 3; ++k)
            built.bar(c.numerator, 4, { { .position = 0, .note = 38, .velocity = 80 }, { .position = 0.25, .note = 38, .velocity = 90 } });
        use(built);
        auto& recorded = paint(QSize(1200, 2000));
        std::vector<QPointF> wedgeEnds;
        // A hairpin is picked out by its pen of width 1, no fill and at least three points. The
        // recorded path is in the coordinates before the transform, so its first point is mapped
        // to the device. In 4/4 that point is due at x 29 + 1536 − 30 = 1535, beyond the 1200 wide
        // device, because the run carries on in later rows.
        for (const auto& call : recorded.callsOf(RecordingPaintDevice::Kind::path))
            if (std::abs(call.pen.widthF() - 1.0) < 1e-9 && call.brush.style() == Qt::NoBrush && call.path.elementCount() >= 3)
                wedgeEnds.push_back(call.transform.map(call.path.elementAt(0)));
        // The first row's wedge opens at (b − 30) right of 20 + 9, 144 below the row top.
        EXPECT_TRUE(hasPoint(wedgeEnds, QPointF(29 + c.length - 30, 149))) << c.numerator;
        const auto texts = recorded.texts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), QStringLiteral("Cresc.")), 1) << c.numerator;
    }
}

TEST_F(NotationFrame, JazzCoursesHaveNoHairpins)
{
    SongBuilder built;
    for (int k = 0; k < 3; ++k)
        built.bar(4, 4, { { .position = 0, .note = 38, .velocity = 80 }, { .position = 0.25, .note = 38, .velocity = 90 } });
    use(built, true);
    const auto texts = paint().texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QStringLiteral("Cresc.")), 0);
}

TEST_F(NotationFrame, TwoSectionLabelsInOneBarStand100Apart)
{
    // Bars last 2 s, so the first two markers start in bar 0 and the third opens bar 1. The first
    // two are one beat apart, which is 120 on the staff; the 100 expected between their labels is
    // therefore not their distance in time.
    markers = { Midi { .index = 50, .timestamp = 0, .duration = 1, .note = 1 }, Midi { .index = 51, .timestamp = 0.5, .duration = 1, .note = 4 },
        Midi { .index = 52, .timestamp = 2, .duration = 1, .note = 29 } };
    use(SongBuilder().bar(4, 4, { { 0 } }).bar(4, 4, { { 0 } }));
    const auto texts = textsOf(paint());
    const auto find = [&texts](const QString& text) {
        for (const DrawnText& drawn : texts)
            if (drawn.text == text)
                return std::optional<QPointF>(drawn.origin);
        return std::optional<QPointF>();
    };
    const auto intro = find("Intro");
    const auto verse = find("Verse");
    ASSERT_TRUE(intro && verse);
    EXPECT_NEAR(verse->x() - intro->x(), 100, 0.01);
    // The ritardando at the second bar gets its label in italics and no box.
    ASSERT_TRUE(find("rit."));
    bool italic = false;
    // find() gives back only the origin, so the font is read from the recorder that the fixture
    // kept.
    for (const auto& call : device->callsOf(RecordingPaintDevice::Kind::text))
        italic = italic || (call.text == "rit." && call.font.italic());
    EXPECT_TRUE(italic);
}

TEST_F(NotationFrame, GuidedPracticeDrawsTheLoopAndFadesItsFirstBarOnlyFarEnoughAway)
{
    // Bars of 2 s; the loop covers bars 1 and 2.
    SongBuilder built;
    for (int k = 0; k < 5; ++k)
        built.bar(4, 4, { { 0 } });
    markers = { Midi { .index = 90, .timestamp = 2, .duration = 4, .note = 4 } };
    use(built);
    inputs.guidedPractice = true;
    inputs.currentSection = markers.front();

    struct Case
    {
        int barsPerRow;
        bool fadedShown;
    };
    // With one bar a row the loop takes two rows and its first bar is repeated faded; with two
    // bars a row it fits in one row and the repeat is left out.
    for (const Case c : { Case { 1, true }, Case { 2, false } })
    {
        inputs.barsPerRow = c.barsPerRow;
        auto& recorded = paint(QSize(1200, 1200));
        const auto texts = recorded.texts();
        // No labels in guided practice; bar numbers 2 and 3 for the loop (and 2 again for its faded repeat).
        EXPECT_FALSE(texts.contains("Verse"));
        EXPECT_FALSE(texts.contains("1"));
        EXPECT_TRUE(texts.contains("2"));
        EXPECT_TRUE(texts.contains("3"));
        EXPECT_FALSE(texts.contains("4"));
        // The faded repeat is painted as an image, so the number of image calls tells whether it
        // was drawn.
        EXPECT_EQ(recorded.callsOf(RecordingPaintDevice::Kind::image).size(), c.fadedShown ? 1u : 0u) << c.barsPerRow;
    }
}

TEST_F(NotationFrame, SongWithoutBarsShowsOnlyTheCursor)
{
    song = SongBuilder();
    song.bars = { 0 };
    // use() assigns song to itself here, and the single bar timestamp set above has to survive
    // that.
    use(song);
    auto& recorded = paint();
    ASSERT_EQ(recorded.calls().size(), 1u);
    EXPECT_EQ(recorded.calls().front().pen.widthF(), 11.0);
}

TEST_F(NotationFrame, LastBarEndsWithTheThinThickBarLine)
{
    use(SongBuilder().bar(4, 4, {}).bar(4, 4, {}));
    inputs.barsPerRow = 2;
    auto& recorded = paint();
    const auto thick = linesOfWidth(recorded, 5.0);
    ASSERT_EQ(thick.size(), 1u);
    // Two bars end at 20 + 2 × 536 = 1092, and the thick line's centre is 1 left of that. It
    // reaches half a unit past the staff's outer lines at 84 and 124, which the line between the
    // bars does not.
    EXPECT_TRUE(hasLine(thick, QPointF(20 + 2 * 536 - 1, 83.5), QPointF(20 + 2 * 536 - 1, 124.5)));
    EXPECT_TRUE(hasLine(linesOfWidth(recorded, 2.0), QPointF(556, 84), QPointF(556, 124)));
}

} // namespace

namespace {

// A groove of sixteenth hi-hats with an open hi-hat, ghost notes, a flam, a triplet beat and a dotted rhythm,
// painted as the card shows it, to be looked at.
TEST_F(NotationFrame, GrooveScreenshotShowsEveryKindOfMark)
{
    SongBuilder built;
    std::vector<Placed> groove;
    // Hit 6 is the open hi-hat at 6/16 = 0.375, where a kick is added too; the hits on the four
    // beats are louder than the rest.
    for (int k = 0; k < 16; ++k)
        groove.push_back({ .position = k / 16.0, .note = k == 6 ? 46 : 42, .velocity = k % 4 == 0 ? 110 : 80 });
    for (double p : { 0.0, 0.375, 0.5 })
        groove.push_back({ .position = p, .note = 36, .velocity = 90 });
    groove.push_back({ .position = 0.25, .note = 38, .velocity = 90 });
    groove.push_back({ .position = 0.6875, .note = 38, .velocity = 50 });
    groove.push_back({ .position = 0.75, .note = 38, .velocity = 90 });
    built.bar(4, 4, groove);
    // The flam is two snares 0.01 of a bar apart, the triplet divides the second quarter in steps
    // of 1/12, and the dotted rhythm puts its snare at 0.5 + 3/16 = 0.6875.
    built.bar(4, 4, { { 0, 38 }, { 0.01, 38 }, { 0.25, 38 }, { 0.25 + 1.0 / 12, 45 }, { 0.25 + 1.0 / 6, 41 }, { 0.5, 49 }, { 0.5, 36 },
                        { 0.6875, 38 }, { 0.75, 36 }, { 0.75, 57 } });
    use(built);
    inputs.barsPerRow = 2;
    inputs.position = 1.5;
    QImage image(1160, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is saved and its pixels are read.
        QPainter painter(&image);
        SheetMusicPainter(inputs).paint(painter, QSizeF(image.size()));
    }
    image.save(screenshotPath(QStringLiteral("sheet_music_groove")));
    // Staff lines run across both bars; the open hi-hat's circle and the triplet's number are there.
    EXPECT_GT(image.pixelColor(600, 84).black(), 100);
    // Text cannot be looked up in an image, so the same inputs are painted once more on a
    // recorder.
    const auto texts = textsOf(paint(QSize(1160, 300)));
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const DrawnText& text) { return text.text == "3"; }));
}

} // namespace
