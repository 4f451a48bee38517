#pragma once

#include <QString>
#include <nlohmann/json.hpp>

#include <optional>

// One profile as the server sends it; absent flags read false and absent counts 0.
struct ProfileResponse
{
    QString userId;
    QString username;
    QString name;
    bool followsMe = false;
    bool followedByMe = false;
    bool followRequested = false;
    bool requestedToFollow = false;
    bool hasPrivateProfile = false;
    bool blockedByMe = false;
    bool mutedByMe = false;
    std::optional<QString> profilePictureUrl;
    std::optional<QString> profileThumbnailUrl;
    qint64 followers = 0;
    qint64 following = 0;
    bool me = false;
    std::optional<QString> location;

    static ProfileResponse fromJson(const nlohmann::ordered_json& json);
};
