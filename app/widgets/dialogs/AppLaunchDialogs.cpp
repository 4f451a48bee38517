/*
 * Decides, after the tab bar asks for it, whether to offer the survey or to acknowledge an app
 * update. installInTabBar() registers the hook; when it fires, presentAppLaunchDialogs() waits one
 * turn of the event loop, checks that its page still exists and then takes at most one of the two
 * branches. Both branches record their outcome in the settings store, which is what keeps them
 * from repeating on the next start.
 */
#include "AppLaunchDialogs.h"

#include "models/provider/SharedModels.h"
#include "models/provider/UserModel.h"
#include "utils/LocalizationUtils.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/tab_bar/TabBarWidget.h"
#include "widgets/retention/SurveyDialog.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <coroutine>

namespace {

// Resumes on the next turn of the event loop, as reading the settings store would on a platform where that
// is asynchronous; the page may be gone by then.
struct NextEventLoopTurn
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const
    {
        // The queued connection defers the resume to the event loop even though caller and target
        // share a thread; a direct call would continue immediately.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [waiter] { waiter.resume(); }, Qt::QueuedConnection);
    }
    void await_resume() const noexcept {}
};

} // namespace

AppLaunchDialogs& AppLaunchDialogs::instance()
{
    static AppLaunchDialogs dialogs;
    return dialogs;
}

void AppLaunchDialogs::installInTabBar()
{
    // The root page is looked up when the hook runs, not when it is installed, so installation may
    // come before the navigator exists.
    TabBarWidget::hooks().presentAppLaunchDialogs = [](QWidget* tabBarContext) {
        QWidget* root = NavigatorKeys::applicationKey().data();
        instance().presentAppLaunchDialogs(root != nullptr ? root : tabBarContext);
    };
}

QCoro::Task<> AppLaunchDialogs::presentAppLaunchDialogs(QWidget* context)
{
    QPointer<QWidget> page(context);
    SettingsStore* store = settings != nullptr ? settings : &SettingsStore::instance();
    co_await NextEventLoopTurn {};
    if (page.isNull())
        co_return;
    // The survey wins: when it is shown, the update flag is left untouched and is considered again
    // on a later start.
    if (shouldShowSurveyDialog(page, *store))
    {
        showSurveyDialog(page, *store);
        co_return;
    }
    if (shouldShowAppUpdateDialog(*store))
        showAppUpdateDialog(*store);
}

bool AppLaunchDialogs::shouldShowSurveyDialog(const QWidget* context, const SettingsStore& store) const
{
    const UserModel* users = SharedModels::find<UserModel>();
    if (users == nullptr || !users->user())
        return false;
    if (LocalizationUtils::languageCode(context) != QLatin1String("en"))
        return false;
    if (users->user()->verified != 1)
        return false;
    // A missing entry counts as not yet offered, so a fresh installation qualifies.
    return !store.getBool(surveyShownKey).value_or(false);
}

bool AppLaunchDialogs::shouldShowAppUpdateDialog(const SettingsStore& store) const
{
    return store.getBool(showAppUpdateKey).value_or(false);
}

void AppLaunchDialogs::showSurveyDialog(QWidget* context, SettingsStore& store)
{
    // An opener set by setSurveyOpener() replaces the popup entirely; the flag below is written in
    // either case.
    if (surveyOpener)
        surveyOpener(context);
    else
        TambrixNavigator::showPopup(context, new SurveyDialog(SurveyType::active));
    // Offered once per installation, whatever the user then does in it.
    store.setBool(surveyShownKey, true);
}

// Clearing the flag is the whole acknowledgement; nothing is displayed.
void AppLaunchDialogs::showAppUpdateDialog(SettingsStore& store) { store.setBool(showAppUpdateKey, false); }
