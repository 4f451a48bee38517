/*
 * Turns a server error answer into an object holding the code, the HTTP status and a readable
 * text, and maps the code to a form validation state on request. fromJson takes the code from the
 * "message" key and passes it to the constructor, which builds the text. state() looks at the code
 * alone, so the HTTP status has no influence on the result.
 */
#include "ErrorResponse.h"

#include "utils/JsonReader.h"

#include <QHash>

// The text is built from code because message has already been moved from. Members are initialised
// in declaration order, so code must be declared before text. The code "email-exists" gives
// "server error: email-exists".
ErrorResponse::ErrorResponse(QString message, int status)
    : code(std::move(message)), httpStatus(status), text("server error: " + code.toStdString())
{
}

ErrorResponse ErrorResponse::fromJson(const nlohmann::ordered_json& json)
{
    const JsonReader reader(json, "ErrorResponse");
    QString message = reader.requiredString("message");
    const int status = int(reader.requiredInt("status"));
    // The id may be absent, and its value is dropped: nothing in the object keeps it.
    reader.optionalString("id");
    return ErrorResponse(std::move(message), status);
}

// Looks the code up by exact, case-sensitive match: "email-invalid" gives wrongEmail,
// "Email-Invalid" gives nothing. The table is built on the first call and shared by later ones. A
// new server code needs its own entry here, otherwise callers receive nullopt for it.
std::optional<FormValidationState> ErrorResponse::state() const
{
    using S = FormValidationState;
    // "email-invalid" is the server's word for a wrong address; "code-invalid" and "invalid-code" are two
    // different codes with two states.
    static const QHash<QString, S> states {
        { "form-missing-fields", S::formMissingFields },
        { "email-missing", S::emailMissing },
        { "password-invalid", S::passwordInvalid },
        { "email-invalid", S::wrongEmail },
        { "email-empty", S::emailEmpty },
        { "same-email", S::sameEmail },
        { "email-not-verified", S::emailNotVerified },
        { "wrong-password", S::wrongPassword },
        { "username-too-long", S::usernameTooLong },
        { "name-too-long", S::nameTooLong },
        { "name-invalid", S::nameInvalid },
        { "username-invalid", S::usernameInvalid },
        { "name-missing", S::nameMissing },
        { "id-invalid", S::idInvalid },
        { "rating-missing", S::ratingMissing },
        { "password-short", S::passwordShort },
        { "username-exists", S::usernameExists },
        { "code-invalid", S::codeInvalid },
        { "invalid-code", S::invalidCode },
        { "expired-code", S::expiredCode },
        { "missing-device", S::missingDevice },
        { "input-none", S::inputNone },
        { "email-exists", S::emailExists },
        { "accept-terms-missing", S::acceptTermsMissing },
        { "passwords-do-not-match", S::passwordsDoNotMatch },
        { "issuer-invalid", S::issuerInvalid },
        { "audience-invalid", S::audienceInvalid },
        { "token-expired", S::tokenExpired },
        { "code-hash-invalid", S::codeHashInvalid },
        { "not-logged-in", S::notLoggedIn },
        { "invalid-credentials", S::invalidCredentials },
        { "invalid-device", S::invalidDevice },
        { "invalid-device-model", S::invalidDeviceModel },
        { "invalid-feedback", S::invalidFeedback },
        { "invalid-app-version", S::invalidAppVersion },
        { "network-issue", S::networkIssue },
        { "student-enrollment-not-found", S::studentEnrollmentNotFound },
        { "teacher-is-not-teaching-student", S::teacherIsNotTeachingStudent },
        { "student-already-exist", S::studentAlreadyExist },
        { "student-already-accepted-invitation", S::studentAlreadyAcceptedInvitation },
        { "no-access-to-notes", S::noAccessToNotes },
        { "note-not-found", S::noteNotFound },
        { "no-access-to-homework", S::noAccessToHomework },
        { "user-is-not-a-teacher", S::userIsNotATeacher },
        { "user-is-a-teacher", S::userIsATeacher },
        { "user-is-not-a-student", S::userIsNotAStudent },
    };
    // The iterator tells an unknown code from a known one; value() would return a default state
    // for an unknown code, which could pass for a real match.
    const auto found = states.constFind(code);
    if (found == states.constEnd())
        return std::nullopt;
    return *found;
}
