/*
 * Builds a JSON object of three strings; all three keys are written even when a field was never
 * set, then as "".
 */
#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// Body of the access-token refresh.
struct RefreshTokenRequest
{
    QString refreshToken;
    QString timeZone;
    QString platform;

    nlohmann::ordered_json toJson() const
    {
        return {
            { "refreshToken", refreshToken.toStdString() },
            { "timeZone", timeZone.toStdString() },
            { "platform", platform.toStdString() },
        };
    }
};
