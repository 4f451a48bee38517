#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// Body of the forgotten-password flow's new password.
struct ForgotPasswordRequest
{
    QString vid;
    QString password;

    nlohmann::ordered_json toJson() const
    {
        return {
            { "vid", vid.toStdString() },
            { "password", password.toStdString() },
        };
    }
};
