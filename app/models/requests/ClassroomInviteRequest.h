#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// Body of a teacher's invitation of a student.
struct ClassroomInviteRequest
{
    QString name;
    QString email;

    nlohmann::ordered_json toJson() const
    {
        return {
            { "name", name.toStdString() },
            { "email", email.toStdString() },
        };
    }
};
