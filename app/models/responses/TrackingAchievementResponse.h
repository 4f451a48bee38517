#pragma once

#include <QString>
#include <nlohmann/json.hpp>

#include <optional>

// Kinds of reward that an achievement names.
enum class EarnedType
{
    tensionRod,
    drumHead,
    drumKeys,
};

// One achievement: earned by an uploaded session, or listed in the activity statistics (same keys).
struct TrackingAchievementResponse
{
    int courseId = 0;
    QString courseTitle;
    std::optional<int> chapterId;
    std::optional<int> chapterLevel;
    std::optional<QString> chapterTitle;
    std::optional<QString> difficulty;
    QString type;
    int earnedTensionRods = 0;
    int earnedDrumKeys = 0;

    // None for a type text the application does not know.
    std::optional<EarnedType> earnedType() const;

    static TrackingAchievementResponse fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    bool operator==(const TrackingAchievementResponse&) const = default;
};

using TrackingSessionResponse = TrackingAchievementResponse;
