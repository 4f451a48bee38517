/*
 * Supplies the application's own implementation of every hook the settings page calls.
 * applicationHooks fills a SettingsHooks with lambdas that forward to API services, dialogs and
 * the navigator, and shared keeps one such set for the whole process. Pages registered through
 * setPage live in a separate map that the pageFor hook consults on each call, so a registration
 * takes effect at once, even after the hooks were built.
 */
#include "SettingsHooks.h"

#include "AccountRequests.h"
#include "AppearanceScreen.h"
#include "ChangeEmailScreen.h"
#include "ChangePasswordScreen.h"
#include "DeleteAccountScreen.h"
#include "LanguagesScreen.h"
#include "models/provider/DrumKitModel.h"
#include "models/provider/Providers.h"
#include "screens/onboarding/OnboardingScreen.h"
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
#include "widgets/elements/TambrixPicker.h"
#include "utils/FeedbackHelper.h"

#include <QUrl>

#include <map>
#include <memory>

namespace {

// A function-local static is created on first use, so setPage may be called at any point of
// start-up without depending on the initialisation order of other statics.
std::map<SettingsRowKind, SettingsHooks::PageBuilder>& registeredPages()
{
    static std::map<SettingsRowKind, SettingsHooks::PageBuilder> pages;
    return pages;
}

void openWebsitePage(const QWidget* context, const QString& path)
{
    Browser::open(QUrl(LocalizationUtils::getWebsiteBaseUrl(context) + path));
}

SettingsHooks applicationHooks()
{
    SettingsHooks hooks;
    hooks.pageFor = [](SettingsRowKind kind) -> SettingsHooks::PageBuilder {
        // Registered pages are looked up first and therefore replace a built-in one of the same
        // kind. For example, setPage with the email kind hides ChangeEmailScreen until that entry
        // is erased.
        const auto found = registeredPages().find(kind);
        if (found != registeredPages().end())
            return found->second;
        if (kind == SettingsRowKind::email)
            return [] { return new ChangeEmailScreen; };
        if (kind == SettingsRowKind::password)
            return [] { return new ChangePasswordScreen; };
        if (kind == SettingsRowKind::deleteAccount)
            return [] { return new DeleteAccountScreen; };
        if (kind == SettingsRowKind::appearance)
            return [] { return AppearanceScreen::build(); };
        if (kind == SettingsRowKind::languages)
            return []() -> QWidget* {
                // The models are fetched when the page is built, not when the hook is. Without a
                // language model the builder returns null, which SettingsScreen::openPage treats
                // like a row with no page.
                const LanguagesScreen::Models models = LanguagesScreen::sharedModels();
                return models.language != nullptr ? new LanguagesScreen(models) : nullptr;
            };
        // An empty builder tells the caller that nothing stands behind this row.
        return {};
    };
    hooks.logOut = []() -> QCoro::Task<> { co_await SecurityApiService::logoutUser(AccountRequests::session()); };
    // The request is taken by value, so the coroutine owns it for as long as the call runs.
    hooks.updateUser = [](UpdateUserRequest request) -> QCoro::Task<> {
        co_await UserApiService::updateUser(AccountRequests::session(), std::move(request));
    };
    hooks.confirmPrivateAccount = [](QWidget* context) -> QCoro::Task<bool> {
        // The flag is shared between this coroutine and the dialog's callback, so it stays valid
        // whichever of them ends last. It starts as false, so a dialog dismissed without
        // confirming counts as a no.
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
        // Does nothing where the providers are not installed or offer no drum kit model, so
        // callers need not check first.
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

// Hands out a mutable reference, so a single hook can be replaced in place by assigning to it.
SettingsHooks& SettingsHooks::shared()
{
    static SettingsHooks hooks = applicationHooks();
    return hooks;
}

// Assigns into the existing object, so references obtained from shared stay valid. Pages added
// with setPage are kept in their own map and are not touched.
void SettingsHooks::reset() { shared() = applicationHooks(); }

void SettingsHooks::setPage(SettingsRowKind kind, PageBuilder build)
{
    // Registering a kind twice keeps the later builder. Erasing a kind brings back its built-in
    // page, if pageFor has one.
    if (build)
        registeredPages()[kind] = std::move(build);
    else
        registeredPages().erase(kind);
}
