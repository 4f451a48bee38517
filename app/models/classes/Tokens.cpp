/*
 * Converts the session tokens to and from JSON and checks their expirations against a time the
 * caller supplies. The expirations stay as received texts and are parsed again at each check.
 */
#include "Tokens.h"

#include "utils/JsonReader.h"

Tokens Tokens::fromJson(const nlohmann::ordered_json& json)
{
    const JsonReader reader(json, "Tokens");
    Tokens tokens;
    tokens.refreshToken = reader.requiredString("refreshToken");
    tokens.refreshTokenExpiration = reader.requiredString("refreshTokenExpiration");
    tokens.accessToken = reader.requiredString("accessToken");
    tokens.accessTokenExpiration = reader.requiredString("accessTokenExpiration");
    // Parsed only to reject texts that are not date-times; the results are dropped.
    reader.requiredDateTime("refreshTokenExpiration");
    reader.requiredDateTime("accessTokenExpiration");
    return tokens;
}

nlohmann::ordered_json Tokens::toJson() const
{
    return {
        { "refreshToken", refreshToken.toStdString() },
        { "refreshTokenExpiration", refreshTokenExpiration.toStdString() },
        { "accessToken", accessToken.toStdString() },
        { "accessTokenExpiration", accessTokenExpiration.toStdString() },
    };
}

bool Tokens::accessTokenValid(const QDateTime& now) const
{
    const auto expiration = JsonReader::parseDateTime(accessTokenExpiration);
    // An unreadable expiration makes the token invalid, and so does one equal to now.
    return expiration && *expiration > now;
}

bool Tokens::refreshTokenExpired(const QDateTime& now) const
{
    const auto expiration = JsonReader::parseDateTime(refreshTokenExpiration);
    // An unreadable expiration counts as expired, but one equal to now does not.
    return !expiration || *expiration < now;
}
