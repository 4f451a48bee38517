/*
 * Supplies the button label, the question and the asset name for confirming a profile action; in
 * each switch private_ breaks out to the final return.
 */
#include "UserAction.h"

#include "AppLocalizations.h"

QString UserActionContext::title(UserAction action, const AppLocalizations& texts)
{
    switch (action)
    {
    case UserAction::block:
        return texts.block();
    case UserAction::mute:
        return texts.mute();
    case UserAction::private_:
        break;
    }
    // Block and mute name their action on the button, while private_ gets the general confirming
    // label.
    return texts.confirmTitle();
}

QString UserActionContext::description(UserAction action, const AppLocalizations& texts)
{
    switch (action)
    {
    case UserAction::block:
        return texts.blockActionConfirmation();
    case UserAction::mute:
        return texts.muteActionConfirmation();
    case UserAction::private_:
        break;
    }
    return texts.privateProfileActionConfirmation();
}

QString UserActionContext::assetName(UserAction action)
{
    switch (action)
    {
    case UserAction::block:
        return QStringLiteral("block");
    case UserAction::mute:
        return QStringLiteral("mute");
    case UserAction::private_:
        break;
    }
    // The member ends in an underscore because private is a C++ keyword; the asset's name does
    // without it.
    return QStringLiteral("private");
}
