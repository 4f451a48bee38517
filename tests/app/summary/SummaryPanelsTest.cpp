// The summary's panels and their painters: the progress graph's places and marks, the timing bars, the
// dynamics chart's rolling window and percentages, the section panel's selection and the tension rods.
#include "SummaryFixture.h"

#include "models/enums/SummaryTimingAccuracyTypeExtension.h"
#include "utils/LocaleFormats.h"
#include "utils/painters/DynamicConsistencyPainter.h"
#include "utils/painters/SummaryDynamicConsistencyPainter.h"
#include "utils/painters/SummaryGraphLabels.h"
#include "utils/painters/SummaryProgressGraphPainter.h"
#include "utils/painters/SummaryTimingGraphPainter.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/scrubber/BigScrubberItem.h"
#include "widgets/scrubber/BigScrubberWidget.h"
#include "widgets/summary/ChapterTensionRodsWidget.h"
#include "widgets/summary/DynamicConsistencyGraph.h"
#include "widgets/summary/DynamicConsistencyItem.h"
#include "widgets/summary/SummaryDynamicConsistencyWidget.h"
#include "widgets/summary/SummaryPanel.h"
#include "widgets/summary/SummaryProgressWidget.h"
#include "widgets/summary/SummarySectionWidget.h"
#include "widgets/summary/SummaryTimingWidget.h"

#include <cmath>

namespace {

ChapterProgressResponse attempt(double score, std::optional<double> timing, std::optional<double> dynamics, qint64 at = 0)
{
    ChapterProgressResponse p;
    p.score = score;
    p.timingAccuracy = timing;
    p.dynamicConsistency = dynamics;
    p.timestamp = at;
    return p;
}

// A fixed locale keeps the expected percent and date texts independent of the machine's settings.
const QLocale english(QLocale::English, QLocale::UnitedStates);

} // namespace

class SummaryPanelsTest : public SummaryFixture
{
};

TEST_F(SummaryPanelsTest, ValuesShowAsTruncatedCappedPercentages)
{
    struct Case
    {
        double value;
        QString text;
    };
    // Truncation shows in 0.876, which rounding would turn into 88%, and in 0.999, which must not
    // read as a full score. Above 1 the text stays at 100%, and NaN reads as 0%.
    const Case cases[] = { { 0.999, "99%" }, { 1.3, "100%" }, { 0.876, "87%" }, { 0, "0%" }, { std::nan(""), "0%" },
        // Shares whose product with 100 falls just below the whole number in binary: 0.29 × 100 is 28.999…
        { 0.29, "29%" }, { 0.85 - 0.75, "10%" }, { 0.57, "57%" } };
    for (const Case& c : cases)
        EXPECT_EQ(LocaleFormats::wholePercent(c.value, english), c.text) << c.value;
    EXPECT_EQ(LocaleFormats::yearMonthDay(QDateTime(QDate(2026, 3, 4), QTime(12, 0)), english), "Mar 4, 2026");
}

TEST_F(SummaryPanelsTest, ProgressAttemptsArePlacedAcrossTheGraph)
{
    // The arguments are index, count and width. The first attempt stands at 30 and the last at
    // width − 3, with the rest evenly between: for 20 attempts on 400 the step is 367 / 19, so
    // index 10 lies near 223. A single attempt has no step and takes the first place.
    EXPECT_EQ(SummaryProgressGraphPainter::attemptX(0, 1, 300), 30);
    EXPECT_EQ(SummaryProgressGraphPainter::attemptX(0, 2, 300), 30);
    EXPECT_EQ(SummaryProgressGraphPainter::attemptX(1, 2, 300), 297);
    EXPECT_DOUBLE_EQ(SummaryProgressGraphPainter::attemptX(10, 20, 400), 30 + 10 * 367.0 / 19);
    EXPECT_EQ(SummaryProgressGraphPainter::attemptX(19, 20, 400), 397);
    // Up to 15 attempts fit the width; more widen the graph.
    EXPECT_EQ(SummaryProgressGraphPainter::graphWidth(300, 15), 300);
    EXPECT_EQ(SummaryProgressGraphPainter::graphWidth(300, 20), 403);

    // One attempt: a lead-in from the left edge to its point, nothing divided by zero.
    SummaryProgressGraphPainter::Inputs one;
    one.progress = { attempt(0.5, 0.5, std::nullopt) };
    const auto lines = SummaryProgressGraphPainter(one).lines({ 300, 100 });
    ASSERT_EQ(lines.timingAccuracy.size(), 2u);
    EXPECT_EQ(lines.timingAccuracy[0].x(), 10);
    EXPECT_EQ(lines.timingAccuracy[1].x(), 30);
    EXPECT_TRUE(lines.dynamicConsistency.empty());

    // A missing dynamics value: the line joins its neighbours directly.
    SummaryProgressGraphPainter::Inputs gap;
    // Three points come out: the lead-in and the attempts 0 and 2. The third still lies at 297, so
    // leaving out the middle value does not shift the later attempt's place.
    gap.progress = { attempt(0.5, 0.5, 0.4), attempt(0.6, 0.6, std::nullopt), attempt(0.7, 0.7, 0.8) };
    const auto joined = SummaryProgressGraphPainter(gap).lines({ 300, 100 });
    ASSERT_EQ(joined.dynamicConsistency.size(), 3u);
    EXPECT_EQ(joined.dynamicConsistency[2].x(), 297);
    EXPECT_EQ(SummaryProgressGraphPainter::dropValue(gap.progress[1], std::nullopt), 0.6);
    // With dynamics selected the drop takes the attempt's 0.4, not the 0.5 that its score and
    // timing share.
    EXPECT_EQ(SummaryProgressGraphPainter::dropValue(gap.progress[0], SummaryProgressType::dynamicConsistency), 0.4);
}

TEST_F(SummaryPanelsTest, HighlightMarksTheLaterBestOrTheLatestAttempt)
{
    const std::vector<ChapterProgressResponse> attempts { attempt(0.4, 0.4, 0.4), attempt(0.9, 0.9, 0.9),
        attempt(0.9, 0.8, 0.8), attempt(0.5, 0.5, 0.5) };
    EXPECT_EQ(SummaryProgressGraphPainter::highlighted(attempts, std::nullopt), std::nullopt);
    // Attempts 1 and 2 tie at a score of 0.9 and the later one wins, although its timing and
    // dynamics are lower: the score decides.
    EXPECT_EQ(SummaryProgressGraphPainter::highlighted(attempts, true), 2);
    EXPECT_EQ(SummaryProgressGraphPainter::highlighted(attempts, false), 3);
    EXPECT_EQ(SummaryProgressGraphPainter::highlighted({}, true), std::nullopt);
}

TEST_F(SummaryPanelsTest, ProgressHeaderShowsTheTrendAndTheCardToggles)
{
    int expansions = 0;
    // The trend compares scores: 0.5 against 0.5 gives 0%, though timing rose and dynamics fell.
    // No change counts as the green side.
    SummaryProgressWidget equal({ attempt(0.5, 0.5, 0.5), attempt(0.5, 0.6, 0.4) }, [&] { ++expansions; });
    EXPECT_EQ(equal.trendText(), "0%");
    EXPECT_EQ(equal.trendColour(), QColor(0xFF2F8400));
    SummaryProgressWidget falling({ attempt(0.75, 0.5, 0.5), attempt(0.5, 0.6, 0.4) }, [] {});
    // The fall from 0.75 to 0.5 is written without a minus sign; the red colour tells the
    // direction.
    EXPECT_EQ(falling.trendText(), "25%");
    EXPECT_EQ(falling.trendColour(), QColor(0xFFD50000));
    SummaryProgressWidget single({ attempt(0.7, 0.5, 0.5) }, [] {});
    EXPECT_EQ(single.trend(), nullptr);
    SummaryProgressWidget marked({ attempt(0.7, 0.5, 0.5), attempt(0.8, 0.5, 0.5) }, {}, {}, true);
    EXPECT_EQ(marked.trend(), nullptr); // the statistics page marks an attempt instead
    EXPECT_FALSE(marked.panel()->expandable());
    EXPECT_TRUE(marked.panel()->expanded());
    EXPECT_NE(marked.panel()->infoButton(), nullptr);

    EXPECT_FALSE(equal.panel()->expanded());
    EXPECT_EQ(equal.panel()->chevronAngle(), 180);
    // The callback's count is checked before time moves; the body height and the chevron are read
    // after 400 ms, when they have reached their final values.
    equal.panel()->tapHeader();
    EXPECT_EQ(expansions, 1);
    advance(400);
    EXPECT_EQ(equal.panel()->bodyHeight(), 162);
    EXPECT_EQ(equal.panel()->chevronAngle(), 0);

    equal.selectType(SummaryProgressType::dynamicConsistency);
    EXPECT_EQ(equal.selectedType(), SummaryProgressType::dynamicConsistency);
    equal.selectType(SummaryProgressType::timingAccuracy); // any tap clears a selection
    EXPECT_EQ(equal.selectedType(), std::nullopt);
}

TEST_F(SummaryPanelsTest, TimingBarsUseTheFiveBarOrTheGeneralLayout)
{
    // Five bars on a 400-point canvas with 16 points of inset: W = 368.
    const auto five = SummaryTimingGraphPainter::barSpan(2, 5, 400, 16);
    // Worked out, bar 2 is 55.2 − 7.5 = 47.7 wide and starts at 147.2 + 3 + 16 + 9.54 = 175.74.
    // The last term, a fifth of the bar's width, has no counterpart in the six-bar layout below.
    EXPECT_DOUBLE_EQ(five.second, 0.75 * 368 / 5 - 7.5);
    EXPECT_DOUBLE_EQ(five.first, 2 * 368 / 5.0 + 3 + 16 + five.second / 5);
    const auto six = SummaryTimingGraphPainter::barSpan(2, 6, 400, 16);
    EXPECT_DOUBLE_EQ(six.second, 368 / 6.0 - 9);
    EXPECT_DOUBLE_EQ(six.first, 2 * 368 / 6.0 + 3 + 16);
    EXPECT_DOUBLE_EQ(SummaryTimingGraphPainter::labelCentre(0, 6, 400, 16), 0.5 / 6 * 368 - 5 + 16);
    // A largest count of zero must give an empty bar instead of a division by zero. The largest
    // count fills three quarters of the height, 75 of 100, and the others scale with it: 15 of 30
    // gives 37.5.
    EXPECT_EQ(SummaryTimingGraphPainter::fillHeight(0, 0, 100, 1), 0);
    EXPECT_EQ(SummaryTimingGraphPainter::fillHeight(30, 30, 100, 1), 75);
    EXPECT_EQ(SummaryTimingGraphPainter::fillHeight(15, 30, 100, 1), 37.5);
}

// On the narrow statistics sheet the six names share 49 points each: a long name is set smaller or wraps,
// and no name is wider than its share, so neighbours never run into each other; where they fit they stay on
// one line at their size.
TEST_F(SummaryPanelsTest, TimingNamesFitTheirBarsShareInEveryLanguage)
{
    SummaryTimingAccuracy all;
    // The cast walks through the six types by their numbers 0 to 5 and gives each a count of its
    // own, 10 to 15.
    for (int type = 0; type < 6; ++type)
        all.items.push_back({ SummaryTimingAccuracyType(type), 10 + type });
    for (const char* language : { "en", "de", "ja", "es", "pt" })
    {
        SCOPED_TRACE(language);
        scope->setApplicationLocale(QLocale(QString::fromLatin1(language)));
        for (const qreal width : { 343.0, 600.0 })
        {
            // The painter is built after the locale is set, since the names it measures are
            // localised. With an inset of 24 the slots are (343 − 48) / 6 ≈ 49 and (600 − 48) / 6
            // = 92 wide.
            const SummaryTimingGraphPainter painter(all.items, 1, 24);
            const auto names = painter.nameLayout(width);
            const QFontMetricsF metrics(names.font);
            for (const auto& item : all.items)
            {
                const QString name = SummaryTimingAccuracyTypeExtension::name(item.type);
                // The height of 10000 leaves the width as the only limit, so the box tells how
                // tall the wrapped name is, and a word that cannot be broken shows up as a box
                // wider than its slot.
                const QRectF box = metrics.boundingRect(QRectF(0, 0, names.slotWidth, 10000), names.flags, name);
                EXPECT_LE(box.width(), names.slotWidth) << name.toStdString() << " at " << width;
                EXPECT_LE(box.height(), names.height) << name.toStdString();
            }
            EXPECT_GT(painter.track(0, QSizeF(width, 200)).height(), 60) << "the bars keep most of their height";
            if (width == 600.0)
            {
                EXPECT_EQ(names.flags & Qt::TextWordWrap, 0) << "room enough: one line";
            }
        }
    }
}

TEST_F(SummaryPanelsTest, TimingHeaderAndTheBarsAnimation)
{
    SummaryTimingAccuracy zeros;
    zeros.items = { { SummaryTimingAccuracyType::perfect, 0 }, { SummaryTimingAccuracyType::missed, 0 } };
    SummaryTimingWidget none(zeros, [] {});
    EXPECT_EQ(none.percentText(), "0%");
    EXPECT_EQ(none.percentColour(), QColor(0xFFD50000));

    SummaryTimingAccuracy run = summary(0.6, ChapterLevel::basic).timingAccuracy;
    SummaryTimingWidget timing(run, [] {});
    EXPECT_EQ(timing.percentText(), "60%");
    EXPECT_EQ(timing.percentColour(), QColor(0xFF2F8400));
    EXPECT_EQ(timing.totalNotesText(), "Total notes: 48");
    advance(2000);
    EXPECT_EQ(timing.barValue(), 1);
    // The same counts again: no new growth; a changed count: the bars grow again.
    timing.setAccuracy(run);
    EXPECT_FALSE(timing.barsRunning());
    // The ratio and one count change together, as the bars follow the counts. They fall back to 0
    // at once to grow again, while the text already has its new value, with 130% capped.
    run.noteRatio = 1.3;
    run.items[1].value = 31;
    timing.setAccuracy(run);
    EXPECT_TRUE(timing.barsRunning());
    EXPECT_EQ(timing.barValue(), 0);
    EXPECT_EQ(timing.percentText(), "100%");

    // A run without timing data gets a widget of zero maximum height, which takes up no height in
    // a layout.
    SummaryTimingWidget absent(std::nullopt, [] {});
    EXPECT_EQ(absent.maximumHeight(), 0);
}

TEST_F(SummaryPanelsTest, RollingWindowsSlideOverTheSongOnlyAboveFortyHits)
{
    std::vector<double> forty(40);
    for (int i = 0; i < 40; ++i)
        forty[size_t(i)] = i / 40.0;
    // The window holds 40 values; with no more than that there is nothing to slide over, and both
    // ends of the song yield the whole list.
    EXPECT_EQ(SummaryDynamicConsistencyPainter::getRollingConsistencies(forty, 0), forty);
    EXPECT_EQ(SummaryDynamicConsistencyPainter::getRollingConsistencies(forty, 39), forty);

    std::vector<double> fortyOne(41);
    for (int i = 0; i < 41; ++i)
        fortyOne[size_t(i)] = i;
    // With 41 values the window's start moves from 0 at the first hit to 1 at the last. At hit 20
    // it is half way, so each entry is blended from two neighbours: the front is 0.5, the back
    // 39.5, and the mean (0.5 + 39.5) / 2 = 20.
    const auto first = SummaryDynamicConsistencyPainter::getRollingConsistencies(fortyOne, 0);
    const auto last = SummaryDynamicConsistencyPainter::getRollingConsistencies(fortyOne, 40);
    const auto middle = SummaryDynamicConsistencyPainter::getRollingConsistencies(fortyOne, 20);
    ASSERT_EQ(first.size(), 40u);
    EXPECT_EQ(first.front(), 0);
    EXPECT_EQ(first.back(), 39);
    EXPECT_EQ(last.front(), 1);
    EXPECT_EQ(last.back(), 40);
    EXPECT_DOUBLE_EQ(middle.front(), 0.5);
    EXPECT_DOUBLE_EQ(SummaryDynamicConsistencyPainter::mean(middle), 20);
    // An index past the end is held at the last window.
    EXPECT_EQ(SummaryDynamicConsistencyPainter::getRollingConsistencies(fortyOne, 99).back(), 40);
}

TEST_F(SummaryPanelsTest, DynamicsChartDrawsOnlyMeasuredHitsAndAFlatLineForFewHits)
{
    SummaryDynamicConsistencyPainter::Inputs inputs;
    inputs.sections = { marker(0, 0, 10, 1) };
    inputs.hits = { hit(1, 127, 0.5), hit(2, std::nullopt, 0.7), hit(3, 100, std::nullopt), hit(4, 64, 0.9) };
    const QSizeF size(334, 100);
    const SummaryDynamicConsistencyPainter painter(inputs);
    const auto dots = painter.dotCentres(size);
    ASSERT_EQ(dots.size(), 3u); // the hit without a consistency value is left out
    const qreal th = SummaryGraphLabels::height();
    EXPECT_DOUBLE_EQ(dots[0].y(), th / 2); // full velocity at 100 %
    EXPECT_DOUBLE_EQ(dots[1].y(), th / 2 + (100 - th)); // no velocity: on the 0 % line
    // Time 1 in a song of length 10 is a tenth of the plot, which starts at 32 and is 300 wide
    // here, so x = 62.
    EXPECT_DOUBLE_EQ(dots[0].x(), 32 + 0.1 * 300);
    const auto line = painter.linePoints(size);
    ASSERT_EQ(line.size(), 3u);
    // Three measured hits are fewer than the window, so each point is the mean of the same 0.5,
    // 0.7 and 0.9. That is 0.7, and the line lies flat at 30% down the usable height.
    EXPECT_DOUBLE_EQ(line[0].y(), line[2].y()); // the mean of all values
    EXPECT_DOUBLE_EQ(line[0].y(), th / 2 + (1 - 0.7) * (100 - th));

    // Half revealed: only the hits up to that share.
    inputs.progress = 0.5;
    EXPECT_EQ(SummaryDynamicConsistencyPainter(inputs).linePoints(size).size(), 2u);
    // No markers: nothing can be placed.
    inputs.sections.clear();
    inputs.progress = 1;
    EXPECT_TRUE(SummaryDynamicConsistencyPainter(inputs).dotCentres(size).empty());
}

TEST_F(SummaryPanelsTest, DynamicsCardFormsAndTheirTexts)
{
    NoteHighwaySummary run = summary(0.7, ChapterLevel::basic);
    int expansions = 0;
    // Passing the run's hits and sections selects the graph form, which starts folded; without
    // them, as for rings below, the card shows its rings and starts open.
    SummaryDynamicConsistencyWidget graph(run.dynamicConsistency, [&] { ++expansions; },
        SummaryDynamicConsistencyWidget::RunData { run.noteHits, run.sections, false });
    EXPECT_TRUE(graph.graphForm());
    EXPECT_FALSE(graph.panel()->expanded());
    EXPECT_EQ(graph.panel()->chevronAngle(), 180);
    EXPECT_EQ(graph.totalText(), "63%");
    EXPECT_EQ(graph.totalColour(), QColor(0xFF2F8400));
    EXPECT_EQ(graph.chart(), nullptr); // built only while open
    graph.panel()->tapHeader();
    EXPECT_EQ(expansions, 1);
    ASSERT_NE(graph.chart(), nullptr);
    advance(1200);
    EXPECT_EQ(graph.panel()->bodyHeight(), 182);
    EXPECT_EQ(graph.chart()->revealValue(), 1);
    graph.selectSeries(SummaryDynamicConsistencyType::volume);
    EXPECT_EQ(graph.selectedSeries(), SummaryDynamicConsistencyType::volume);
    graph.selectSeries(SummaryDynamicConsistencyType::volume);
    EXPECT_EQ(graph.selectedSeries(), std::nullopt);

    SummaryDynamicConsistency record;
    // 0.599 must stay red: the colour is chosen from the value itself and not from one rounded to
    // 60%.
    record.total = 0.599;
    record.hands = { DynamicConsistencyType::hands, 0.6, true };
    // The false flag makes the item show a dash and no verdict, in spite of the 0.9 beside it.
    record.feet = { DynamicConsistencyType::feet, 0.9, false };
    SummaryDynamicConsistencyWidget rings(record, {});
    EXPECT_FALSE(rings.graphForm());
    EXPECT_TRUE(rings.panel()->expanded());
    EXPECT_NE(rings.panel()->infoButton(), nullptr);
    EXPECT_EQ(rings.totalColour(), QColor(0xFFD50000));
    EXPECT_NE(rings.ring(), nullptr);
    rings.panel()->tapHeader(); // the statistics card ignores taps
    EXPECT_TRUE(rings.panel()->expanded());

    DynamicConsistencyItem hands(record.hands);
    EXPECT_EQ(hands.valueText(), "60%");
    EXPECT_EQ(hands.verdictText(), AppLocalization::instance().consistentTitle());
    EXPECT_EQ(hands.verdictColour(), QColor(0xFF00A21F));
    DynamicConsistencyItem feet(record.feet);
    EXPECT_EQ(feet.valueText(), "-");
    EXPECT_TRUE(feet.verdictText().isEmpty());

    // No panel is built here at all, so panel() must be checked before use when the data may be
    // absent.
    SummaryDynamicConsistencyWidget empty(std::nullopt, [] {});
    EXPECT_EQ(empty.maximumHeight(), 0);
    EXPECT_EQ(empty.panel(), nullptr);
}

TEST_F(SummaryPanelsTest, TheRingFormGrowsItsHandsAndFeetRingsOverTheDish)
{
    SummaryDynamicConsistency record;
    record.total = 0.75;
    record.hands = { DynamicConsistencyType::hands, 0.5, true };
    record.feet = { DynamicConsistencyType::feet, 1.0, true };
    auto* card = new SummaryDynamicConsistencyWidget(record, {}, std::nullopt, {}, &root);
    root.resize(380, 320);
    card->setFixedWidth(360);
    root.show();
    DynamicConsistencyGraph* ring = card->ring();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->size(), QSize(179, 179)) << "half a stroke of room around the dish";

    // The rings' stroke centres: the dish's edge for the hands, 24 inside it for the feet.
    const QRectF dish = ring->dishRect();
    const QPoint handsAtThree = QPointF(dish.right(), dish.center().y()).toPoint();
    const QPoint handsAtNine = QPointF(dish.left() + 1, dish.center().y()).toPoint();
    const QPoint feetAtNine = QPointF(dish.left() + 24 + 1, dish.center().y()).toPoint();
    // Antialiasing blends a stroke's edge with its surroundings, so each channel may differ by up
    // to 23; alpha is not compared.
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 && std::abs(a.blue() - b.blue()) < 24;
    };
    QImage before = ring->grab().toImage();
    EXPECT_FALSE(near(before.pixelColor(handsAtThree), DynamicConsistencyPainter::handsColor)) << "nothing before the reveal";

    advance(DynamicConsistencyGraph::revealDelayMs + DynamicConsistencyGraph::revealMs + 50);
    EXPECT_DOUBLE_EQ(ring->revealValue(), 1);
    const QImage shot = ring->grab().toImage();
    // 0.5 is a half turn, clockwise from twelve to six: it covers three o'clock but not nine. The
    // feet at 1.0 go full circle, nine o'clock included.
    EXPECT_TRUE(near(shot.pixelColor(handsAtThree), DynamicConsistencyPainter::handsColor)) << "a half turn passes three o'clock";
    EXPECT_FALSE(near(shot.pixelColor(handsAtNine), DynamicConsistencyPainter::handsColor)) << "and stops at six";
    EXPECT_TRUE(near(shot.pixelColor(feetAtNine), DynamicConsistencyPainter::feetColor)) << "the feet ring is closed";
    save(root, "summary-dynamics-rings");
}

TEST_F(SummaryPanelsTest, SectionPanelSelectsASectionToPractise)
{
    const NoteHighwaySummary run = summary(0.7, ChapterLevel::basic);
    std::vector<Midi> practised;
    SummarySectionWidget sections(run, [&](const Midi& section) { practised.push_back(section); });
    EXPECT_EQ(sections.targetHeight(), 16 + 32);
    sections.panel()->tapHeader();
    EXPECT_EQ(sections.targetHeight(), 48 + 32);
    sections.sectionTapped(run.sections[1]);
    EXPECT_EQ(sections.targetHeight(), 144);
    EXPECT_FALSE(sections.practiceButton()->isHidden());
    sections.practiceButton()->click();
    ASSERT_EQ(practised.size(), 1u);
    EXPECT_EQ(practised[0].index, run.sections[1].index);
    sections.sectionTapped(run.sections[1]); // the same section again clears it
    EXPECT_EQ(sections.selectedSection(), std::nullopt);
    EXPECT_EQ(sections.targetHeight(), 48 + 32);
    // A transition can be selected in the same way as a section.
    sections.sectionTapped(run.transitions[0]);
    sections.panel()->tapHeader(); // closing keeps the selection
    sections.panel()->tapHeader();
    ASSERT_TRUE(sections.selectedSection());
    EXPECT_EQ(sections.selectedSection()->index, run.transitions[0].index);
}

TEST_F(SummaryPanelsTest, TensionRodsAnimateEachEarnedRodOnceInTurn)
{
    // Declared before the widgets so that it outlives them, since source hands out its address.
    // The frames share one image because the test reads only positions; the last index is 37.
    const FrameSequence frames(38, QImage(66, 104, QImage::Format_ARGB32_Premultiplied));
    const auto source = [&](int) { return &frames; };
    ChapterTensionRodsWidget none(0, true, { 66, 104 }, nullptr, source);
    advance(2000);
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_EQ(none.rodValue(k), 0);
        EXPECT_FALSE(none.rodRunning(k));
    }

    ChapterTensionRodsWidget all(4, true, { 66, 104 }, nullptr, source);
    // The rods start one after another: the fourth is still waiting at 470 ms and runs by 490 ms,
    // while the first and third are under way.
    advance(470);
    EXPECT_TRUE(all.rodRunning(0));
    EXPECT_TRUE(all.rodRunning(2));
    EXPECT_FALSE(all.rodRunning(3));
    advance(20);
    EXPECT_TRUE(all.rodRunning(3));
    advance(1500);
    EXPECT_EQ(all.rodValue(3), 37);
    // A rebuild restarts none of them.
    all.setTensionRods(4);
    advance(600);
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(all.rodRunning(k));

    // The second argument turns the animation off, so an earned rod does not run even after time
    // has passed.
    ChapterTensionRodsWidget still(2, false, { 66, 104 }, nullptr, source);
    advance(600);
    EXPECT_FALSE(still.rodRunning(0));
    NoteHighwaySummary full;
    full.grade = 1.0;
    EXPECT_EQ(full.tensionRods(), 4);
}
