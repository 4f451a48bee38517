#include "SettingsHooks.h"

#include "AccountRequests.h"
#include "AppearanceScreen.h"
#include "ChangeEmailScreen.h"
#include "ChangePasswordScreen.h"
#include "DeleteAccountScreen.h"
#include "LanguagesScreen.h"
#include "models/provider/DrumKitModel.h"
#include "models/provider/FollowModel.h"
#include "models/provider/Providers.h"
#include "models/provider/SharedModels.h"
#include "screens/onboarding/OnboardingScreen.h"
#include "screens/profile/ProfileListScreen.h"
#include "screens/settings/AudioSettingsScreen.h"
#include "screens/settings/CacheScreen.h"
#include "screens/settings/DevToolsScreen.h"
#include "screens/settings/VolumeSettingsScreen.h"
#include "services/api/services/SecurityApiService.h"
#include "services/api/services/UserApiService.h"
#include "utils/Browser.h"
#include "utils/LocalizationUtils.h"
#include "utils/SettingsStore.h"
#include "utils/LocalizationHelperStateless.h"
#include "utils/navigation/DismissibleDialogRoute.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/dialogs/ConfirmationDialogs.h"
#include "widgets/elements/TambrixPicker.h"
#include "utils/FeedbackHelper.h"

#include <QUrl>

#include <memory>

namespace {

// One of the follow lists that the settings page opens.
SettingsHooks::PageBuilder profileList(ProfileListType type)
{
    return [type]() -> QWidget* {
        FollowModel* follows = SharedModels::find<FollowModel>();
        return follows != nullptr ? new ProfileListScreen(*follows, type) : nullptr;
    };
}

void openWebsitePage(const QWidget* context, const QString& path)
{
    Browser::open(QUrl(LocalizationUtils::getWebsiteBaseUrl(context) + path));
}

SettingsHooks applicationHooks()
{
    SettingsHooks hooks;
    hooks.pageFor = [](SettingsRowKind kind) -> SettingsHooks::PageBuilder {
        switch (kind)
        {
        case SettingsRowKind::email: return [] { return new ChangeEmailScreen; };
        case SettingsRowKind::password: return [] { return new ChangePasswordScreen; };
        case SettingsRowKind::deleteAccount: return [] { return new DeleteAccountScreen; };
        case SettingsRowKind::appearance: return [] { return AppearanceScreen::build(); };
        case SettingsRowKind::languages:
            return []() -> QWidget* {
                const LanguagesScreen::Models models = LanguagesScreen::sharedModels();
                return models.language != nullptr ? new LanguagesScreen(models) : nullptr;
            };
        case SettingsRowKind::version: return [] { return CacheScreen::build(); };
        case SettingsRowKind::audioSettings: return [] { return AudioSettingsScreen::build(); };
        case SettingsRowKind::volumeSettings: return [] { return VolumeSettingsScreen::build(); };
        case SettingsRowKind::devTools: return [] { return DevToolsScreen::build(); };
        case SettingsRowKind::sentFollowRequests: return profileList(ProfileListType::sentFollowRequests);
        case SettingsRowKind::mutedProfiles: return profileList(ProfileListType::mutedUsers);
        case SettingsRowKind::blockedProfiles: return profileList(ProfileListType::blockedUsers);
        default: return {};
        }
    };
    hooks.logOut = []() -> QCoro::Task<> { co_await SecurityApiService::logoutUser(AccountRequests::session()); };
    hooks.updateUser = [](UpdateUserRequest request) -> QCoro::Task<> {
        co_await UserApiService::updateUser(AccountRequests::session(), std::move(request));
    };
    hooks.confirmPrivateAccount = [](QWidget* context) -> QCoro::Task<bool> {
        auto confirmed = std::make_shared<bool>(false);
        const AppLocalizations& texts = LocalizationHelperStateless::localizations(context);
        ConfirmationDialog* dialog = ConfirmationDialogs::userActionDialog(texts, UserAction::private_, [confirmed] { *confirmed = true; });
        co_await DismissibleDialogRoute::show(context, dialog);
        co_return *confirmed;
    };
    hooks.openOnboarding = [](QWidget* root) -> QCoro::Task<> {
        co_await TambrixNavigator::push(root, new OnboardingScreen(SettingsStore::instance()), { .showModal = true });
    };
    hooks.setFingerDrumming = [](bool enabled) {
        if (Providers::isInstalled() && Providers::shared().offers<DrumKitModel>())
            Providers::shared().read<DrumKitModel>().toggleFingerDrummingWithValue(enabled);
    };
    hooks.openSetupHelp = [](QWidget* context) { FeedbackHelper::openSetupPage(context); };
    hooks.openFaq = [](QWidget* context) { openWebsitePage(context, QStringLiteral("/pages/faq")); };
    hooks.sendSupportEmail = [](QWidget* context) { FeedbackHelper::sendGenericSupportEmail(context); };
    hooks.makePicker = [](QStringList entries, QString current, std::function<void(QString)> onChosen) -> QWidget* {
        auto* picker = new TambrixPicker(std::move(entries), current,
                                         [onChosen = std::move(onChosen)](const QString& entry) { onChosen(entry); });
        picker->setObjectName(QStringLiteral("languagePicker"));
        return picker;
    };
    hooks.reloadContent = [](bool verified) -> QCoro::Task<> {
        co_await SecurityApiService::reloadContent(AccountRequests::session(), verified);
    };
    return hooks;
}

} // namespace

SettingsHooks& SettingsHooks::shared()
{
    static SettingsHooks hooks = applicationHooks();
    return hooks;
}

void SettingsHooks::reset() { shared() = applicationHooks(); }
