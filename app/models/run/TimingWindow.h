#pragma once

#include "models/enums/TimingAccuracy.h"

#include <optional>

// How far from its note a hit may land at the learner's tempo: perfect within ±w, early or late within ±3w,
// all bounds exclusive. w = 60 / (((B − 60) / 120) × 60 + 60) / 16 s, which is 7.5 / (B + 60).
struct TimingWindow
{
    double w = 0;

    static TimingWindow atBpm(double bpm) { return { 7.5 / (bpm + 60) }; }
    double outer() const { return 3 * w; }

    // The window that holds a hit at `judged` on a note at `start`; none when it lies in no window.
    std::optional<TimingAccuracy> classify(double judged, double start) const
    {
        if (start - w < judged && judged < start + w)
            return TimingAccuracy::perfect;
        if (start - outer() < judged && judged < start - w)
            return TimingAccuracy::early;
        if (start + w < judged && judged < start + outer())
            return TimingAccuracy::late;
        return std::nullopt;
    }
};
