#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// Body of the password change's first step.
struct ChangePasswordRequest
{
    QString oldPassword;
    QString newPassword;

    nlohmann::ordered_json toJson() const
    {
        return {
            { "oldPassword", oldPassword.toStdString() },
            { "newPassword", newPassword.toStdString() },
        };
    }
};
