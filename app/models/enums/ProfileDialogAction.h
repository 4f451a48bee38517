#pragma once

#include <QString>

class AppLocalizations;

// The entries of the profile action sheet.
enum class ProfileDialogAction
{
    report,
    block,
    mute,
    share,
    unblock,
    unmute,
};

namespace ProfileDialogActionContent {

QString title(ProfileDialogAction action, const AppLocalizations& texts);
QString icon(ProfileDialogAction action);

} // namespace ProfileDialogActionContent
