#include "ProfileCardHooks.h"

#include "utils/LocalizationHelperStateless.h"
#include "utils/navigation/DismissibleDialogRoute.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/TitledPlaceholderPage.h"
#include "widgets/dialogs/ConfirmationDialog.h"
#include "widgets/dialogs/ConfirmationDialogs.h"

namespace {

QCoro::Task<> openPlaceholder(QWidget* context, QString name, QString title)
{
    co_await TambrixNavigator::push(context, new TitledPlaceholderPage(name, title));
}

ProfileCardHooks defaults()
{
    ProfileCardHooks hooks;
    hooks.fetchStudents = [] {};
    hooks.fetchOwnHomework = [] {};
    hooks.resetHomework = [] {};
    hooks.acceptInvite = []() -> QCoro::Task<> { co_return; };
    hooks.declineInvite = []() -> QCoro::Task<> { co_return; };
    hooks.openClassroom = [](QWidget* context) {
        return openPlaceholder(context, QStringLiteral("classroomPlaceholder"), QStringLiteral("Classroom"));
    };
    hooks.openOwnHomework = [](QWidget* context) {
        return openPlaceholder(context, QStringLiteral("homeworkPlaceholder"), QStringLiteral("Homework"));
    };
    hooks.confirmDecline = [](QWidget* context, std::function<void()> onDecline) -> QCoro::Task<> {
        ConfirmationDialog* dialog =
            ConfirmationDialogs::declineInvitationDialog(LocalizationHelperStateless::localizations(context), std::move(onDecline));
        co_await DismissibleDialogRoute::show(context, dialog);
    };
    return hooks;
}

} // namespace

ProfileCardHooks& ProfileCardHooks::shared()
{
    static ProfileCardHooks hooks = defaults();
    return hooks;
}

void ProfileCardHooks::reset()
{
    shared() = defaults();
}
