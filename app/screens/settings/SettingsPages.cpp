/*
 * Registers builders rather than finished pages: each lambda runs when its row or hook asks for
 * the page, so the models are looked up at that time and not during install().
 */
#include "SettingsPages.h"

#include "AudioSettingsScreen.h"
#include "CacheScreen.h"
#include "CommunityUpdateScreen3.h"
#include "DevToolsScreen.h"
#include "VolumeSettingsScreen.h"
#include "models/provider/SharedModels.h"
#include "models/provider/UserModel.h"
#include "screens/account/AccountFollowUpPages.h"
#include "screens/account/SettingsHooks.h"
#include "widgets/TitledPlaceholderPage.h"

namespace SettingsPages {

void install()
{
    SettingsHooks::setPage(SettingsRowKind::version, [] { return CacheScreen::build(); });
    SettingsHooks::setPage(SettingsRowKind::audioSettings, [] { return AudioSettingsScreen::build(); });
    SettingsHooks::setPage(SettingsRowKind::volumeSettings, [] { return VolumeSettingsScreen::build(); });
    SettingsHooks::setPage(SettingsRowKind::devTools, [] { return DevToolsScreen::build(); });
    AccountFollowUpPages::communityUpdateScreen3() = [](QWidget* returnTo, bool flag) -> QWidget* {
        UserModel* user = SharedModels::find<UserModel>();
        // Without a shared user model the hook still returns a page, an untitled placeholder,
        // because CommunityUpdateScreen3 takes the user by reference and cannot be made without
        // one.
        if (user == nullptr)
            return new TitledPlaceholderPage(QStringLiteral("communityUpdatePlaceholder"), QString());
        return new CommunityUpdateScreen3(returnTo, flag, *user);
    };
}

} // namespace SettingsPages
