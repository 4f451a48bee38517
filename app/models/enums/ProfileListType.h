#pragma once

// The three lists the settings page opens, in order.
enum class ProfileListType
{
    sentFollowRequests,
    mutedUsers,
    blockedUsers,
};
