#pragma once

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QString>

#include <optional>

class CountryTable;

// The signed-in user; every field may be null (a row of `users`); its JSON map has exactly the column names as keys.
struct User
{
    std::optional<int> id;
    std::optional<QString> username;
    std::optional<QString> name;
    std::optional<QString> email;
    std::optional<int> verified;
    std::optional<QDateTime> timeCreated;
    std::optional<QDateTime> dateOfBirth;
    std::optional<QString> profileThumbnailUrl;
    std::optional<QString> profilePictureUrl;
    std::optional<int> selectedDrumKitId;
    std::optional<int> hasPrivateProfile;
    std::optional<QString> countryCode;
    std::optional<QString> regionCode;
    std::optional<QString> city;
    std::optional<int> newFollowerNotification;
    std::optional<int> followRequestNotification;
    std::optional<int> acceptedFollowRequestNotification;

    static constexpr const char* table = "users";

    // Fails with an error naming the key when a key is missing or holds another type.
    static User fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    // The user's place as one text: "city, region code, country", shorter when parts are missing, or "-".
    QString location(const CountryTable& countries) const;

    bool operator==(const User&) const = default;
};
