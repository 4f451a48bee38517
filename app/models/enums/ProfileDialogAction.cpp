/*
 * Supplies the label and the icon path of a profile action; the label is chosen for each action
 * separately, while an action and its reverse share one icon.
 */
#include "ProfileDialogAction.h"

#include "AppLocalizations.h"

QString ProfileDialogActionContent::title(ProfileDialogAction action, const AppLocalizations& texts)
{
    switch (action)
    {
    case ProfileDialogAction::report:
        return texts.report();
    case ProfileDialogAction::block:
        return texts.block();
    case ProfileDialogAction::mute:
        return texts.mute();
    case ProfileDialogAction::share:
        return texts.shareTitle();
    case ProfileDialogAction::unblock:
        return texts.unblock();
    case ProfileDialogAction::unmute:
        break;
    }
    // Serves unmute, whose case breaks out of the switch, and gives a value outside the
    // enumeration a label too.
    return texts.unmute();
}

QString ProfileDialogActionContent::icon(ProfileDialogAction action)
{
    switch (action)
    {
    case ProfileDialogAction::report:
        return QStringLiteral("assets/images/profile/report-icon.png");
    // Both directions return the same picture, so only the label from title tells them apart.
    case ProfileDialogAction::block:
    case ProfileDialogAction::unblock:
        return QStringLiteral("assets/images/profile/block-icon.png");
    case ProfileDialogAction::mute:
    case ProfileDialogAction::unmute:
        return QStringLiteral("assets/images/profile/mute-icon.png");
    case ProfileDialogAction::share:
        break;
    }
    return QStringLiteral("assets/images/profile/share-icon.png");
}
