/*
 * Sends the reset question to an installed replacement when there is one and to the confirmation
 * dialog otherwise, so callers have a single entry point.
 */
#include "ResetProgressDialogHook.h"

#include "ConfirmationDialogs.h"
#include "utils/LocalizationHelperStateless.h"
#include "utils/navigation/DismissibleDialogRoute.h"

namespace {

// The function-local static is built on first use, so set() and show() reach a constructed object
// whichever of them runs first.
ResetProgressDialogHook::Show& installed()
{
    static ResetProgressDialogHook::Show show;
    return show;
}

// The score reset's confirmation: its reset button closes it, logs the reset and runs the action.
QCoro::Task<> showDialog(QWidget* context, ResetProgressDialogHook::Action reset)
{
    ConfirmationDialog* dialog
        = ConfirmationDialogs::resetProgressDialog(LocalizationHelperStateless::localizations(context), std::move(reset));
    co_await DismissibleDialogRoute::show(context, dialog);
}

} // namespace

QCoro::Task<> ResetProgressDialogHook::show(QWidget* context, Action reset)
{
    if (installed())
        co_await installed()(context, std::move(reset));
    else
        co_await showDialog(context, std::move(reset));
}

void ResetProgressDialogHook::set(Show show) { installed() = std::move(show); }
