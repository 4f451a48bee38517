/*
 * Supplies the working set of navigation and service functions that the profile page calls through
 * one shared, replaceable object. Pages are pushed onto the navigator with models looked up at the
 * moment of the call, so building the table needs no model yet.
 */
#include "ProfileScreenHooks.h"

#include "FollowListScreen.h"
#include "NotificationsScreen.h"
#include "ProfileScreen.h"
#include "models/provider/FollowModel.h"
#include "models/provider/Providers.h"
#include "models/provider/UserModel.h"
#include "screens/account/EditProfileScreen.h"
#include "screens/account/SettingsScreen.h"
#include "services/api/services/ProfileApiService.h"
#include "utils/Browser.h"
#include "utils/FeedbackHelper.h"
#include "utils/LocalizationUtils.h"
#include "utils/navigation/TambrixNavigator.h"

namespace {

ProfileScreenHooks defaults()
{
    ProfileScreenHooks hooks;
    // The lambdas capture nothing, so a suspended call depends on its own parameters and not on
    // the hook, which may be replaced meanwhile.
    hooks.openFollowList = [](QWidget* context, std::shared_ptr<ProfileUser> profile, bool isFollowing, bool search) -> QCoro::Task<> {
        co_await TambrixNavigator::push(context, new FollowListScreen(Providers::of<FollowModel>(), std::move(profile), isFollowing, search));
    };
    hooks.openNotifications = [](QWidget* context) -> QCoro::Task<> {
        co_await TambrixNavigator::push(context, new NotificationsScreen(Providers::of<UserModel>()));
    };
    hooks.openProfile = [](QWidget* context, std::shared_ptr<ProfileUser> profile) -> QCoro::Task<> {
        co_await TambrixNavigator::push(context, new ProfileScreen(Providers::of<UserModel>(), Providers::of<FollowModel>(), std::move(profile)));
    };
    hooks.openInvite = [](QWidget* context) { Browser::open(QUrl(LocalizationUtils::getWebsiteBaseUrl(context))); };
    hooks.openSettings = [](QWidget* context) -> QCoro::Task<> {
        co_await TambrixNavigator::push(context, new SettingsScreen(SettingsScreen::sharedModels()), { .showModal = true });
    };
    hooks.openEditProfile = [](QWidget* context) -> QCoro::Task<> {
        co_await TambrixNavigator::push(context, new EditProfileScreen(Providers::of<UserModel>()));
    };
    // Reporting a user is the support contact with its event, like every other way to the contact page.
    hooks.openContact = [](QWidget* context) { FeedbackHelper::sendGenericSupportEmail(context); };
    hooks.getProfileActivity = &ProfileApiService::getProfileActivity;
    return hooks;
}

} // namespace

ProfileScreenHooks& ProfileScreenHooks::shared()
{
    // Built on first use and returned by reference, so assigning to a member changes it for later
    // callers too.
    static ProfileScreenHooks hooks = defaults();
    return hooks;
}

void ProfileScreenHooks::reset()
{
    // Assigns into the same object: references from shared() stay valid, and each replaced hook
    // returns to its default at once.
    shared() = defaults();
}
