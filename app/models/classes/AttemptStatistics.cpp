/*
 * Converts the counts of a stored attempt into the figures the summary panels take. Both functions
 * guard their division, so an attempt without notes gives a ratio of 0.
 */
#include "AttemptStatistics.h"

namespace AttemptStatistics {

std::optional<SummaryTimingAccuracy> timing(const std::optional<TrackingDetailsResponse>& details)
{
    if (!details)
        return std::nullopt;
    SummaryTimingAccuracy figures;
    figures.items = { { SummaryTimingAccuracyType::streak, int(details->streakNotes) },
        { SummaryTimingAccuracyType::perfect, int(details->perfectNotes) }, { SummaryTimingAccuracyType::early, int(details->earlyNotes) },
        { SummaryTimingAccuracyType::late, int(details->lateNotes) }, { SummaryTimingAccuracyType::missed, int(details->missedNotes) },
        { SummaryTimingAccuracyType::misplayed, int(details->misplayedNotes) } };
    // Only these four outcomes make up the whole. With 60 perfect, 20 early, 10 late and 10 missed
    // notes the ratio is 60 / 100 = 0.6, however many notes were misplayed.
    const qint64 judged = details->perfectNotes + details->earlyNotes + details->lateNotes + details->missedNotes;
    figures.noteRatio = judged == 0 ? 0.0 : double(details->perfectNotes) / double(judged);
    figures.noteCount = 0;
    return figures;
}

SummaryDynamicConsistency dynamics(const TrackingItemResponse& overall)
{
    SummaryDynamicConsistency figures;
    figures.hands = { DynamicConsistencyType::hands, overall.dynamicConsistencyHands, overall.totalNotesHands > 0 };
    figures.feet = { DynamicConsistencyType::feet, overall.dynamicConsistencyFeet, overall.totalNotesFeet > 0 };
    const qint64 notes = overall.totalNotesHands + overall.totalNotesFeet;
    // Weighting by notes keeps a limb with few notes from swaying the total. Hands at 0.8 over 30
    // notes and feet at 0.5 over 10 give (5 + 24) / 40 = 0.725, where a plain average would give
    // 0.65.
    figures.total = notes == 0 ? 0.0
                               : (overall.dynamicConsistencyFeet * double(overall.totalNotesFeet)
                                     + overall.dynamicConsistencyHands * double(overall.totalNotesHands))
            / double(notes);
    return figures;
}

} // namespace AttemptStatistics
