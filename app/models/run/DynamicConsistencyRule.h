#pragma once

#include "NoteHit.h"
#include "models/enums/MidiVelocity.h"

#include <optional>
#include <vector>

// How well a hit's velocity keeps the dynamics of the run so far, 0 to 1. The reference is the mean of the
// velocities among the newest entries (all entries, replayed ones too), leaving out the oldest one kept; a
// soft note may be quieter and a hard note louder than it, a normal one stays within 10 of it.
namespace DynamicConsistencyRule {

constexpr int entriesLookedAt = 9;

std::optional<double> score(const std::vector<NoteHit>& earlierEntries, std::optional<int> velocity,
    std::optional<MidiVelocity> expected);

} // namespace DynamicConsistencyRule
