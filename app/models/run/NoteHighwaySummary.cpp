/*
 * Derives pass verdicts, the rod count and the song line from a stored result. The run's pass mark
 * depends on the difficulty, while section and transition verdicts are looked up in the section
 * scores. A lookup that finds nothing counts as not passed.
 */
#include "NoteHighwaySummary.h"

#include "AppLocalizations.h"
#include "utils/AppLocalization.h"

#include <algorithm>
#include <cmath>

bool NoteHighwaySummary::passed() const
{
    if (difficulty.level() == ChapterLevel::challenging)
        return grade > 0.8;
    return grade > 0.6;
}

bool NoteHighwaySummary::sectionPassed(const Midi& marker) const
{
    const auto score = std::find_if(sectionScores.begin(), sectionScores.end(),
        [&](const SummarySectionScore& entry) { return entry.index == marker.index; });
    return score != sectionScores.end() && score->passed;
}

bool NoteHighwaySummary::transitionPassed(size_t k) const
{
    // Counts transition scores only, from zero: k = 1 skips the first and reads the second.
    size_t seen = 0;
    for (const SummarySectionScore& entry : sectionScores)
    {
        if (!entry.isTransition)
            continue;
        if (seen == k)
            return entry.passed;
        ++seen;
    }
    return false;
}

int NoteHighwaySummary::tensionRods() const
{
    // A grade of 0.5 gives 2.5 and so 2 rods; from 0.8 on the cap of 4 holds, and a negative or
    // NaN grade ends as 0.
    const double rods = std::min(grade * 5, 4.0);
    return rods > 0 ? int(std::trunc(rods)) : 0;
}

QString NoteHighwaySummary::songDescription(const AppLocalizations& texts) const
{
    QString level;
    switch (difficulty.level())
    {
    case ChapterLevel::basic: level = texts.basicLevel(); break;
    case ChapterLevel::moderate: level = texts.moderateLevel(); break;
    case ChapterLevel::challenging: level = texts.challengingLevel(); break;
    }
    return course.title + QLatin1Char(' ') + texts.chapterShort() + QString::number(chapter.level) + QStringLiteral(" - ") + level;
}

QString NoteHighwaySummary::songDescription() const
{
    return songDescription(AppLocalization::instance());
}
