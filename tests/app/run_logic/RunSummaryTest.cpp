/*
 * Checks how a finished run is graded, first on hand-built notes and hits, then through a model
 * that is played note by note. The scoring tests pass both lists straight to the scorer, so each
 * expected number can be worked out from them. The fixture tests load a song, play it at chosen
 * times and read the summary, which exists only after it has been calculated and is gone after a
 * reset.
 */
#include "RunFixture.h"

#include "LocalizationScope.h"
#include "models/run/RunScoring.h"

#include <QWidget>

#include <gmock/gmock.h>

#include <cmath>

using namespace run_test;

namespace {

// `count` drum notes of one number, a second apart from 1 s.
std::vector<Midi> drumNotes(int count, int note = 38, int firstIndex = 0, double from = 1)
{
    std::vector<Midi> notes;
    for (int i = 0; i < count; ++i)
        notes.push_back({ firstIndex + i, from + i, 0.1, note, 100 });
    return notes;
}

// Builds a hit as if judging had matched it to the note. Without a dynamics argument the hit
// counts as unmeasured, which is not the same as a measured 0.
NoteHit entry(const Midi& note, TimingAccuracy accuracy, std::optional<double> dynamics = std::nullopt)
{
    NoteHit hit;
    hit.setNote(note.note);
    hit.midi = note;
    hit.timestamp = note.timestamp;
    hit.timingAccuracy = accuracy;
    hit.dynamicConsistency = dynamics;
    return hit;
}

NoteHighwaySummary summaryWithGrade(double grade, ChapterLevel level)
{
    NoteHighwaySummary summary;
    summary.grade = grade;
    summary.difficulty.difficulty = chapterLevelText(level);
    return summary;
}

TEST(RunScoringTest, sixtyPerfectOfEightyNotes)
{
    const auto notes = drumNotes(80);
    std::vector<NoteHit> hits;
    for (int i = 0; i < 60; ++i)
        hits.push_back(entry(notes[i], TimingAccuracy::perfect));
    // A late hit adds nothing to the share: 60 of 80 stays 0.75.
    hits.push_back(entry(notes[60], TimingAccuracy::late));
    const RunScoring scoring(notes, hits);
    EXPECT_DOUBLE_EQ(scoring.grade(), 0.75);
    EXPECT_TRUE(summaryWithGrade(0.75, ChapterLevel::moderate).passed());
    EXPECT_TRUE(summaryWithGrade(0.75, ChapterLevel::basic).passed());
    EXPECT_FALSE(summaryWithGrade(0.75, ChapterLevel::challenging).passed());
    EXPECT_EQ(summaryWithGrade(0.75, ChapterLevel::moderate).tensionRods(), 3);

    // The same hits with a mean dynamics of 0.5.
    for (NoteHit& hit : hits)
        hit.dynamicConsistency = 0.5;
    // The grade is the fourth root of the share cubed times the mean dynamics: 0.421875 × 0.5 =
    // 0.2109, whose fourth root is 0.6777. The mean is taken over the measured hits; the 19 notes
    // never hit do not pull it towards 1.
    EXPECT_NEAR(RunScoring(notes, hits).grade(), std::pow(0.75 * 0.75 * 0.75 * 0.5, 0.25), 1e-12);
    EXPECT_NEAR(RunScoring(notes, hits).grade(), 0.6777, 1e-4);
}

TEST(RunScoringTest, passMarksAndTensionRods)
{
    // The pass marks of a whole run are exclusive: 0.6 exactly fails on the moderate level, and
    // 0.8 exactly fails on the challenging one.
    EXPECT_FALSE(summaryWithGrade(0.6, ChapterLevel::moderate).passed());
    EXPECT_TRUE(summaryWithGrade(0.6001, ChapterLevel::moderate).passed());
    EXPECT_FALSE(summaryWithGrade(0.8, ChapterLevel::challenging).passed());
    EXPECT_TRUE(summaryWithGrade(0.8001, ChapterLevel::challenging).passed());

    // One rod for each full 0.2 of the grade, so 0.7999 still gives 3, and never more than 4, even
    // for a grade of 1.4.
    const std::pair<double, int> rods[] = { { 0, 0 }, { 0.19, 0 }, { 0.2, 1 }, { 0.4, 2 }, { 0.7999, 3 }, { 0.8, 4 }, { 1.4, 4 } };
    for (const auto& [grade, count] : rods)
        EXPECT_EQ(summaryWithGrade(grade, ChapterLevel::moderate).tensionRods(), count) << grade;

    EXPECT_EQ(RunScoring::scoringGrade(1, 1), 1);
}

TEST(RunScoringTest, aSectionAtExactlyTheMarkPasses)
{
    // A section of 5 notes strictly inside its marker, 3 of them perfect: 0.6.
    std::vector<Midi> notes { { 0, 0, 6, 4, 0 } };
    for (const Midi& note : drumNotes(5, 38, 1))
        notes.push_back(note);
    std::vector<NoteHit> hits;
    // Starts at 1 because notes[0] is the marker, not a drum note.
    for (int i = 1; i <= 3; ++i)
        hits.push_back(entry(notes[i], TimingAccuracy::perfect));
    const RunScoring scoring(notes, hits);
    EXPECT_DOUBLE_EQ(scoring.grade(), 0.6);
    // Unlike the run as a whole, a section passes at exactly 0.6.
    EXPECT_TRUE(scoring.sectionScore(notes[0], std::nullopt).passed);
    EXPECT_EQ(scoring.sectionScore(notes[0], std::nullopt).index, 0);
    // With poor dynamics over the run the share drops below the mark.
    EXPECT_FALSE(scoring.sectionScore(notes[0], 0.3).passed);
}

TEST(RunScoringTest, sectionBoundsAreStrict)
{
    // The only note lies on the marker's start: nothing to score, passed.
    const std::vector<Midi> notes { { 0, 2, 2, 4, 0 }, { 1, 2, 0.1, 38, 100 }, { 2, 4, 0.1, 38, 100 } };
    const std::vector<NoteHit> none;
    const SummarySectionScore score = RunScoring(notes, none).sectionScore(notes[0], std::nullopt);
    EXPECT_TRUE(score.passed);
    EXPECT_FALSE(score.isTransition);
    // Runs from 1 to 3 s, so the unplayed note at 2 s lies inside and the score is 0 of 1. Note
    // number 25 is what makes it a transition.
    const Midi transition { 3, 1, 2, 25, 0 };
    EXPECT_FALSE(RunScoring(notes, none).sectionScore(transition, std::nullopt).passed);
    EXPECT_TRUE(RunScoring(notes, none).sectionScore(transition, std::nullopt).isTransition);
}

TEST(RunScoringTest, onlyFeetMeasuredGivesUnmeasuredHands)
{
    std::vector<Midi> notes = drumNotes(6, 38);
    for (const Midi& kick : drumNotes(4, 36, 6, 10))
        notes.push_back(kick);
    // Only the first two hits carry a usable measurement: the snare has no dynamics, and the late
    // kick's 0.1 is ignored because the hit is not perfect.
    std::vector<NoteHit> hits { entry(notes[6], TimingAccuracy::perfect, 0.5), entry(notes[7], TimingAccuracy::perfect, 0.7),
        entry(notes[0], TimingAccuracy::perfect), entry(notes[8], TimingAccuracy::late, 0.1) };
    const auto summary = RunScoring(notes, hits).dynamicConsistencySummary();
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->hands.value, 0);
    EXPECT_FALSE(summary->hands.measured);
    EXPECT_TRUE(summary->feet.measured);
    // A note without a usable measurement counts as 1. The four kicks give 3.2 / 4 = 0.8, and all
    // ten notes give 9.2 / 10 = 0.92, with the six snares in the total although the hands read as
    // unmeasured.
    EXPECT_DOUBLE_EQ(summary->feet.value, (0.5 + 0.7 + 2) / 4);
    EXPECT_DOUBLE_EQ(summary->total, (0.5 + 0.7 + 8) / 10);
    EXPECT_EQ(summary->feet.type, DynamicConsistencyType::feet);
}

TEST(RunScoringTest, aSongWithoutDrumNotesScoresZeroWithoutDividing)
{
    const std::vector<Midi> markers { { 0, 0, 4, 1, 0 } };
    std::vector<NoteHit> hits;
    // A misplay belongs to no song note, so there can be hits although the number of drum notes to
    // divide by is 0.
    NoteHit stray;
    stray.setNote(38);
    stray.timingAccuracy = TimingAccuracy::misplayed;
    hits.push_back(stray);
    const RunScoring scoring(markers, hits);
    EXPECT_EQ(scoring.grade(), 0);
    EXPECT_EQ(scoring.tutorialGrade(), 0);
    EXPECT_FALSE(scoring.dynamicConsistencyTotal());
    EXPECT_FALSE(scoring.dynamicConsistencySummary());
    // A section with nothing to play passes, even though the grade of the run is 0.
    EXPECT_TRUE(scoring.sectionScore(markers[0], std::nullopt).passed);
}

TEST(RunScoringTest, theTutorialGradeCountsEverythingButMisplays)
{
    const auto notes = drumNotes(8);
    const std::vector<NoteHit> hits { entry(notes[0], TimingAccuracy::perfect), entry(notes[1], TimingAccuracy::missed),
        entry(notes[2], TimingAccuracy::early), entry(notes[3], TimingAccuracy::misplayed) };
    // The miss counts as well, which makes three entries of eight: 0.375 × 1.25 = 0.46875.
    EXPECT_DOUBLE_EQ(RunScoring(notes, hits).tutorialGrade(), 3.0 / 8 * 1.25);
}

class RunSummaryTest : public RunFixture
{
};

// Intro with seven snares, verse with seven kicks, then a transition. The verse has a late hit, a miss, a
// misplay and a replayed stretch after a pause.
TEST_F(RunSummaryTest, aScriptedRunGivesItsCountsGradeRodsAndSections)
{
    makeModel();
    std::vector<std::pair<double, int>> song;
    for (int i = 1; i <= 7; ++i)
        song.push_back({ 0.5 * i, 38 });
    for (int i = 0; i < 7; ++i)
        song.push_back({ 4.5 + 0.5 * i, 36 });
    loadSong(song);
    // Indices from 100 keep the markers apart from the fourteen drum notes, which loadSong numbers
    // 0 to 13.
    model->addMidiData({ 100, 0, 4, 1, 0 });
    model->addMidiData({ 101, 4, 4, 4, 0 });
    model->addMidiData({ 102, 8, 0.5, 25, 0 });

    for (int i = 1; i <= 7; ++i)
        play(38, 0.5 * i);
    play(38, 4.25);  // misplayed
    play(36, 4.5);
    play(36, 5.0);
    play(36, 5.57);  // late
    // The kick at 6.0 s was not played, and at 6.2 s it is old enough to be reported as missed.
    for (const Midi& missed : model->checkIfNoteMissed(true, 6.2))
        model->addMissedNote(missed, nullptr, 6.2);
    // Covers the kicks at 6.5 and 7.0 s, which therefore leave no entry; the one at 7.5 s lies
    // beyond the stretch and counts again.
    model->setReplayedStretch({ 6.2, 7.2 });
    play(36, 6.5);
    play(36, 7.0);
    play(36, 7.5);
    model->calculateSummary();

    ASSERT_TRUE(model->summary());
    const NoteHighwaySummary& summary = *model->summary();
    // Ten perfect hits (seven snares and the kicks at 4.5, 5.0 and 7.5 s), one late, one missed
    // and one misplayed.
    EXPECT_EQ(summary.noteHits.size(), 13u);
    EXPECT_EQ(summary.timingAccuracy.noteCount, 14);
    EXPECT_DOUBLE_EQ(summary.timingAccuracy.noteRatio, 10.0 / 14);
    std::vector<std::pair<SummaryTimingAccuracyType, int>> items;
    for (const auto& item : summary.timingAccuracy.items)
        items.push_back({ item.type, item.value });
    // The streak is the seven snares; the misplay at 4.25 s ends it, and the verse never gets that
    // far again.
    EXPECT_THAT(items,
        ::testing::ElementsAre(std::pair { SummaryTimingAccuracyType::streak, 7 }, std::pair { SummaryTimingAccuracyType::perfect, 10 },
            std::pair { SummaryTimingAccuracyType::early, 0 }, std::pair { SummaryTimingAccuracyType::late, 1 },
            std::pair { SummaryTimingAccuracyType::missed, 1 }, std::pair { SummaryTimingAccuracyType::misplayed, 1 }));
    // The mean dynamics is 1 here, so the fourth root of the cubed share is the share to the power
    // 0.75, about 0.777.
    EXPECT_NEAR(summary.grade, std::pow(10.0 / 14, 0.75), 1e-12);
    EXPECT_EQ(summary.tensionRods(), 3);
    EXPECT_TRUE(summary.passed());

    ASSERT_EQ(summary.sectionScores.size(), 3u);
    EXPECT_TRUE(summary.sectionScores[0].passed);
    EXPECT_EQ(summary.sectionScores[0].index, 100);
    // Only three of the seven kicks in the verse count as perfect.
    EXPECT_FALSE(summary.sectionScores[1].passed);
    EXPECT_TRUE(summary.sectionScores[2].passed);
    EXPECT_TRUE(summary.sectionScores[2].isTransition);
    EXPECT_EQ(summary.sections.size(), 2u);
    EXPECT_EQ(summary.transitions.size(), 1u);
    ASSERT_TRUE(summary.dynamicConsistency);
    EXPECT_DOUBLE_EQ(summary.dynamicConsistency->total, 1.0);
    EXPECT_EQ(summary.course.title, "Rock");
    // Thirteen-entry bookkeeping aside, each of the 14 played notes notifies, the two replayed
    // ones included, and so does the added miss: 15. Calculating the summary adds one.
    EXPECT_EQ(notifications, 15 + 1);
}

TEST_F(RunSummaryTest, replayedHitsCountNowhere)
{
    makeModel();
    loadSong({ { 1, 38 }, { 2, 38 } });
    model->setReplayedStretch({ 0, 3 });
    play(38, 1);
    play(38, 2);
    model->calculateSummary();
    EXPECT_EQ(model->summary()->grade, 0);
    EXPECT_TRUE(model->summary()->noteHits.empty());
    // Items keep a fixed order: 0 is the streak, 1 the perfect hits.
    EXPECT_EQ(model->summary()->timingAccuracy.items[1].value, 0);
    EXPECT_EQ(model->summary()->timingAccuracy.items[0].value, 0);
    EXPECT_FALSE(model->summary()->dynamicConsistency);
    EXPECT_EQ(model->getTutorialGrade(), 0);
}

TEST_F(RunSummaryTest, songDescriptionNamesCourseChapterAndLevel)
{
    QWidget root;
    auto* scope = new LocalizationScope(&root, { "en" });
    makeModel(PlayAlongMode::performance, false, ChapterLevel::challenging);
    // No song is loaded; the description needs only the course, chapter and level given to the
    // model.
    model->calculateSummary();
    const AppLocalizations& texts = scope->localizations();
    EXPECT_EQ(model->summary()->songDescription(texts), "Rock " + texts.chapterShort() + "3 - " + texts.challengingLevel());
    model->reset();
    EXPECT_FALSE(model->summary());
}

} // namespace
