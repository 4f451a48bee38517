/*
 * Opens the question through a replaceable function: show() uses the installed one if there is
 * one, and otherwise builds the dialog and awaits its route. ask() sits on top of show(), so a
 * replacement serves both.
 */
#include "DrumKitSettingsDialogHook.h"

#include "ConfirmationDialogs.h"
#include "utils/LocalizationHelperStateless.h"
#include "utils/navigation/DismissibleDialogRoute.h"

namespace {

// A function-local static is created on first use, so set() works regardless of static
// initialisation order.
DrumKitSettingsDialogHook::Show& installed()
{
    static DrumKitSettingsDialogHook::Show show;
    return show;
}

QCoro::Task<> showDialog(QWidget* context, DrumKitSettingsDialogHook::Action applyToAll,
    DrumKitSettingsDialogHook::Action onlyThisKit)
{
    const AppLocalizations& texts = LocalizationHelperStateless::localizations(context);
    // Built outside the awaited call: its arguments must not be temporaries of that expression.
    ConfirmationDialog* dialog = ConfirmationDialogs::drumKitSettingsDialog(texts, std::move(applyToAll), std::move(onlyThisKit));
    co_await DismissibleDialogRoute::show(context, dialog);
}

} // namespace

QCoro::Task<> DrumKitSettingsDialogHook::show(QWidget* context, Action applyToAll, Action onlyThisKit)
{
    // An empty std::function tests false, which selects the real dialog.
    if (installed())
        co_await installed()(context, std::move(applyToAll), std::move(onlyThisKit));
    else
        co_await showDialog(context, std::move(applyToAll), std::move(onlyThisKit));
}

QCoro::Task<DrumKitSettingsDialogHook::Answer> DrumKitSettingsDialogHook::ask(QWidget* context)
{
    // Shared by both callbacks and this coroutine, so the value outlives whichever finishes first.
    // It stays none if neither callback runs.
    auto answer = std::make_shared<Answer>(Answer::none);
    // Named locals: the callbacks must not be temporaries of the awaited call.
    Action applyToAll = [answer] { *answer = Answer::applyToAll; };
    Action onlyThisKit = [answer] { *answer = Answer::onlyThisKit; };
    co_await show(context, std::move(applyToAll), std::move(onlyThisKit));
    co_return *answer;
}

void DrumKitSettingsDialogHook::set(Show show) { installed() = std::move(show); }
