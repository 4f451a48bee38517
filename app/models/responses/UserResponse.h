/*
 * Holds the account data as plain values. The leading members are required in the answer; the
 * optional ones may be empty.
 */
#pragma once

#include <QDateTime>
#include <QString>
#include <nlohmann/json.hpp>

#include <optional>

// The server's record of the signed-in user.
struct UserResponse
{
    QString username;
    QString name;
    QString email;
    bool verified = false;
    bool hasPrivateProfile = false;
    QDateTime timeCreated;
    std::optional<QDateTime> dateOfBirth;
    std::optional<QString> profileThumbnailUrl;
    std::optional<QString> profilePictureUrl;
    std::optional<qint64> selectedDrumKitId;
    std::optional<QString> countryCode;
    std::optional<QString> regionCode;
    std::optional<QString> city;
    // Test for a value before reading the setting: the optional itself converts to true when it
    // holds false.
    std::optional<bool> newFollowerNotification;
    std::optional<bool> followRequestNotification;
    std::optional<bool> acceptedFollowRequestNotification;
    std::optional<bool> hasUnreadMessages;

    static UserResponse fromJson(const nlohmann::ordered_json& json);
};
