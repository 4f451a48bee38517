#pragma once

#include <QtGlobal>
#include <nlohmann/json.hpp>

#include <optional>

// One stored attempt of a chapter level; the three measures must be JSON reals, never integers.
struct ChapterProgressResponse
{
    std::optional<double> dynamicConsistency;
    std::optional<double> timingAccuracy;
    double score = 0;
    qint64 timestamp = 0; // whole seconds since the epoch

    static ChapterProgressResponse fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;
};
