/*
 * Reports account, settings and login actions as analytics events. Nearly all methods call
 * AnalyticsCatalogue::send with the text of their row in the event table and the values for that
 * row's keys. That text must match the table exactly, because the lookup stops the program on an
 * unknown name. Values meet keys by position, so their order follows the table and not always the
 * method's own parameter list. sendUpdateErrors builds its parameters by hand, since its values
 * may be absent.
 */
#include "AccountAnalytics.h"

#include "AnalyticsCatalogue.h"
#include "AnalyticsController.h"
#include "AnalyticsTexts.h"

using AnalyticsCatalogue::send;

void AccountAnalytics::sendUpdateFinished() { send("sendUpdateFinished"); }

// send() wants one value per key, so it cannot leave out an absent one; here each value is added
// under its own key instead. With no type and code 5 the event carries just error_code = 5, and
// with neither it goes out with an empty parameter list.
void AccountAnalytics::sendUpdateErrors(std::optional<UpdateErrorType> type, std::optional<int> code)
{
    const AnalyticsEventSpec& spec = AnalyticsCatalogue::byHelper("sendUpdateErrors");
    AnalyticsParameters parameters;
    if (type)
        parameters.add(QString::fromLatin1(spec.keys[0]), AnalyticsTexts::text(*type));
    if (code)
        parameters.add(QString::fromLatin1(spec.keys[1]), *code);
    AnalyticsController::instance().logEvent(QString::fromLatin1(spec.name), parameters);
}

void AccountAnalytics::drumPresetChanged(const QString& to, const QString& from) { send("drumPresetChanged", { to, from }); }
void AccountAnalytics::accountCreated() { send("accountCreated"); }
void AccountAnalytics::logOutTapped() { send("logOutTapped"); }
void AccountAnalytics::loggedIn() { send("loggedIn"); }
void AccountAnalytics::forgotPasswordTapped() { send("forgotPasswordTapped"); }
void AccountAnalytics::privacyPolicyTapped(PolicyLocation location) { send("privacyPolicyTapped", { AnalyticsTexts::text(location) }); }
void AccountAnalytics::termsOfUseTapped(PolicyLocation location) { send("termsOfUseTapped", { AnalyticsTexts::text(location) }); }
void AccountAnalytics::deleteAccountTapped() { send("deleteAccountTapped"); }
void AccountAnalytics::changePasswordTapped() { send("changePasswordTapped"); }
void AccountAnalytics::changeEmailTapped() { send("changeEmailTapped"); }
void AccountAnalytics::usernameChanged() { send("usernameChanged"); }
void AccountAnalytics::nameChanged() { send("nameChanged"); }
// The source is a fixed text, so callers cannot report another one.
void AccountAnalytics::profilePictureChanged() { send("profilePictureChanged", { QStringLiteral("ImageSource.gallery") }); }
void AccountAnalytics::deletedProfilePicture() { send("deletedProfilePicture"); }

void AccountAnalytics::updateLanguageTapped(const std::optional<QString>& from, const QString& to)
{
    send("updateLanguageTapped", { from.value_or(QStringLiteral("en")), to });
}

void AccountAnalytics::sendGestureControlsTapped() { send("sendGestureControlsTapped"); }
void AccountAnalytics::sendKneeSensorSetupTapped() { send("sendKneeSensorSetupTapped"); }
void AccountAnalytics::sendStickSensorSetupTapped() { send("sendStickSensorSetupTapped"); }
void AccountAnalytics::sendBatteryLevelTapped() { send("sendBatteryLevelTapped"); }

void AccountAnalytics::handednessChanged(bool applyToAll, bool leftHanded)
{
    // The table's keys are "to" and then "apply_to_all", the reverse of this method's parameters.
    // So handednessChanged(true, false) sends to = "right" and apply_to_all = true, which the
    // controller turns into "Yes".
    send("handednessChanged", { leftHanded ? QStringLiteral("left") : QStringLiteral("right"), applyToAll });
}

void AccountAnalytics::twistGestureChanged(const QString& gesture, bool applyToAll) { send("twistGestureChanged", { gesture, applyToAll }); }
void AccountAnalytics::resendCodeRequested() { send("resendCodeRequested"); }
void AccountAnalytics::emailVerified(VerifyAccountType type) { send("emailVerified", { AnalyticsTexts::text(type) }); }
void AccountAnalytics::createAccountTapped(SignUpLocation location) { send("createAccountTapped", { signUpLocationName(location) }); }
void AccountAnalytics::logInTapped(SignUpLocation location) { send("logInTapped", { signUpLocationName(location) }); }
void AccountAnalytics::skipLogInTapped() { send("skipLogInTapped", { signUpLocationName(SignUpLocation::onboarding) }); }
