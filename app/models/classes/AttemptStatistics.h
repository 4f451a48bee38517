#pragma once

#include "models/responses/TrackingResponse.h"
#include "models/run/SummaryDynamicConsistency.h"
#include "models/run/SummaryTimingAccuracy.h"

#include <optional>

// The summary panels' figures of one stored attempt of a chapter level (its best or latest run).
namespace AttemptStatistics {

// From the attempt's details: the six rows in order and the share of perfect notes among perfect, early,
// late and missed ones (streak and misplayed notes do not count); none without details.
std::optional<SummaryTimingAccuracy> timing(const std::optional<TrackingDetailsResponse>& details);
// From the attempt's overall figures: each limb shown when it had notes, and the note-weighted whole.
SummaryDynamicConsistency dynamics(const TrackingItemResponse& overall);

} // namespace AttemptStatistics
