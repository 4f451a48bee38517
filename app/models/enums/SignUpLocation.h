#pragma once

#include <QString>

// Where a sign-up or log-in was started, sent with the account events.
enum class SignUpLocation
{
    account,
    onboarding,
};

inline QString signUpLocationName(SignUpLocation location)
{
    return location == SignUpLocation::account ? QStringLiteral("SignUpLocation.account")
                                               : QStringLiteral("SignUpLocation.onboarding");
}
