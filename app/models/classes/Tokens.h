#pragma once

#include <QDateTime>
#include <QString>
#include <nlohmann/json.hpp>

// The session tokens, kept as one JSON text under "tokenString" in the secure store.
struct Tokens
{
    QString refreshToken;
    QString refreshTokenExpiration;
    QString accessToken;
    QString accessTokenExpiration;

    // All four keys are required texts; the expirations must be ISO-8601 date-times.
    static Tokens fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    // The access token is valid while its expiration lies after now.
    bool accessTokenValid(const QDateTime& now) const;
    // The refresh token is expired once its expiration lies before now.
    bool refreshTokenExpired(const QDateTime& now) const;
};
