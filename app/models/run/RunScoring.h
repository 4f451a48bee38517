#pragma once

#include "Midi.h"
#include "NoteHit.h"
#include "SummaryDynamicConsistency.h"
#include "SummarySectionScore.h"

#include <optional>
#include <vector>

// The grade rules of a run over the song's notes and the run's valid entries (those outside a replayed
// stretch). A song without drum notes scores 0 everywhere; nothing divides by zero.
class RunScoring
{
public:
    RunScoring(const std::vector<Midi>& songNotes, const std::vector<NoteHit>& validHits);

    // (r³ × c)^¼, exactly 1 when r³ × c is 1.
    static double scoringGrade(double hitRatio, double dynamics);

    int drumNoteCount() const { return drumNotes; }
    int perfectCount() const;
    int countOf(TimingAccuracy accuracy) const;

    // Perfect entries over drum notes, with the mean of the measured dynamics when there are any.
    double grade() const;
    // Measured perfect hits count with their value, every other drum note as 1.0; none when nothing was
    // measured.
    std::optional<double> dynamicConsistencyTotal() const;
    std::optional<SummaryDynamicConsistency> dynamicConsistencySummary() const;
    // Entries that are not misplayed (misses too) over drum notes, scaled so 1.25 ends the tutorial song.
    double tutorialGrade() const;
    // A marker passes with 0.6 of its section's notes perfect (with the run's dynamics), or when its
    // section holds no note; both of the section's bounds are exclusive.
    SummarySectionScore sectionScore(const Midi& marker, std::optional<double> dynamicsTotal) const;

private:
    // The values of measured perfect hits that matched a note, optionally of one limb only.
    std::vector<double> measuredValues(std::optional<bool> feet) const;
    static std::optional<double> withUnmeasuredAsOne(const std::vector<double>& values, int noteCount);

    const std::vector<Midi>& notes;
    const std::vector<NoteHit>& hits;
    int drumNotes = 0;
    int footNotes = 0;
};
