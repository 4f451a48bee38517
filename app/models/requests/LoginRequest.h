/*
 * Packs the credentials together with the time zone and platform into one JSON object, with the
 * keys in the order listed in toJson.
 */
#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// Body of the sign-in.
struct LoginRequest
{
    QString email;
    QString password;
    QString timeZone;
    QString platform;

    nlohmann::ordered_json toJson() const
    {
        return {
            { "email", email.toStdString() },
            { "password", password.toStdString() },
            { "timeZone", timeZone.toStdString() },
            { "platform", platform.toStdString() },
        };
    }
};
