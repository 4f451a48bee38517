/*
 * Gives callers one static method per account or settings event, so that event names and keys stay
 * out of the calling code. The class holds no state: names and keys come from the catalogue, and
 * sending goes through the controller. The methods return nothing, so a caller does not learn
 * whether the controller held the event back.
 */
#pragma once

#include "models/enums/AnalyticsLocations.h"
#include "models/enums/PolicyLocation.h"
#include "models/enums/SignUpLocation.h"
#include "services/api/services/VerifyAccountType.h"

#include <QString>

#include <optional>

// The account, device-settings and kit-settings events.
class AccountAnalytics
{
public:
    static void sendUpdateFinished();
    // Each part only when it is given.
    static void sendUpdateErrors(std::optional<UpdateErrorType> type, std::optional<int> code);
    // The caller puts "Standard" for a kit without a name.
    static void drumPresetChanged(const QString& to, const QString& from);
    static void accountCreated();
    static void logOutTapped();
    static void loggedIn();
    static void forgotPasswordTapped();
    static void privacyPolicyTapped(PolicyLocation location);
    static void termsOfUseTapped(PolicyLocation location);
    static void deleteAccountTapped();
    static void changePasswordTapped();
    static void changeEmailTapped();
    static void usernameChanged();
    static void nameChanged();
    static void profilePictureChanged();
    static void deletedProfilePicture();
    // "from" is "en" when no language was chosen before.
    static void updateLanguageTapped(const std::optional<QString>& from, const QString& to);
    static void sendGestureControlsTapped();
    static void sendKneeSensorSetupTapped();
    static void sendStickSensorSetupTapped();
    static void sendBatteryLevelTapped();
    // Both arguments are bool, so swapping them compiles and reports wrong data: the first is the
    // scope, the second the hand, with true meaning left.
    static void handednessChanged(bool applyToAll, bool leftHanded);
    static void twistGestureChanged(const QString& gesture, bool applyToAll);
    static void resendCodeRequested();
    static void emailVerified(VerifyAccountType type);
    static void createAccountTapped(SignUpLocation location);
    static void logInTapped(SignUpLocation location);
    static void skipLogInTapped();
};
