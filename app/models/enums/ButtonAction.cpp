/*
 * Chooses the relation button for a profile and gives that button its text and style. `of` turns
 * the profile's flags into one action, and the other two functions depend on that action alone, so
 * a caller picks the action first and then asks for its look.
 */
#include "ButtonAction.h"

#include "models/classes/ProfileUser.h"

#include "AppLocalizations.h"

QString ButtonActionContent::title(ButtonAction action, const AppLocalizations& texts)
{
    switch (action)
    {
    case ButtonAction::acceptRequest:
        return texts.acceptButton();
    case ButtonAction::requested:
        return texts.pendingButton();
    case ButtonAction::following:
        return texts.followingButton();
    case ButtonAction::followBack:
        return texts.followBackButton();
    case ButtonAction::follow:
        return texts.followButton();
    case ButtonAction::rejectRequest:
        return texts.rejectButton();
    case ButtonAction::unblock:
        return texts.blockedButton();
    }
    // Reached only by a value outside the enum, since every member returns above.
    return {};
}

bool ButtonActionContent::usesPrimaryButton(ButtonAction action)
{
    return action == ButtonAction::acceptRequest || action == ButtonAction::followBack || action == ButtonAction::follow;
}

ButtonAction ButtonActionContent::of(const ProfileUser& profile, bool inRequestsList)
{
    if (ProfileUser::isSet(profile.blockedByMe))
        return ButtonAction::unblock;
    if (inRequestsList)
        return ButtonAction::acceptRequest;
    if (ProfileUser::isSet(profile.followRequested))
        return ButtonAction::requested;
    if (ProfileUser::isSet(profile.followedByMe))
        return ButtonAction::following;
    if (ProfileUser::isSet(profile.followsMe))
        return ButtonAction::followBack;
    return ButtonAction::follow;
}
