#pragma once

#include <QString>

class AppLocalizations;

// The three lists the settings page opens, in order.
enum class ProfileListType
{
    sentFollowRequests,
    mutedUsers,
    blockedUsers,
};

namespace ProfileListContent {

// The page's title.
QString title(ProfileListType type, const AppLocalizations& texts);
// What the page says while its list is empty.
QString emptyText(ProfileListType type, const AppLocalizations& texts);

} // namespace ProfileListContent
