#pragma once

#include <QString>

class AppLocalizations;

// The profile actions that ask for a confirmation first.
enum class UserAction
{
    block,
    mute,
    private_, // making the own profile private
};

namespace UserActionContext {

// The confirming button's label: the action sheet's label for block and mute, "Confirm" for a private profile.
QString title(UserAction action, const AppLocalizations& texts);
QString description(UserAction action, const AppLocalizations& texts);
// The member's name as its asset spells it: "block", "mute", "private".
QString assetName(UserAction action);

} // namespace UserActionContext
