#pragma once

// Whether the learner passed one marked section of the song. `index` is the marker's index in the song's
// note list, so the scrubbers and track images find the marker a score belongs to; it is never stored.
struct SummarySectionScore
{
    bool isTransition = false;
    bool passed = false;
    int index = 0;
};
