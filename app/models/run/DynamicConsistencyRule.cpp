/*
 * Rates one hit's loudness against a mean of recent velocities: score gathers them, picks the
 * comparison by the expected dynamic and hands what lies beyond the permitted side or band to
 * falloff.
 */
#include "DynamicConsistencyRule.h"

#include <algorithm>

namespace DynamicConsistencyRule {

namespace {

// Linear drop from 1 at no excess to 0 at 10 or more; 4 beyond gives 0.6.
double falloff(double beyond)
{
    return 1 - std::clamp(beyond / 10, 0.0, 1.0);
}

} // namespace

std::optional<double> score(const std::vector<NoteHit>& earlierEntries, std::optional<int> velocity,
    std::optional<MidiVelocity> expected)
{
    std::vector<int> kept; // newest first
    const size_t first = earlierEntries.size() > size_t(entriesLookedAt) ? earlierEntries.size() - entriesLookedAt : 0;
    for (size_t i = earlierEntries.size(); i > first; --i)
        if (earlierEntries[i - 1].velocity)
            kept.push_back(*earlierEntries[i - 1].velocity);
    if (kept.empty())
        return 1.0;
    // Tested after the empty history, so a first hit without velocity still gets 1.0.
    if (!velocity)
        return std::nullopt;
    // The list is newest first, so the back is the oldest; a single velocity leaves nothing to
    // compare with.
    kept.pop_back();
    if (kept.empty())
        return 1.0;
    double mean = 0;
    for (int value : kept)
        mean += value;
    mean /= double(kept.size());
    const double v = *velocity;
    switch (expected.value_or(MidiVelocity::normal))
    {
    case MidiVelocity::soft: return v < mean ? 1.0 : falloff(v - mean);
    case MidiVelocity::hard: return v > mean ? 1.0 : falloff(mean - v);
    case MidiVelocity::normal: break;
    }
    if (v >= mean - 10 && v <= mean + 10)
        return 1.0;
    return v > mean + 10 ? falloff(v - (mean + 10)) : falloff((mean - 10) - v);
}

} // namespace DynamicConsistencyRule
