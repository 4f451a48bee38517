/*
 * Turns form states and caught exceptions into the text a user reads. `failureMessage` sorts an
 * exception by kind and, for a server reply with a known state, passes that state on to
 * `userMessage`. Both end in the same generic text, so a caller gets a message even for a failure
 * nobody named. Texts come from the given catalogue, apart from the fixed classroom ones.
 */
#include "FormValidationStateExtension.h"

#include "models/responses/ErrorResponse.h"

#include "models/enums/utils/TambrixTextInputExtension.h"
#include "services/database/DatabaseHandler.h"
#include "utils/AppLocalization.h"

namespace FormValidationStateExtension {

// The catalogue is fetched on each call, while a text already returned keeps the language it was
// made in.
QString userMessage(FormValidationState state) { return userMessage(state, AppLocalization::instance()); }

QString userMessage(FormValidationState state, const AppLocalizations& t)
{
    using S = FormValidationState;
    // There is no default label, so a compiler that checks enum switches can report a state that
    // was added without a case.
    switch (state)
    {
    case S::formMissingFields: return t.formMissingFieldsFormState();
    case S::emailMissing: return t.emailMissingFormState();
    case S::passwordInvalid: return t.passwordInvalidFormState();
    case S::emailInvalid: return t.emailInvalidFormState();
    case S::wrongEmail: return t.wrongEmailFormState();
    case S::emailEmpty: return t.emailEmptyFormState();
    case S::sameEmail: return t.sameEmailFormState();
    case S::emailNotVerified: return t.emailNotVerifiedFormState();
    case S::wrongPassword: return t.wrongPasswordFormState();
    // The limit is put into the message from the same constant that the text input extension
    // declares, so a changed limit shows up in the text without an edit here.
    case S::usernameTooLong: return t.usernameTooLongFormState(TambrixTextInputExtension::usernameMaxLength);
    case S::nameTooLong: return t.nameTooLongFormState(TambrixTextInputExtension::nameMaxLength);
    case S::nameInvalid: return t.nameInvalidFormState();
    case S::nameMissing: return t.nameMissingFormState();
    case S::usernameEmpty: return t.usernameEmptyFormState();
    case S::usernameInvalid: return t.usernameInvalidFormState();
    case S::idInvalid: return t.idInvalidFormState();
    case S::ratingMissing: return t.ratingMissingFormState();
    case S::passwordShort: return t.passwordShortFormState();
    case S::usernameExists: return t.usernameExistsFormState();
    // Two different states share one message: the user reads the same text for either.
    case S::codeInvalid:
    case S::invalidCode: return t.invalidCodeFormState();
    case S::expiredCode: return t.expiredCodeFormState();
    case S::missingDevice: return t.missingDeviceFormState();
    case S::inputNone: return t.inputNoneFormState();
    case S::emailExists: return t.emailExistsFormState();
    case S::acceptTermsMissing: return t.acceptTermsMissingFormState();
    case S::passwordsDoNotMatch: return t.passwordsDoNotMatchFormState();
    case S::networkIssue: return t.networkIssueFormState();
    case S::codeResent: return t.codeResentFormState();
    // The classroom pages are in English only.
    case S::studentEnrollmentNotFound: return QStringLiteral("Student not found.");
    case S::teacherIsNotTeachingStudent: return QStringLiteral("You're not assigned to teach this student.");
    case S::studentAlreadyExist: return QStringLiteral("The student already exists.");
    case S::studentAlreadyAcceptedInvitation: return QStringLiteral("The student has already accepted the invitation.");
    case S::noAccessToNotes: return QStringLiteral("You don't have access to view notes.");
    case S::noteNotFound: return QStringLiteral("The requested note was not found.");
    case S::noAccessToHomework: return QStringLiteral("You don't have access to view homework.");
    case S::userIsNotATeacher: return QStringLiteral("You're not registered as a teacher.");
    case S::userIsATeacher: return QStringLiteral("You can't add a teacher as a student.");
    case S::userIsNotAStudent: return QStringLiteral("You're not registered as a student.");
    // These states are listed although they have no text of their own: they break out to the
    // generic message below the switch.
    case S::issuerInvalid:
    case S::audienceInvalid:
    case S::tokenExpired:
    case S::codeHashInvalid:
    case S::notLoggedIn:
    case S::invalidCredentials:
    case S::invalidDevice:
    case S::invalidDeviceModel:
    case S::invalidFeedback:
    case S::invalidAppVersion: break;
    }
    return t.genericIssueFormState();
}

// The order of the tests matters. A refused database write is recognised first, whatever the
// exception's class, then a server reply, and anything else falls to the generic text. `error` is
// taken by reference, which keeps its real type visible to the cast below.
QString failureMessage(const std::exception& error, const AppLocalizations& texts, const std::optional<QString>& offline)
{
    // A write of the local database that a full disk or a folder that cannot be written refused; the
    // earlier state stays.
    if (DatabaseHandler::isWriteFault(error))
        return texts.storageWriteError();
    // The pointer form of the cast gives null for other exceptions instead of throwing, so those
    // skip the block.
    if (const auto* response = dynamic_cast<const ErrorResponse*>(&error))
    {
        // Applies only if the caller gave an offline text. With "No connection" as `offline`, a
        // reply whose message is `networkIssueCode` returns "No connection"; without it, the same
        // reply goes on to the state lookup below.
        if (offline && response->message() == ErrorResponse::networkIssueCode)
            return *offline;
        // A reply whose code matches no state leaves the optional empty and falls through to the
        // generic text.
        if (const std::optional<FormValidationState> state = response->state())
            return userMessage(*state, texts);
    }
    return texts.genericIssueFormState();
}

} // namespace FormValidationStateExtension
