#pragma once

#include <QDateTime>
#include <QString>
#include <nlohmann/json.hpp>

#include <optional>

// One entry of the teacher's class list; an invitation not yet accepted has no dates.
struct ShortStudentEnrollmentResponse
{
    QString id;
    QString fullName;
    std::optional<QString> profilePictureUrl;
    std::optional<QDateTime> lastSeen;
    std::optional<QDateTime> enrollmentDate;

    static ShortStudentEnrollmentResponse fromJson(const nlohmann::ordered_json& json);
};
