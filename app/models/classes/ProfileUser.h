#pragma once

#include "models/responses/ProfileResponse.h"

// A profile as the community screens show it.
struct ProfileUser
{
    QString id;
    QString username;
    QString name;
    std::optional<QString> location;
    std::optional<QString> profilePictureUrl;
    std::optional<QString> profileThumbnailUrl;
    bool followsMe = false;
    bool followedByMe = false;
    bool followRequested = false;
    bool requestedToFollow = false;
    bool hasPrivateProfile = false;
    bool blockedByMe = false;
    bool mutedByMe = false;
    qint64 followers = 0;
    qint64 following = 0;
    bool me = false;

    static ProfileUser from(const ProfileResponse& profile)
    {
        return { profile.userId, profile.username, profile.name, profile.location, profile.profilePictureUrl,
            profile.profileThumbnailUrl, profile.followsMe, profile.followedByMe, profile.followRequested,
            profile.requestedToFollow, profile.hasPrivateProfile, profile.blockedByMe, profile.mutedByMe,
            profile.followers, profile.following, profile.me };
    }
};
