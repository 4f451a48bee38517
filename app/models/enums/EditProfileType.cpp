/*
 * Maps an account change to the code purpose that verifies it and to the texts of its completion
 * page. The same `EditProfileType` value is the key for all of them, so the purpose and the page
 * shown afterwards belong to the same change.
 */
#include "EditProfileType.h"

#include "AppLocalizations.h"

namespace EditProfileTypeExtension {

VerifyAccountType verifyType(EditProfileType type)
{
    switch (type)
    {
    case EditProfileType::changePassword: return VerifyAccountType::changePassword;
    case EditProfileType::changeEmail: return VerifyAccountType::changeEmail;
    case EditProfileType::deleteAccount: return VerifyAccountType::deleteAccount;
    }
    // Satisfies the return type for a value outside the enum; the three members return above.
    return VerifyAccountType::changePassword;
}

QString completeTitle(EditProfileType type, const AppLocalizations& texts)
{
    switch (type)
    {
    case EditProfileType::changePassword: return texts.passwordChangedTitle();
    case EditProfileType::changeEmail: return texts.emailAddressChangedTitle();
    case EditProfileType::deleteAccount: return texts.accountDeletedTitle();
    }
    return {};
}

QString completeText(EditProfileType type, const AppLocalizations& texts)
{
    switch (type)
    {
    case EditProfileType::changePassword: return texts.passwordChangedDescription();
    case EditProfileType::changeEmail: return texts.emailAddressChangedDescription();
    case EditProfileType::deleteAccount: return texts.accountDeletedDescription();
    }
    return {};
}

// An empty optional means there is no button at all, which differs from a button with an empty
// title, so callers have to test it before use. Both other changes share one title.
std::optional<QString> completeButtonTitle(EditProfileType type, const AppLocalizations& texts)
{
    if (type == EditProfileType::deleteAccount)
        return std::nullopt;
    return texts.logInButtonTitle();
}

} // namespace EditProfileTypeExtension
