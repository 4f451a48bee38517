#pragma once

#include "services/api/services/VerifyAccountType.h"

#include <QString>

#include <optional>

class AppLocalizations;

// The account change a code confirms: it travels from the change page through the code page to the
// completion page.
enum class EditProfileType
{
    changePassword,
    changeEmail,
    deleteAccount,
};

// What each change shows once it is done, and the code purpose it confirms.
namespace EditProfileTypeExtension {

VerifyAccountType verifyType(EditProfileType type);
QString completeTitle(EditProfileType type, const AppLocalizations& texts);
QString completeText(EditProfileType type, const AppLocalizations& texts);
// The log-in button's title; none after a deletion, which has nothing to log in to.
std::optional<QString> completeButtonTitle(EditProfileType type, const AppLocalizations& texts);

} // namespace EditProfileTypeExtension
