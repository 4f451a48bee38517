/*
 * Builds the statistics from the inside out: a tracking answer holds an overall item and optional
 * details, intervals and streak, and a chapter answer holds two complete tracking answers. Each
 * level hands its nested objects to the fromJson of their own type.
 */
#include "TrackingResponse.h"

#include "utils/JsonReader.h"

TrackingItemResponse TrackingItemResponse::fromJson(const nlohmann::ordered_json& json)
{
    const JsonReader reader(json, "TrackingItemResponse");
    TrackingItemResponse item;
    item.freePlayTime = reader.requiredInt("freePlayTime");
    item.coursesTime = reader.requiredInt("coursesTime");
    item.timingAccuracy = reader.requiredNumber("timingAccuracy");
    item.dynamicConsistencyHands = reader.requiredNumber("dynamicConsistencyHands");
    item.dynamicConsistencyFeet = reader.requiredNumber("dynamicConsistencyFeet");
    // The only optional key of an item; the numbers around it must be present.
    item.achievements = reader.optionalList<TrackingAchievementResponse>("achievements", &TrackingAchievementResponse::fromJson);
    item.totalNotes = reader.requiredInt("totalNotes");
    item.totalNotesHands = reader.requiredInt("totalNotesHands");
    item.totalNotesFeet = reader.requiredInt("totalNotesFeet");
    return item;
}

TrackingDetailsResponse TrackingDetailsResponse::fromJson(const nlohmann::ordered_json& json)
{
    const JsonReader reader(json, "TrackingDetailsResponse");
    // The counts go in by position and share one type, so this order must stay that of the
    // struct's members; a swap would compile and mislabel the counts.
    return { reader.requiredInt("streakNotes"), reader.requiredInt("perfectNotes"), reader.requiredInt("earlyNotes"),
        reader.requiredInt("lateNotes"), reader.requiredInt("missedNotes"), reader.requiredInt("misplayedNotes") };
}

TrackingStreakResponse TrackingStreakResponse::fromJson(const nlohmann::ordered_json& json)
{
    const JsonReader reader(json, "TrackingStreakResponse");
    TrackingStreakResponse streak;
    streak.currentStreak = reader.requiredInt("currentStreak");
    streak.longestStreak = reader.requiredInt("longestStreak");
    // Entries have three states, which is why the list needs its own element reader: [true, null,
    // false] becomes three entries, the middle one empty.
    streak.weekStreak = reader.requiredList<std::optional<bool>>("weekStreak", [](const nlohmann::ordered_json& day) {
        // Must come before the type check, which would otherwise refuse null.
        if (day.is_null())
            return std::optional<bool>();
        if (!day.is_boolean())
            throw JsonFormatError("TrackingStreakResponse: \"weekStreak\" entries must be truth values or null");
        return std::optional<bool>(day.get<bool>());
    });
    return streak;
}

TrackingResponse TrackingResponse::fromJson(const nlohmann::ordered_json& json)
{
    const JsonReader reader(json, "TrackingResponse");
    TrackingResponse tracking;
    // The overall item is the one part that every tracking answer must have.
    tracking.overall = TrackingItemResponse::fromJson(reader.required("overall"));
    if (const auto* details = reader.optional("details"))
        tracking.details = TrackingDetailsResponse::fromJson(*details);
    // Intervals have the same shape as the overall item, so one reader serves both.
    tracking.intervals = reader.optionalList<TrackingItemResponse>("intervals", &TrackingItemResponse::fromJson);
    if (const auto* streak = reader.optional("streakInfo"))
        tracking.streakInfo = TrackingStreakResponse::fromJson(*streak);
    tracking.lastPlayedCourseId = reader.optionalInt("lastPlayedCourseId");
    return tracking;
}

TrackingChapterResponse TrackingChapterResponse::fromJson(const nlohmann::ordered_json& json)
{
    const JsonReader reader(json, "TrackingChapterResponse");
    // Both runs are required; an answer with only one of them is refused.
    return { TrackingResponse::fromJson(reader.required("latest")), TrackingResponse::fromJson(reader.required("best")) };
}
