/*
 * Holds an enrolment as received and offers two display texts computed from it on demand.
 */
#pragma once

#include "HomeworkAssignmentActivityResponse.h"

#include <QDateTime>

#include <optional>
#include <vector>

// One enrolment in detail, with the student's activity on the active homework.
struct DetailedStudentEnrollmentResponse
{
    QString id;
    std::optional<QString> userId;
    QString fullName;
    std::optional<QString> profilePictureUrl;
    std::optional<QString> profileThumbnailUrl;
    std::optional<QDateTime> lastSeen;
    std::optional<QDateTime> enrollmentDate;
    std::optional<qint64> totalPlaytimeInSeconds;
    // Check for a value before iterating; an unset list is possible even in a successfully read
    // record.
    std::optional<std::vector<HomeworkAssignmentActivityResponse>> activeHomework;

    static DetailedStudentEnrollmentResponse fromJson(const nlohmann::ordered_json& json);
    // The caller supplies the current time and the text is not stored, so ask again when time has
    // passed.
    LocalizedText lastActivityString(const QDateTime& now) const;
    LocalizedText playingTimeFormatted() const;
};
