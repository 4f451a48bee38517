/*
 * Factories for the app's confirmation popups: each fills a content record with texts, picture and
 * button styles and passes the caller's callbacks to a new ConfirmationDialog. They neither show
 * the popup nor act on the answer; the caller puts the returned object on a route and supplies the
 * actions. Unless a record says otherwise, the popup closes before the callback runs and has the
 * frame's default width. Where the second button has no callback, pressing it just closes the
 * popup.
 */
#include "ConfirmationDialogs.h"

#include "AppLocalizations.h"
#include "services/analytics/AnalyticsSink.h"

using Style = TambrixButtonStyle;
using Picture = ConfirmationDialog::Picture;
using Order = ConfirmationDialog::Order;
using Content = ConfirmationDialog::Content;

namespace {

// Shared by the photo and the MIDI preset popups, so a new picture changes both.
const QString deleteIcon = QStringLiteral("assets/images/account/delete-icon.png");

// The usual second button. It carries a label and a style but no action; a factory that needs to
// react to it passes a second callback as well.
ConfirmationDialog::Choice cancel(const AppLocalizations& texts) { return { texts.cancelTitle(), Style::secondary }; }

} // namespace

namespace ConfirmationDialogs {

// The action supplies title, body, picture and button label through UserActionContext. The
// callback runs while the popup is still open, unlike in most of the factories here.
ConfirmationDialog* userActionDialog(const AppLocalizations& texts, UserAction action, Action onConfirm)
{
    // Switching to a private account has a title of its own; the other actions insert their name
    // into a common title text. The confirm button shows the action's short title in both cases.
    const QString title = action == UserAction::private_
        ? texts.switchPrivateAccountTitle()
        : texts.profileActionTitle(UserActionContext::title(action, texts));
    return new ConfirmationDialog({ .objectName = QStringLiteral("userActionDialog"),
                                      .title = title,
                                      .picture = Picture::asset,
                                      .pictureAsset = QStringLiteral("assets/images/profile/")
                                          + UserActionContext::assetName(action) + QStringLiteral("-big-icon.png"),
                                      .body = UserActionContext::description(action, texts),
                                      .confirm = { UserActionContext::title(action, texts), Style::primary },
                                      .second = cancel(texts),
                                      .order = Order::runThenClose },
        std::move(onConfirm));
}

// Asks before a photo is deleted. The callback runs after the popup has closed, so it may open
// another popup without stacking on this one.
ConfirmationDialog* deleteConfirmationDialog(const AppLocalizations& texts, Action onDelete)
{
    return new ConfirmationDialog({ .objectName = QStringLiteral("deleteConfirmationDialog"),
                                      .title = texts.deletePhotoTitle(),
                                      .picture = Picture::asset,
                                      .pictureAsset = deleteIcon,
                                      .body = texts.deletePhotoBody(),
                                      .confirm = { texts.deleteButton(), Style::primary },
                                      .second = cancel(texts) },
        std::move(onDelete));
}

// Built like the photo popup, with its own texts; the removal itself is entirely the callback's
// work.
ConfirmationDialog* removePresetConfirmationDialog(const AppLocalizations& texts, Action onRemove)
{
    return new ConfirmationDialog({ .objectName = QStringLiteral("removePresetConfirmationDialog"),
                                      .title = texts.removeMidiSetupTitle(),
                                      .picture = Picture::asset,
                                      .pictureAsset = deleteIcon,
                                      .body = texts.removeMidiSetupDescription(),
                                      .confirm = { texts.removeButton(), Style::primary },
                                      .second = cancel(texts) },
        std::move(onRemove));
}

// Here Cancel does have a callback, so the caller can tell a pressed Cancel from a click outside
// or Escape, which run neither callback. With no picture set, the body follows the title directly.
ConfirmationDialog* midiPresetConfirmationDialog(const AppLocalizations& texts, Action onConfirm, Action onCancel)
{
    return new ConfirmationDialog({ .objectName = QStringLiteral("midiPresetConfirmationDialog"),
                                      .title = texts.leaveMidiSetup(),
                                      .body = texts.leaveMidiSetupDescription(),
                                      .confirm = { texts.confirmTitle(), Style::primary },
                                      .second = cancel(texts) },
        std::move(onConfirm), std::move(onCancel));
}

// Both buttons are decisions: the second one discards. Dismissing the popup runs neither callback,
// so the caller must be ready for the recording to be neither saved nor discarded.
ConfirmationDialog* saveConfirmationDialog(const AppLocalizations& texts, Action onSave, Action onDiscard)
{
    return new ConfirmationDialog({ .objectName = QStringLiteral("saveConfirmationDialog"),
                                      .title = texts.saveRecordingTitle(),
                                      .picture = Picture::asset,
                                      .pictureAsset = QStringLiteral("assets/images/record/download-icon.png"),
                                      .body = texts.saveRecordingDescription(),
                                      .confirm = { texts.saveTitle(), Style::primary },
                                      .second = ConfirmationDialog::Choice { texts.discardTitle(), Style::secondary } },
        std::move(onSave), std::move(onDiscard));
}

// The confirm label comes from the caller instead of the localized texts, so one popup can serve
// different wordings. Its second button discards the progress through onDiscard rather than merely
// closing.
ConfirmationDialog* saveProgressConfirmationDialog(const AppLocalizations& texts, const QString& createAccountTitle,
    Action onCreateAccount, Action onDiscard)
{
    return new ConfirmationDialog(
        { .objectName = QStringLiteral("saveProgressConfirmationDialog"),
            .title = texts.saveProgress(),
            .body = texts.saveProgressPracticeBody(),
            .confirm = { createAccountTitle, Style::primaryGreen },
            .second = ConfirmationDialog::Choice { texts.discardProgressTitle(), Style::secondaryGreen } },
        std::move(onCreateAccount), std::move(onDiscard));
}

// The confirming button, on top, is the one that removes progress; keeping it is the second choice
// and has its own callback. Swapping the two arguments at a call would compile and reverse their
// meaning.
ConfirmationDialog* resetProgressConfirmationDialog(const AppLocalizations& texts, Action onReset, Action onKeep)
{
    return new ConfirmationDialog(
        { .objectName = QStringLiteral("resetProgressConfirmationDialog"),
            .title = texts.resetProgressTitle(),
            .body = texts.resetProgressBody(),
            .confirm = { texts.removeProgressButton(), Style::primaryGreen },
            .second = ConfirmationDialog::Choice { texts.keepProgressButton(), Style::secondaryGreen } },
        std::move(onReset), std::move(onKeep));
}

// Title, body and confirm label are fixed English text; just the Cancel label is localized. The
// settings are opened first and the popup closes afterwards.
ConfirmationDialog* cameraPermissionDialog(const AppLocalizations& texts, Action onOpenSettings)
{
    return new ConfirmationDialog(
        { .objectName = QStringLiteral("cameraPermissionDialog"),
            .title = QStringLiteral("Missing Camera Permission"),
            .body = QStringLiteral("Open Settings and turn on the camera permission to start recording."),
            .confirm = { QStringLiteral("Open Settings"), Style::primary },
            .second = cancel(texts),
            .order = Order::runThenClose },
        std::move(onOpenSettings));
}

// Neither button is a cancel: one applies the changes to all kits, the other to this kit. Leaving
// the popup by Escape or an outside click applies nothing, as no callback runs.
ConfirmationDialog* drumKitSettingsDialog(const AppLocalizations& texts, Action onApplyToAll, Action onlyThisKit)
{
    return new ConfirmationDialog(
        { .objectName = QStringLiteral("drumKitSettingsDialog"),
            .title = texts.applyChangesButton(),
            .body = texts.applyChangesBody(),
            .confirm = { texts.applyToAllTitle(), Style::primary },
            .second = ConfirmationDialog::Choice { texts.onlyThisKitTitle(), Style::secondary } },
        std::move(onApplyToAll), std::move(onlyThisKit));
}

// Wraps the caller's callback so that confirming is also reported to analytics.
ConfirmationDialog* resetProgressDialog(const AppLocalizations& texts, Action onReset)
{
    // The event is logged before the reset and even when no callback was given. Cancel does not
    // pass through here, so a cancelled reset is not counted.
    auto resetAndReport = [onReset = std::move(onReset)] {
        AnalyticsSink::shared().logEvent(QStringLiteral("reset_score"), {});
        if (onReset)
            onReset();
    };
    // The record leaves the order at its default, so the popup closes first, then the event is
    // logged, then the reset runs. The width limit of 600 replaces the frame's default.
    return new ConfirmationDialog({ .objectName = QStringLiteral("resetProgressDialog"),
                                      .title = texts.resetScoreTitle(),
                                      .body = texts.resetScoreDescription(),
                                      .confirm = { texts.resetTitle(), Style::primaryGreen },
                                      .second = ConfirmationDialog::Choice { texts.cancelTitle(), Style::secondaryGreen },
                                      .maxWidth = 600 },
        std::move(resetAndReport));
}

// The body warns of two effects, archiving the previous assignment and notifying the student;
// neither happens here, so onAdd has to bring them about. The texts other than Cancel are fixed
// English.
ConfirmationDialog* addHomeworkDialog(const AppLocalizations& texts, Action onAdd)
{
    return new ConfirmationDialog(
        { .objectName = QStringLiteral("addHomeworkDialog"),
            .title = QStringLiteral("Add Homework"),
            .picture = Picture::asset,
            .pictureAsset = QStringLiteral("assets/images/learn/edit-note.png"),
            .body = QStringLiteral("Are you sure you want to add new homework for this student? Adding new homework "
                                   "will archive the previous assignment.\n\nA notification will be sent to the student."),
            .confirm = { QStringLiteral("Add"), Style::primary },
            .second = cancel(texts),
            .maxWidth = 375 },
        std::move(onAdd));
}

// The closeIcon picture is drawn by the dialog itself, so no asset path is set; one given here
// would be ignored.
ConfirmationDialog* removeHomeworkDialog(const AppLocalizations& texts, Action onRemove)
{
    return new ConfirmationDialog(
        { .objectName = QStringLiteral("removeHomeworkDialog"),
            .title = QStringLiteral("Remove Homework"),
            .picture = Picture::closeIcon,
            .body = QStringLiteral("Are you sure you want to remove this assignment? When the assignment is removed, it "
                                   "will no longer appear in your students' assignment overview, and you will not be "
                                   "able to track the activity for this assignment anymore."),
            .confirm = { QStringLiteral("Remove"), Style::primary },
            .second = cancel(texts),
            .maxWidth = 375 },
        std::move(onRemove));
}

// The flag selects between an enrolled student and a pending invitation, and affects title and
// body alone. Object name, picture and buttons are the same for both, so code that finds the popup
// by name cannot tell them apart, and onRemove must know which case it handles.
ConfirmationDialog* removeStudentConfirmationDialog(const AppLocalizations& texts, bool student, Action onRemove)
{
    return new ConfirmationDialog(
        { .objectName = QStringLiteral("removeStudentConfirmationDialog"),
            .title = student ? QStringLiteral("Remove Student") : QStringLiteral("Remove Invitation"),
            .picture = Picture::closeIcon,
            .body = student ? QStringLiteral("Are you sure you want to remove this student?\n\nA notification will be "
                                             "sent to the student.")
                            : QStringLiteral("Are you sure you want to remove this invitation? The student will not "
                                             "be able to accept your invitation."),
            .confirm = { QStringLiteral("Remove"), Style::primary },
            .second = cancel(texts),
            .maxWidth = 375 },
        std::move(onRemove));
}

// The student's side of an invitation. Cancel leaves the invitation as it is, because only the
// confirm button has a callback.
ConfirmationDialog* declineInvitationDialog(const AppLocalizations& texts, Action onDecline)
{
    return new ConfirmationDialog(
        { .objectName = QStringLiteral("declineInvitationDialog"),
            .title = QStringLiteral("Decline Invitation"),
            .picture = Picture::closeIcon,
            .body = QStringLiteral("Are you sure you want to decline this invitation? Your information won't be "
                                   "visible to the teacher and you won't be part of the classroom."),
            .confirm = { QStringLiteral("Decline"), Style::primary },
            .second = cancel(texts),
            .maxWidth = 375 },
        std::move(onDecline));
}

// A notice with a single button: no second choice is set and the action is empty, so pressing it
// just closes the popup. The 15 is part of the text; the limit is not checked here, and a change
// to it must be made in this sentence too.
ConfirmationDialog* assignmentLimitDialog(const AppLocalizations& texts)
{
    return new ConfirmationDialog(
        { .objectName = QStringLiteral("assignmentLimitDialog"),
            .title = QStringLiteral("Assignment Limit Reached"),
            .picture = Picture::asset,
            .pictureAsset = QStringLiteral("assets/images/learn/limit-assignments.png"),
            .body = QStringLiteral("You\u2019ve reached the maximum of 15 assignments per student. Please review "
                                   "existing tasks or consider replacing others."),
            .confirm = { texts.closeTitle(), Style::secondary },
            .maxWidth = 400 },
        {});
}

} // namespace ConfirmationDialogs
