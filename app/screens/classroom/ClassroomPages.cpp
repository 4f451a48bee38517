/*
 * Fills the shared profile-card hooks with functions that call the classroom and homework models
 * and open their pages. Fetches are started and left to run with failures logged, while the
 * invitation answers hand their task back to the caller. Models are looked up when a hook runs, so
 * install() itself reads none.
 */
#include "ClassroomPages.h"

#include "ClassroomScreen.h"
#include "HomeworkScreen.h"
#include "models/provider/ClassroomModel.h"
#include "models/provider/HomeworkModel.h"
#include "models/provider/Providers.h"
#include "models/provider/UserModel.h"
#include "utils/LocalizationHelperStateless.h"
#include "utils/navigation/DismissibleDialogRoute.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/dialogs/ConfirmationDialog.h"
#include "widgets/dialogs/ConfirmationDialogs.h"
#include "widgets/profile/ProfileCardHooks.h"

#include <QDebug>

namespace {

// Started and not awaited: a failure leaves the model as it was and is only logged.
void start(QCoro::Task<> task, const char* what)
{
    // The task and the name are passed as parameters, not captured: a coroutine keeps parameters
    // in its own frame, whereas captures live in the lambda object, which is gone once start()
    // returns. The name is a bare pointer, so the text must outlive the task; the callers pass
    // string literals.
    [](QCoro::Task<> running, const char* name) -> QCoro::Task<> {
        try
        {
            co_await std::move(running);
        }
        catch (const std::exception& failure)
        {
            qInfo() << name << "failed:" << failure.what();
        }
    }(std::move(task), what);
}

ClassroomModel& classroom() { return Providers::shared().read<ClassroomModel>(); }
HomeworkModel& homework() { return Providers::shared().read<HomeworkModel>(); }

} // namespace

namespace ClassroomPages {

void install()
{
    ProfileCardHooks& hooks = ProfileCardHooks::shared();
    hooks.fetchStudents = [] { start(classroom().fetchStudents(), "the class list"); };
    hooks.fetchOwnHomework = [] { start(homework().fetchOwnHomework(), "the own homework"); };
    hooks.resetHomework = [] { homework().reset(); };
    hooks.acceptInvite = [] { return classroom().acceptInvite(); };
    hooks.declineInvite = [] { return classroom().declineInvite(); };
    hooks.openClassroom = [](QWidget* context) {
        return TambrixNavigator::push(context, new ClassroomScreen(classroom(), Providers::shared().read<UserModel>()));
    };
    hooks.openOwnHomework = [](QWidget* context) { return TambrixNavigator::push(context, new HomeworkScreen(homework(), std::nullopt)); };
    hooks.confirmDecline = [](QWidget* context, std::function<void()> onDecline) -> QCoro::Task<> {
        ConfirmationDialog* dialog =
            ConfirmationDialogs::declineInvitationDialog(LocalizationHelperStateless::localizations(context), std::move(onDecline));
        // The returned task finishes when the dialog's own task does, so a caller can wait for it.
        co_await DismissibleDialogRoute::show(context, dialog);
    };
}

} // namespace ClassroomPages
