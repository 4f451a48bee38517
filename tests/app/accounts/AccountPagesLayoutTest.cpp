// The sign-in road's pages in the tab column, where the profile tab opens them, at both window sizes and in
// three languages.
#include "AccountScreensFixture.h"
#include "LayoutCheck.h"

#include "models/enums/EditProfileType.h"
#include "screens/account/CreateAccountVerifyScreen.h"
#include "screens/account/EditAccountCompleteScreen.h"
#include "screens/account/EditAccountVerifyScreen.h"
#include "screens/account/ForgotPasswordCompleteScreen.h"
#include "screens/account/ForgotPasswordResetScreen.h"
#include "screens/account/ForgotPasswordScreen.h"
#include "screens/account/LoginScreen.h"
#include "screens/account/SignUpModalScreen.h"
#include "screens/account/VerifyAccountScreen.h"

using AccountPagesLayoutTest = AccountScreensFixture;

// The pages are handed over as build functions instead of finished widgets, so checkLayouts
// creates each one itself under the host it passes in.
TEST_F(AccountPagesLayoutTest, EverySignInPageFitsTheColumn)
{
    // The builders that need the address capture it by value and so carry their own copy.
    const QString address = QStringLiteral("ada.lovelace.example@example.com");

    // Calling this gives a page settle's default of 400 ms of scheduler time to come to rest.
    const auto rest = [this] { settle(); };
    // Fills in what the entries have in common, so the list below states just a name and a
    // builder.
    const auto page = [&](const QString& name, std::function<QWidget*(QWidget*)> build) {
        return tambrix::test::LayoutPage { name, std::move(build), rest, true };
    };
    // The builder copies type, because the parameter no longer exists when checkLayouts runs the
    // builder; a reference would dangle.
    const auto changeDone = [&](const QString& name, EditProfileType type) {
        return page(name, [type](QWidget* host) { return new EditAccountCompleteScreen(type, host); });
    };
    // Building this list creates no page yet, it only collects the functions.
    tambrix::test::checkLayouts({
        page("login", [](QWidget* host) { return new LoginScreen(host); }),
        page("sign-up-modal", [](QWidget* host) { return new SignUpModalScreen(host); }),
        page("forgot-password", [address](QWidget* host) { return new ForgotPasswordScreen(address, host); }),
        page("forgot-password-reset",
             [](QWidget* host) { return new ForgotPasswordResetScreen(QStringLiteral("v1"), [] {}, host); }),
        page("forgot-password-complete", [](QWidget* host) { return new ForgotPasswordCompleteScreen(host); }),
        page("create-account-verify",
             [](QWidget* host) { return new CreateAccountVerifyScreen(QStringLiteral("v1"), host); }),
        // While the code is on its way (its boxes are the create-account page's form).
        page("verify-account", [address](QWidget* host) { return new VerifyAccountScreen(address, host); }),
        page("edit-account-verify",
             [](QWidget* host) {
                 // Just the verification id is given; any other member of the argument keeps its
                 // default.
                 return new EditAccountVerifyScreen({ .verificationId = QStringLiteral("v1") }, host);
             }),
        changeDone("edit-account-complete-email", EditProfileType::changeEmail),
        changeDone("edit-account-complete-password", EditProfileType::changePassword),
        changeDone("edit-account-complete-deleted", EditProfileType::deleteAccount),
    });
}
