/*
 * Writes a partial profile change as a JSON object with a fixed set of keys. The optionals carry
 * the difference between "not touched" and "set to an empty or false value", so callers fill in
 * just the fields they want changed.
 */
#pragma once

#include <QString>
#include <nlohmann/json.hpp>

#include <optional>

// Body of the user update. Every key is sent; a value left unset goes out as null (unchanged).
struct UpdateUserRequest
{
    std::optional<QString> newName;
    std::optional<QString> newUsername;
    std::optional<bool> privateProfile;
    std::optional<QString> countryCode;
    std::optional<QString> regionCode;
    std::optional<QString> city;
    std::optional<QString> dateOfBirth;
    std::optional<bool> newFollowerNotification;
    std::optional<bool> followRequestNotification;
    std::optional<bool> acceptedFollowRequestNotification;

    nlohmann::ordered_json toJson() const
    {
        // Both branches build a json value because the conditional operator needs one common type.
        // A present but empty text goes out as "", not as null.
        const auto text = [](const std::optional<QString>& value) {
            return value ? nlohmann::ordered_json(value->toStdString()) : nlohmann::ordered_json(nullptr);
        };
        // Tests whether a value is present, not whether it is true: privateProfile = false is sent
        // as false, an unset one as null.
        const auto truth = [](const std::optional<bool>& value) {
            return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
        };
        return {
            { "newName", text(newName) },
            { "newUsername", text(newUsername) },
            { "privateProfile", truth(privateProfile) },
            { "countryCode", text(countryCode) },
            { "regionCode", text(regionCode) },
            { "city", text(city) },
            { "dateOfBirth", text(dateOfBirth) },
            { "newFollowerNotification", truth(newFollowerNotification) },
            { "followRequestNotification", truth(followRequestNotification) },
            { "acceptedFollowRequestNotification", truth(acceptedFollowRequestNotification) },
        };
    }
};
