/*
 * Supplies one process-wide set of replaceable functions through which the account pages get
 * widgets and actions from other areas. The set is filled with the application's functions on
 * first use, can be overwritten member by member through shared, and returns to those defaults
 * with reset.
 */
#include "CommunityUpdateHooks.h"

#include "screens/account/SettingsHooks.h"
#include "widgets/account/ProfilePictureSheet.h"
#include "widgets/location/LocationEditWidget.h"
#include "widgets/profile/ProfilePictureWidget.h"

namespace {

CommunityUpdateHooks applicationHooks()
{
    CommunityUpdateHooks hooks;
    hooks.locationEditor = [](UserModel& user) -> QWidget* {
        // Saved through the same update as the rest of these pages.
        return new LocationEditWidget({ .user = &user, .updateUser = [](UpdateUserRequest request) -> QCoro::Task<> {
                                           co_await SettingsHooks::shared().updateUser(std::move(request));
                                       } });
    };
    hooks.profilePicture = [](std::optional<QString> url, int radius) -> QWidget* {
        return new ProfilePictureWidget({ .imageUrl = std::move(url), .radius = qreal(radius) });
    };
    hooks.changeProfilePicture = [](QWidget* context, User user) -> QCoro::Task<> {
        co_await ProfilePictureSheet::changeProfilePicture(context, user);
    };
    return hooks;
}

} // namespace

CommunityUpdateHooks& CommunityUpdateHooks::shared()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static CommunityUpdateHooks hooks = applicationHooks();
    return hooks;
}

// Assigns into the same object, so references obtained earlier see the defaults again.
void CommunityUpdateHooks::reset() { shared() = applicationHooks(); }
