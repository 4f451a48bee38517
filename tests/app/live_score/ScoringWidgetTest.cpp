/*
 * Checks the row of score cells, from the plain calculations up to the widget in a window. Hits
 * are judged by the run, the row counts them by timing and averages their consistency, and the
 * cells show the results as text. The input list decides whether the consistency cell is visible,
 * and the play mode and playback state decide whether the reset button is. Tests therefore set the
 * input list before building the row and then drive playback. Bounces, fades and colour blends
 * advance only through step().
 */
#include "LiveScoreFixture.h"

#include "LocalizationScope.h"
#include "models/enums/TimingAccuracyExtension.h"
#include "models/provider/AppearanceModel.h"
#include "models/provider/GuidedPracticeModel.h"
#include "widgets/dialogs/ResetProgressDialogHook.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/playalong/ScoreItemWidget.h"
#include "widgets/playalong/ScoringWidget.h"
#include "utils/LocaleFormats.h"

#include <QVBoxLayout>

namespace {

NoteHit entry(TimingAccuracy timing, std::optional<double> consistency = std::nullopt)
{
    NoteHit hit;
    hit.timingAccuracy = timing;
    hit.dynamicConsistency = consistency;
    return hit;
}

TEST(ScoreRowValuesTest, CountsEachJudgementOfTheHitsGiven)
{
    const std::vector<NoteHit> hits = { entry(TimingAccuracy::perfect), entry(TimingAccuracy::late),
        entry(TimingAccuracy::perfect), entry(TimingAccuracy::missed), entry(TimingAccuracy::misplayed) };
    // The order of the array is missed, early, perfect, late, misplayed, the same as the order of
    // the cells in the row. Index 2 is therefore the perfect count throughout these tests.
    EXPECT_EQ(ScoringWidget::timingCounts(hits), (std::array<int, 5> { 1, 0, 2, 1, 1 }));
    EXPECT_EQ(ScoringWidget::timingCounts({}), (std::array<int, 5> {}));
}

TEST(ScoreRowValuesTest, ConsistencyAveragesTheNewestTwentyHitsThatCarryOne)
{
    EXPECT_DOUBLE_EQ(ScoringWidget::passConsistency({}), 1.0) << "no hit is shown as 100 %";
    EXPECT_DOUBLE_EQ(ScoringWidget::passConsistency({ entry(TimingAccuracy::missed) }), 1.0);

    // Five old hits at 0, then twenty at 0.8, with unmeasured hits among them.
    std::vector<NoteHit> pass;
    for (int i = 0; i < 5; ++i)
        pass.push_back(entry(TimingAccuracy::perfect, 0.0));
    for (int i = 0; i < 20; ++i)
    {
        pass.push_back(entry(TimingAccuracy::perfect, 0.8));
        pass.push_back(entry(TimingAccuracy::missed));
    }
    // Twenty measured hits at 0.8 push out the five old zeros; averaging all 25 would give 0.64.
    EXPECT_NEAR(ScoringWidget::passConsistency(pass), 0.8, 1e-12);
    pass.push_back(entry(TimingAccuracy::perfect, 0.0));
    // The new zero replaces the oldest 0.8 and leaves 19 of 20, so 0.76. Hits without a value must
    // not use up places: if they did, the last twenty entries would hold nine values of 0.8 and
    // one zero, which averages 0.72.
    EXPECT_NEAR(ScoringWidget::passConsistency(pass), 0.8 * 19 / 20, 1e-12);
}

TEST(ScoreItemBounceTest, PerfectValueDipsAndSwingsBack)
{
    struct Case
    {
        double a;
        double top;
    };
    // t is the quadratic ease-in at (1 + sin((1 − 2a)π)) / 2; the top is 7.5 t while the sine is positive,
    // 2.5 t otherwise, so at rest (a = 1) the number stands where the other cells' do.
    const Case cases[] = { { 0.25, 7.5 }, { 0.75, 0 }, { 0.5, 0.64 }, { 1.0, 0.64 } };
    for (const Case& c : cases)
        EXPECT_NEAR(ScoreItemWidget::perfectValueTop(c.a), c.top, 0.02) << c.a;
    EXPECT_GT(ScoreItemWidget::perfectValueTop(0.2), ScoreItemWidget::perfectValueTop(0.1));
}

class ScoringWidgetTest : public LiveScoreFixture
{
protected:
    // Each call replaces the window, and with it the row built before. A reference from an earlier
    // call must not be used after the next one.
    ScoringWidget& build(PlayAlongMode mode = PlayAlongMode::practice, const QString& language = QStringLiteral("en"),
        bool guided = false)
    {
        createRun(mode);
        // Guided practice is set on the run before the row is constructed, so the row can take it
        // into account from the start.
        if (guided)
            run->setGuidedPractice(GuidedPracticeModel::createModel({ ChapterLoop { 1, 7, 4, 100, false, {} } }, false,
                GuidedPracticeOptions {}, 3, 0));
        QWidget& host = windowIn(language);
        auto* layout = new QVBoxLayout(&host);
        auto* row = new ScoringWidget({ run.get(), playback.get(), duration.get(), &sensors, nullptr }, &host);
        layout->addWidget(row);
        host.resize(420, 110);
        host.show();
        return *row;
    }

    static QStringList values(const ScoringWidget& row)
    {
        QStringList texts;
        // Visibility is asked relative to the parent, so the result depends on whether the cell
        // itself was hidden and not on whether the window is on screen.
        for (ScoreItemWidget* cell : row.cells())
            if (cell->isVisibleTo(cell->parentWidget()))
                texts << cell->value();
        return texts;
    }
};

TEST_F(ScoringWidgetTest, CountsTheValidHitsAndLeavesOutTheReplayedOnes)
{
    sensors.listed = true;
    ScoringWidget& row = build(PlayAlongMode::performance);
    EXPECT_EQ(values(row), QStringList({ "0", "0", "0", "0", "0", "100%" }));
    QStringList labels;
    for (ScoreItemWidget* cell : row.cells())
        labels << cell->label();
    EXPECT_EQ(labels, QStringList({ "MISSED", "EARLY", "PERFECT", "LATE", "MISPLAYED", "CONSISTENCY" }));

    judge(38, 0.5);
    judge(36, 1.0);
    ASSERT_EQ(run->noteHits().size(), 2u);
    EXPECT_EQ(run->noteHits().back().timingAccuracy, TimingAccuracy::perfect);
    EXPECT_EQ(row.cells()[2]->value(), "2");

    // A hit in the stretch replayed after a pause is judged but not counted.
    run->setReplayedStretch({ 1.2, 3.0 });
    judge(38, 1.5);
    ASSERT_EQ(run->noteHits().size(), 3u);
    ASSERT_TRUE(run->noteHits().back().replayed);
    run->resetNotes(1.2);
    EXPECT_EQ(row.cells()[2]->value(), "2");
    save(*window, "score-row.png");
}

TEST_F(ScoringWidgetTest, WithoutALoopTheConsistencyAveragesTheWholeRunAcrossResumes)
{
    sensors.listed = true;
    ScoringWidget& row = build(PlayAlongMode::performance);
    // The velocities differ widely so that the average over the whole run and the one since the
    // resume come apart. The assertion below stops the test if they are equal, because the last
    // check would then prove nothing.
    judge(36, 0.0, 20);
    judge(38, 0.5, 127);
    // A pause and its resume start a new judging stretch; the run's consistency goes on over the whole run.
    run->resetNotes(1.0);
    judge(36, 1.0, 100);
    ASSERT_NE(ScoringWidget::passConsistency(run->noteHits()), ScoringWidget::passConsistency(run->passHits()))
        << "the hits since the resume differ from the whole run";
    EXPECT_EQ(row.consistencyCell()->value(),
        LocaleFormats::percent(ScoringWidget::passConsistency(run->noteHits()), QLocale(QLocale::English)));
}

TEST_F(ScoringWidgetTest, WithoutAnInputThereIsNoConsistencyCell)
{
    ScoringWidget& row = build();
    EXPECT_EQ(values(row).size(), 5);
    // The cell still exists without an input and is only hidden, so callers can use the pointer
    // either way.
    EXPECT_FALSE(row.consistencyCell()->isVisibleTo(&row));
}

TEST_F(ScoringWidgetTest, TheJapaneseLabelBoxIsTaller)
{
    ScoringWidget& row = build(PlayAlongMode::practice, "ja");
    EXPECT_EQ(row.cells()[0]->labelHeight(), 16);
    EXPECT_EQ(row.cells()[0]->sizeHint().height(), 56);
}

TEST_F(ScoringWidgetTest, ANewPerfectCountBouncesOnlyThePerfectNumber)
{
    ScoringWidget& row = build();
    ScoreItemWidget* perfect = row.cells()[2];
    ScoreItemWidget* late = row.cells()[3];
    const double rest = perfect->valueTop();
    judge(38, 0.5);
    EXPECT_EQ(perfect->value(), "1");
    EXPECT_TRUE(perfect->bounce().isRunning());
    // At 75 ms the number is on its way down, and after 475 ms in all the bounce is over. The late
    // cell is compared with the resting position to show that a neighbour does not move along.
    step(75);
    EXPECT_GT(perfect->valueTop(), 5.0) << "dips down";
    EXPECT_DOUBLE_EQ(late->valueTop(), ScoreItemWidget::valueTopAtRest);
    step(400);
    EXPECT_FALSE(perfect->bounce().isRunning());
    EXPECT_NEAR(perfect->valueTop(), rest, 1e-9);
}

TEST_F(ScoringWidgetTest, TheResetButtonShowsOnlyWhileAPracticeRunIsPaused)
{
    ScoringWidget& row = build(PlayAlongMode::practice);
    ASSERT_NE(row.resetButton(), nullptr);
    EXPECT_EQ(row.resetButton()->text(), "Reset Score");
    playback->pausePressed();
    EXPECT_TRUE(row.resetButtonShown());
    // The shown flag changes at once with the playback state, while the opacity follows by
    // animation. The step is long enough for the fade to finish in either direction.
    step(400);
    EXPECT_DOUBLE_EQ(row.resetButtonOpacity(), 1.0);
    save(*window, "score-row-paused.png");

    playback->playPressed(*run, 0);
    EXPECT_FALSE(row.resetButtonShown());
    step(400);
    EXPECT_DOUBLE_EQ(row.resetButtonOpacity(), 0.0);
}

TEST_F(ScoringWidgetTest, PerformanceRunsKeepTheButtonHiddenAndGuidedPracticeHasNone)
{
    ScoringWidget& performance = build(PlayAlongMode::performance);
    playback->pausePressed();
    EXPECT_FALSE(performance.resetButtonShown());
    int asked = 0;
    ResetProgressDialogHook::set([&](QWidget*, ResetProgressDialogHook::Action) -> QCoro::Task<> {
        ++asked;
        co_return;
    });
    // click() works on a hidden button as long as it is enabled, so hiding alone would not stop
    // the action. The count shows that no dialog was asked for.
    performance.resetButton()->click();
    EXPECT_EQ(asked, 0) << "a hidden button has no action";
    // The hook is global and holds a reference to the local counter, so it has to be cleared
    // before the test ends.
    ResetProgressDialogHook::set({});

    ScoringWidget& guided = build(PlayAlongMode::practice, QStringLiteral("en"), true);
    EXPECT_EQ(guided.resetButton(), nullptr);
}

TEST_F(ScoringWidgetTest, ResetPausesAsksAndOnConfirmationEmptiesTheScore)
{
    sensors.listed = true;
    ScoringWidget& row = build(PlayAlongMode::practice);
    judge(38, 0.5);
    std::function<void()> confirm;
    ResetProgressDialogHook::set([&](QWidget*, ResetProgressDialogHook::Action reset) -> QCoro::Task<> {
        // The action is stored instead of being run, which lets the test look at the score between
        // the question and the answer.
        confirm = std::move(reset);
        co_return;
    });
    playback->pausePressed();
    row.resetButton()->click();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(playback->playbackType(), PlaybackType::paused);
    EXPECT_EQ(row.cells()[2]->value(), "1") << "nothing is reset before the answer";
    confirm();
    EXPECT_EQ(values(row), QStringList({ "0", "0", "0", "0", "0", "100%" }));
    ResetProgressDialogHook::set({});
}

TEST_F(ScoringWidgetTest, ARowBuiltBeforeItIsPlacedReadsItsTextsWhenShownAndAgainAfterALanguageChange)
{
    createRun(PlayAlongMode::performance);
    // The run page builds its overlay before the page is pushed below the window's catalogue.
    auto* row = new ScoringWidget({ run.get(), playback.get(), duration.get(), &sensors, nullptr });
    // The hit is judged while the row has no parent and no catalogue. The count has to be there
    // once the row is shown, along with the labels in the window's language.
    judge(38, 0.5);
    QWidget& host = windowIn(QStringLiteral("en"));
    auto* layout = new QVBoxLayout(&host);
    layout->addWidget(row);
    host.show();
    EXPECT_EQ(row->cells()[2]->label(), "PERFECT");
    EXPECT_EQ(row->cells()[2]->value(), "1");

    LocalizationScope::of(&host)->setApplicationLocale(QLocale(QLocale::German));
    EXPECT_NE(row->cells()[2]->label(), "PERFECT");
    EXPECT_EQ(row->cells()[2]->label(), timingAccuracyTranslatedName(TimingAccuracy::perfect, LocalizationScope::of(&host)->localizations()).toUpper());
}

TEST_F(ScoringWidgetTest, ALabelBlendsToTheNewAppearanceOver300Ms)
{
    AppearanceModel appearance(&settings);
    createRun(PlayAlongMode::performance);
    QWidget& host = windowIn();
    auto* row = new ScoringWidget({ run.get(), playback.get(), duration.get(), &sensors, &appearance }, &host);
    host.show();
    ScoreItemWidget* cell = row->cells()[0];
    EXPECT_EQ(cell->labelColour(), QColor(0xFF696969)) << "the first style comes at once";

    appearance.updateType(AppearanceType::dark);
    row->refresh(); // the row reads the appearance at each refresh
    EXPECT_EQ(cell->labelColour(), QColor(0xFF696969)) << "the blend starts where the label was";
    // After 150 of the 300 ms the red part must lie strictly between 0x69 and 0xFF. The next step
    // goes past the end, to 350 ms, where the label is plain white.
    step(150);
    const QColor halfway = cell->labelColour();
    EXPECT_GT(halfway.red(), 0x69);
    EXPECT_LT(halfway.red(), 0xFF);
    step(200);
    EXPECT_EQ(cell->labelColour(), QColor(Qt::white));
}

} // namespace
