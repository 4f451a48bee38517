/*
 * Converts an achievement from and to JSON under the same keys. The kind of reward is kept as the
 * text received and interpreted only by earnedType, so an unknown kind is still read and written
 * back unchanged.
 */
#include "TrackingAchievementResponse.h"

#include "utils/JsonReader.h"
#include "utils/JsonWriter.h"

namespace {

using JsonWriter::orNull;

// Narrows the reader's 64-bit value to the struct's int and keeps an empty value empty, so an
// absent chapter does not turn into chapter 0.
std::optional<int> toInt(const std::optional<qint64>& value)
{
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

} // namespace

std::optional<EarnedType> TrackingAchievementResponse::earnedType() const
{
    // These texts must match the server's exactly; note the singular "EarnedDrumHead" beside the
    // plural "EarnedTensionRods".
    if (type == QLatin1String("EarnedTensionRods"))
        return EarnedType::tensionRod;
    if (type == QLatin1String("EarnedDrumHead"))
        return EarnedType::drumHead;
    if (type == QLatin1String("EarnedDrumKey"))
        return EarnedType::drumKeys;
    return std::nullopt;
}

TrackingAchievementResponse TrackingAchievementResponse::fromJson(const nlohmann::ordered_json& json)
{
    const JsonReader reader(json, "TrackingAchievementResponse");
    TrackingAchievementResponse achievement;
    achievement.courseId = static_cast<int>(reader.requiredInt("courseId"));
    achievement.courseTitle = reader.requiredString("courseTitle");
    achievement.chapterId = toInt(reader.optionalInt("chapterId"));
    achievement.chapterLevel = toInt(reader.optionalInt("chapterLevel"));
    achievement.chapterTitle = reader.optionalString("chapterTitle");
    achievement.difficulty = reader.optionalString("difficulty");
    achievement.type = reader.requiredString("type");
    achievement.earnedTensionRods = static_cast<int>(reader.requiredInt("earnedTensionRods"));
    achievement.earnedDrumKeys = static_cast<int>(reader.requiredInt("earnedDrumKeys"));
    return achievement;
}

nlohmann::ordered_json TrackingAchievementResponse::toJson() const
{
    // The optional members go through orNull, so their keys are written even when they hold no
    // value.
    return { { "courseId", courseId }, { "courseTitle", courseTitle.toStdString() }, { "chapterId", orNull(chapterId) },
        { "chapterLevel", orNull(chapterLevel) }, { "chapterTitle", orNull(chapterTitle) },
        { "difficulty", orNull(difficulty) }, { "type", type.toStdString() }, { "earnedTensionRods", earnedTensionRods },
        { "earnedDrumKeys", earnedDrumKeys } };
}
