#pragma once

#include "ConfirmationDialog.h"
#include "models/enums/UserAction.h"

class AppLocalizations;

// The members of the confirmation family, each built from its row of texts, picture, button styles and the
// order of closing and callback. Catalogue texts are read from the context's catalogue; the classroom's are
// fixed English. Each returns the popup for the standard dialog route (DismissibleDialogRoute).
namespace ConfirmationDialogs {

using Action = ConfirmationDialog::Action;

// Block, mute or private profile: runs the callback, then closes.
ConfirmationDialog* userActionDialog(const AppLocalizations& texts, UserAction action, Action onConfirm);
ConfirmationDialog* deleteConfirmationDialog(const AppLocalizations& texts, Action onDelete);
ConfirmationDialog* removePresetConfirmationDialog(const AppLocalizations& texts, Action onRemove);
ConfirmationDialog* midiPresetConfirmationDialog(const AppLocalizations& texts, Action onConfirm, Action onCancel);
ConfirmationDialog* saveConfirmationDialog(const AppLocalizations& texts, Action onSave, Action onDiscard);
// `createAccountTitle` is the title of the account-creation page.
ConfirmationDialog* saveProgressConfirmationDialog(const AppLocalizations& texts, const QString& createAccountTitle,
    Action onCreateAccount, Action onDiscard);
ConfirmationDialog* resetProgressConfirmationDialog(const AppLocalizations& texts, Action onReset, Action onKeep);
// Fixed English texts but the catalogue's "Cancel"; runs the callback, then closes.
ConfirmationDialog* cameraPermissionDialog(const AppLocalizations& texts, Action onOpenSettings);
// Whether a kit setting applies to every kit or to this one only.
ConfirmationDialog* drumKitSettingsDialog(const AppLocalizations& texts, Action onApplyToAll, Action onlyThisKit);
// The run's score reset: sends "reset_score" after closing, before the callback.
ConfirmationDialog* resetProgressDialog(const AppLocalizations& texts, Action onReset);

// The classroom's popups: fixed English, with the catalogue's "Cancel" and "Close".
ConfirmationDialog* addHomeworkDialog(const AppLocalizations& texts, Action onAdd);
ConfirmationDialog* removeHomeworkDialog(const AppLocalizations& texts, Action onRemove);
// `student`: an accepted student (else an invitation not yet accepted).
ConfirmationDialog* removeStudentConfirmationDialog(const AppLocalizations& texts, bool student, Action onRemove);
ConfirmationDialog* declineInvitationDialog(const AppLocalizations& texts, Action onDecline);
ConfirmationDialog* assignmentLimitDialog(const AppLocalizations& texts);

} // namespace ConfirmationDialogs
