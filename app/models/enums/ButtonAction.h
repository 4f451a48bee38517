#pragma once

#include <QString>

class AppLocalizations;
struct ProfileUser;

// The states of a profile's relation button, in table order.
enum class ButtonAction
{
    acceptRequest,
    requested,
    following,
    followBack,
    follow,
    rejectRequest,
    unblock,
};

namespace ButtonActionContent {

QString title(ButtonAction action, const AppLocalizations& texts);
bool usesPrimaryButton(ButtonAction action);
// The first rule that holds: blocked, an incoming request (list rows only), requested, followed, follows me,
// else follow. `rejectRequest` is never chosen: it is the separate decline control of a request row.
ButtonAction of(const ProfileUser& profile, bool inRequestsList = false);

} // namespace ButtonActionContent
