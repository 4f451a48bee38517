#pragma once

#include "models/classes/LocalizedText.h"
#include "models/enums/ClassroomStatus.h"

#include <QDateTime>
#include <QString>
#include <nlohmann/json.hpp>

#include <optional>

// A profile's activity summary, with the classroom figures of the teacher's and the student's cards.
struct ProfileActivityResponse
{
    qint64 totalHits = 0;
    qint64 playingTime = 0;
    qint64 lastActivity = 0;
    qint64 tensionRods = 0;
    qint64 drumHeads = 0;
    qint64 drumKeys = 0;
    qint64 totalTensionRods = 0;
    qint64 totalDrumHeads = 0;
    qint64 totalDrumKeys = 0;
    std::optional<QString> classroomStatus;
    std::optional<QString> teacherName;
    std::optional<qint64> activeStudents;
    std::optional<qint64> invitations;
    std::optional<qint64> notes;
    std::optional<qint64> totalAssignments;
    std::optional<qint64> completedAssignments;

    static ProfileActivityResponse fromJson(const nlohmann::ordered_json& json);

    // The member named by "classroomStatus"; none when absent or unknown.
    ClassroomStatus status() const;
    LocalizedText lastActivityString(const QDateTime& now) const;
    LocalizedText playingTimeFormatted() const;
};
