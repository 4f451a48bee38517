#pragma once

#include <vector>

// The rows of the summary's timing panel, in the order it shows them.
enum class SummaryTimingAccuracyType
{
    streak,
    perfect,
    early,
    late,
    missed,
    misplayed,
};

struct SummaryTimingAccuracyItem
{
    SummaryTimingAccuracyType type = SummaryTimingAccuracyType::perfect;
    int value = 0;
};

// The timing figures of a run: the share of perfect notes, the song's number of drum notes and one count
// per row.
struct SummaryTimingAccuracy
{
    double noteRatio = 0;
    int noteCount = 0;
    std::vector<SummaryTimingAccuracyItem> items;
};
