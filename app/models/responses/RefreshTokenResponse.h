/*
 * Pairs an access token with its expiry time, filled by position in fromJson.
 */
#pragma once

#include <QDateTime>
#include <QString>
#include <nlohmann/json.hpp>

// Answer of the access-token refresh.
struct RefreshTokenResponse
{
    QString accessToken;
    QDateTime accessTokenExpiration;

    static RefreshTokenResponse fromJson(const nlohmann::ordered_json& json);
};
