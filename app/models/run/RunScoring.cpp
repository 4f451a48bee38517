/*
 * Grades a run by walking the song's notes and the valid entries. The constructor counts drum and
 * foot notes once, and these counts serve as denominators later, while hits are counted anew on
 * each call. scoringGrade joins accuracy and dynamics for both the whole run and a section;
 * sectionScore gets the run's dynamics from its caller. The object holds references to both lists,
 * so they must outlive it, and the notes must not change after construction.
 */
#include "RunScoring.h"

#include <cmath>
#include <numeric>

RunScoring::RunScoring(const std::vector<Midi>& songNotes, const std::vector<NoteHit>& validHits)
    : notes(songNotes)
    , hits(validHits)
{
    for (const Midi& note : notes)
        if (note.isDrumNote())
        {
            ++drumNotes;
            if (note.note == 36 || note.note == 44)
                ++footNotes;
        }
}

double RunScoring::scoringGrade(double hitRatio, double dynamics)
{
    // The cube makes accuracy weigh three times as much as dynamics: 0.5 and 0.8 give 0.1, whose
    // fourth root is about 0.56.
    const double product = hitRatio * hitRatio * hitRatio * dynamics;
    if (product == 1)
        return 1;
    return std::pow(product, 0.25);
}

int RunScoring::countOf(TimingAccuracy accuracy) const
{
    int count = 0;
    for (const NoteHit& hit : hits)
        if (hit.timingAccuracy == accuracy)
            ++count;
    return count;
}

int RunScoring::perfectCount() const
{
    return countOf(TimingAccuracy::perfect);
}

double RunScoring::grade() const
{
    if (drumNotes == 0)
        return 0;
    const double ratio = double(perfectCount()) / drumNotes;
    double sum = 0;
    int measured = 0;
    // Entries of whatever accuracy add to this mean, unlike measuredValues, which takes perfect
    // matched hits only.
    for (const NoteHit& hit : hits)
        if (hit.dynamicConsistency)
        {
            sum += *hit.dynamicConsistency;
            ++measured;
        }
    if (measured == 0)
        return ratio;
    return scoringGrade(ratio, sum / measured);
}

std::vector<double> RunScoring::measuredValues(std::optional<bool> feet) const
{
    std::vector<double> values;
    for (const NoteHit& hit : hits)
    {
        if (hit.timingAccuracy != TimingAccuracy::perfect || !hit.midi || !hit.dynamicConsistency)
            continue;
        // False picks the hands, true the feet, and no value takes both.
        if (feet && hit.isFootNote() != *feet)
            continue;
        values.push_back(*hit.dynamicConsistency);
    }
    return values;
}

std::optional<double> RunScoring::withUnmeasuredAsOne(const std::vector<double>& values, int noteCount)
{
    if (values.empty() || noteCount == 0)
        return std::nullopt;
    const double sum = std::accumulate(values.begin(), values.end(), 0.0);
    // With values 0.5 and 0.7 among 10 notes, the other 8 count as 1 and the result is 9.2 / 10 =
    // 0.92.
    return (sum + (noteCount - double(values.size()))) / noteCount;
}

std::optional<double> RunScoring::dynamicConsistencyTotal() const
{
    return withUnmeasuredAsOne(measuredValues(std::nullopt), drumNotes);
}

std::optional<SummaryDynamicConsistency> RunScoring::dynamicConsistencySummary() const
{
    const std::vector<double> handValues = measuredValues(false);
    const std::vector<double> footValues = measuredValues(true);
    const std::optional<double> hands = withUnmeasuredAsOne(handValues, drumNotes - footNotes);
    const std::optional<double> feet = withUnmeasuredAsOne(footValues, footNotes);
    if (!hands && !feet)
        return std::nullopt;
    SummaryDynamicConsistency summary;
    // A limb without measurements is stored as 0 with a false flag, which tells it from a measured
    // 0.
    summary.hands = { DynamicConsistencyType::hands, hands.value_or(0), !handValues.empty() };
    summary.feet = { DynamicConsistencyType::feet, feet.value_or(0), !footValues.empty() };
    summary.total = dynamicConsistencyTotal().value_or(0);
    return summary;
}

double RunScoring::tutorialGrade() const
{
    if (drumNotes == 0)
        return 0;
    // 8 such entries over 10 notes give 1.0, all 10 give 1.25.
    const int played = int(hits.size()) - countOf(TimingAccuracy::misplayed);
    return double(played) / drumNotes * 1.25;
}

SummarySectionScore RunScoring::sectionScore(const Midi& marker, std::optional<double> dynamicsTotal) const
{
    SummarySectionScore score;
    score.isTransition = marker.note == Midi::transitionNote;
    score.index = marker.index;
    const double start = marker.timestamp;
    const double end = marker.end();
    int sectionNotes = 0;
    for (const Midi& note : notes)
        if (note.isDrumNote() && start < note.timestamp && note.timestamp < end)
            ++sectionNotes;
    if (sectionNotes == 0)
    {
        score.passed = true;
        return score;
    }
    int perfect = 0;
    for (const NoteHit& hit : hits)
        if (hit.timingAccuracy == TimingAccuracy::perfect && start < hit.timestamp && hit.timestamp < end)
            ++perfect;
    double share = double(perfect) / sectionNotes;
    // The dynamics are the whole run's, not the section's. A share of 0.55 with dynamics 0.8
    // becomes about 0.604 and passes, though it would fail by itself.
    if (dynamicsTotal)
        share = scoringGrade(share, *dynamicsTotal);
    score.passed = share >= 0.6;
    return score;
}
