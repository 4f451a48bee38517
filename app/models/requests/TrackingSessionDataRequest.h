#pragma once

#include <QString>
#include <nlohmann/json.hpp>

#include <optional>

// One entry of an uploaded practice session: a recorded note, or a judged hit of a run. Every key is
// written, null where a value is absent.
struct TrackingSessionDataRequest
{
    int note = 0;
    std::optional<double> time; // seconds since the epoch (recorded notes) or of the run (hits)
    std::optional<int> velocity;
    std::optional<QString> timingAccuracyType;
    std::optional<int> streak;
    std::optional<int> refNote;
    std::optional<double> refTime;
    std::optional<int> refVelocity;
    std::optional<double> timingAccuracy;
    std::optional<double> dynamicConsistency;

    nlohmann::ordered_json toJson() const;
};
