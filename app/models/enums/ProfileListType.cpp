/*
 * Chooses a people list's title and its empty-state sentence from the catalogue passed in, by two
 * switches of the same shape.
 */
#include "ProfileListType.h"

#include "AppLocalizations.h"

namespace ProfileListContent {

QString title(ProfileListType type, const AppLocalizations& texts)
{
    switch (type)
    {
    case ProfileListType::sentFollowRequests: return texts.followRequestsSentTitle();
    case ProfileListType::mutedUsers: return texts.mutedProfilesTitle();
    case ProfileListType::blockedUsers: return texts.blockedProfilesTitle();
    }
    // The switch has no default label, so a compiler that warns about unhandled enumerators can
    // point out a new member; without a case here it would get a null title.
    return {};
}

QString emptyText(ProfileListType type, const AppLocalizations& texts)
{
    switch (type)
    {
    case ProfileListType::sentFollowRequests: return texts.noFollowRequestsSentDescription();
    case ProfileListType::mutedUsers: return texts.noMutedProfilesDescription();
    case ProfileListType::blockedUsers: return texts.noBlockedProfilesDescription();
    }
    return {};
}

} // namespace ProfileListContent
