#pragma once

#include <QString>

// The sign laid over a profile picture of a blocked or muted person.
enum class ProfilePictureOverlay
{
    block,
    mute,
};

// "assets/images/profile/block-big-icon.png" and "…/mute-big-icon.png".
inline QString profilePictureOverlayIcon(ProfilePictureOverlay overlay)
{
    return overlay == ProfilePictureOverlay::block ? QStringLiteral("assets/images/profile/block-big-icon.png")
                                                   : QStringLiteral("assets/images/profile/mute-big-icon.png");
}
