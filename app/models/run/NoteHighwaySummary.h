#pragma once

#include "Midi.h"
#include "NoteHit.h"
#include "SummaryDynamicConsistency.h"
#include "SummarySectionScore.h"
#include "SummaryTimingAccuracy.h"
#include "models/database/Chapter.h"
#include "models/database/Course.h"
#include "models/database/Difficulty.h"

#include <QString>

#include <optional>
#include <vector>

class AppLocalizations;

// The result of a performance run, as the summary screen and the upload read it.
struct NoteHighwaySummary
{
    double grade = 0;
    std::vector<SummarySectionScore> sectionScores; // one per marker, in song order
    SummaryTimingAccuracy timingAccuracy;
    std::optional<SummaryDynamicConsistency> dynamicConsistency;
    Course course;
    Chapter chapter;
    Difficulty difficulty;
    std::vector<Midi> sections;    // the section starts, by time
    std::vector<Midi> transitions; // in song order
    std::vector<NoteHit> noteHits; // the valid entries, in judging order
    bool jazzSectionNames = false;

    // Strictly above 0.8 at the challenging level, strictly above 0.6 otherwise.
    bool passed() const;
    // 0 to 4: one rod for every fifth of the grade.
    int tensionRods() const;
    // Whether the score computed for this marker (found by its index) passed; a marker without a score
    // counts as not passed.
    bool sectionPassed(const Midi& marker) const;
    // The passed flag of the k-th transition score (the transitions list holds them in the same order).
    bool transitionPassed(size_t k) const;
    // "Course Ch.3 - Moderate"
    QString songDescription(const AppLocalizations& texts) const;
    QString songDescription() const;
};
