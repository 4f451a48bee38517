/*
 * Defines the statistics records as nested values: a chapter record owns two tracking records, and
 * these own their items, details and streak, so a copy is independent of its source. Parts that an
 * answer may leave out are optional and must be tested before use.
 */
#pragma once

#include "TrackingAchievementResponse.h"

#include <QtGlobal>
#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

// Statistics of one period or interval.
struct TrackingItemResponse
{
    qint64 freePlayTime = 0;
    qint64 coursesTime = 0;
    double timingAccuracy = 0;
    double dynamicConsistencyHands = 0;
    double dynamicConsistencyFeet = 0;
    // Empty when the answer gives no list, which differs from a list with no entries.
    std::optional<std::vector<TrackingAchievementResponse>> achievements;
    qint64 totalNotes = 0;
    qint64 totalNotesHands = 0;
    qint64 totalNotesFeet = 0;

    static TrackingItemResponse fromJson(const nlohmann::ordered_json& json);
};

// Note counts of a period: in a streak and per timing class.
struct TrackingDetailsResponse
{
    // The order of these members matters, as fromJson fills them by position.
    qint64 streakNotes = 0;
    qint64 perfectNotes = 0;
    qint64 earlyNotes = 0;
    qint64 lateNotes = 0;
    qint64 missedNotes = 0;
    qint64 misplayedNotes = 0;

    static TrackingDetailsResponse fromJson(const nlohmann::ordered_json& json);
};

// The current and longest streak, with one entry per day sent.
struct TrackingStreakResponse
{
    qint64 currentStreak = 0;
    qint64 longestStreak = 0;
    // An entry without a value stands for a null in the answer and is distinct from false.
    std::vector<std::optional<bool>> weekStreak;

    static TrackingStreakResponse fromJson(const nlohmann::ordered_json& json);
};

// The activity statistics of a period.
struct TrackingResponse
{
    TrackingItemResponse overall;
    std::optional<TrackingDetailsResponse> details;
    std::optional<std::vector<TrackingItemResponse>> intervals;
    std::optional<TrackingStreakResponse> streakInfo;
    std::optional<qint64> lastPlayedCourseId;

    static TrackingResponse fromJson(const nlohmann::ordered_json& json);
};

// A chapter level's latest and best run.
struct TrackingChapterResponse
{
    TrackingResponse latest;
    TrackingResponse best;

    static TrackingChapterResponse fromJson(const nlohmann::ordered_json& json);
};
