/*
 * Walks through the password reset, from the address over the new password and the code to the way
 * back to the log-in. Most tests open the flow as a modal page above a log-in page, click forward,
 * and fetch the widget of the current step again after each change. The double's answers arrive
 * through the event loop, so the tests wait for a new step, a banner or a new top page before they
 * go on. The double's journal then tells input refused on the page from input that was sent.
 */
#include "AccountScreensFixture.h"

#include "screens/account/ForgotPasswordCompleteScreen.h"
#include "screens/account/ForgotPasswordEmailScreen.h"
#include "screens/account/ForgotPasswordResetScreen.h"
#include "screens/account/ForgotPasswordScreen.h"
#include "screens/account/LoginScreen.h"
#include "services/api/services/SecurityApiService.h"
#include "widgets/account/ForgotPasswordStepWidget.h"
#include "widgets/account/ValidationWidget.h"
#include "widgets/account/VerifyAccountWidget.h"
#include "widgets/account/VerifyCodeWidget.h"
#include "widgets/account/VerifyCodeTextField.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/elements/TambrixTextField.h"

#include <QLabel>
#include <QPushButton>

#include <functional>

class ForgotPasswordTest : public AccountScreensFixture
{
protected:
    // Both show and pushModal settle, so the first step is at rest when the caller gets the page.
    ForgotPasswordScreen* openFlow(const QString& email)
    {
        login = new LoginScreen;
        show(login);
        auto* page = new ForgotPasswordScreen(email);
        pushModal(page);
        return page;
    }

    // Gives null when the flow is showing another step, so fetch the widget only after waiting for
    // its step.
    template <class Step>
    Step* step(ForgotPasswordScreen* page) { return qobject_cast<Step*>(page->stepContent()); }

    // Kept so that a test can check that the flow's end returns to this very page and not to a new
    // one.
    LoginScreen* login = nullptr;
};

TEST_F(ForgotPasswordTest, AnEmptyAddressIsRefusedBeforeAnyRequest)
{
    ForgotPasswordScreen* page = openFlow(QString());
    auto* email = step<ForgotPasswordEmailScreen>(page);
    ASSERT_NE(email, nullptr);
    EXPECT_EQ(email->emailField()->text(), "");
    click(email->sendButton());
    // Also gives a request time to show up in the journal, which must still count none below.
    settle();
    EXPECT_EQ(email->emailField()->errorText(), "Email can't be empty.");
    EXPECT_EQ(requestsTo("/security/reset-password-step1"), 0u);
}

TEST_F(ForgotPasswordTest, TheWholeFlowSetsAPasswordThatThenSignsIn)
{
    ForgotPasswordScreen* page = openFlow("demo@tambrix.example");
    // The dot's three places are worked out from this width: 0, then half of it less 20, then all
    // of it less 40. A width of 300 would give 0, 130 and 260, which are equal steps.
    const qreal width = page->stepMarker()->width();
    EXPECT_EQ(page->stepMarker()->currentDotLeft(), 0);
    screenshot("accounts-forgot-step1");
    click(step<ForgotPasswordEmailScreen>(page)->sendButton());
    ASSERT_TRUE(waitFor([&] { return page->step() == ForgotPasswordStep::resetPassword; }));
    // The step changes first; the dot's position is read only after it has had time to move.
    settle();
    EXPECT_EQ(page->stepMarker()->currentDotLeft(), width / 2 - 20);

    auto* reset = step<ForgotPasswordResetScreen>(page);
    ASSERT_NE(reset, nullptr);
    // Two different short texts: the mismatch is the message, not the length rule.
    type(reset->passwordField(), "abc");
    type(reset->repetitionField(), "abd");
    click(reset->saveButton());
    settle();
    EXPECT_EQ(reset->banner()->messageText(), "Password does not match.");
    EXPECT_EQ(reset->passwordField()->errorText(), std::nullopt);
    EXPECT_EQ(requestsTo("/security/reset-password-step2"), 0u);
    screenshot("accounts-forgot-mismatch");

    // A trailing blank on one of them still matches, and is not sent.
    type(reset->passwordField(), "paradiddle9");
    type(reset->repetitionField(), "paradiddle9 ");
    click(reset->saveButton());
    ASSERT_TRUE(waitFor([&] { return page->step() == ForgotPasswordStep::verifyEmail; }));
    settle();
    EXPECT_EQ(page->stepMarker()->currentDotLeft(), width - 40);
    const auto sent = server->requestsTo("POST", "/security/reset-password-step2");
    // Exactly one entry also shows that the mismatched attempt before was not sent after all.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(bodyOf("/security/reset-password-step2")["password"], "paradiddle9");

    auto* code = step<VerifyAccountWidget>(page);
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->instruction()->text().contains("sent to: "), true);
    // The address stands on a line of its own, whatever the sentence ends in (in four languages nothing).
    EXPECT_TRUE(code->instruction()->text().contains("sent to: <br>")) << code->instruction()->text().toStdString();
    // The code is read from the double in place of a mailbox. If its last code had another
    // purpose, the text would be empty, nothing would be typed and the next wait would time out.
    enterCode(code->codeBoxes(), lastCodeFor("forgotPassword"));
    ASSERT_TRUE(waitFor([&] { return top<ForgotPasswordCompleteScreen>() != nullptr; }));
    auto* complete = top<ForgotPasswordCompleteScreen>();
    settle(1100);
    screenshot("accounts-forgot-complete");

    // The back request does nothing here; the button returns to the log-in in one press.
    root->requestBack();
    settle();
    EXPECT_EQ(topPage(), complete);
    click(complete->backToLogInButton());
    // Compares pointers: the page on top must be the one openFlow created.
    ASSERT_TRUE(waitFor([&] { return topPage() == login; }));

    // Signs in through the service and not the page, so it is the server that has to accept the
    // new password.
    run(SecurityApiService::loginUser(*appSession, LoginRequest { "demo@tambrix.example", "paradiddle9", "UTC", "macos" }));
    EXPECT_TRUE(userModel->user().has_value());
}

TEST_F(ForgotPasswordTest, AWrongCodeKeepsTheSignedInUsersState)
{
    // The student is signed in while the code below belongs to the demo address, so there is a
    // session and a stored user that a failed check could wrongly clear.
    run(SecurityApiService::loginUser(*appSession, LoginRequest { "student@tambrix.example", "drumming1", "UTC", "macos" }));
    ASSERT_TRUE(userRowExists());
    // The form is shown alone, without the flow's earlier steps, so the test has to request the
    // verification id itself.
    const QString vid = run(SecurityApiService::verifyEmailAccount(VerifyAccountRequest { "demo@tambrix.example" },
                                                                   VerifyAccountType::forgotPassword));
    auto* form = new VerifyAccountWidget({ .verificationId = vid, .purpose = VerifyAccountType::forgotPassword });
    show(form);
    enterCode(form->codeBoxes(), "000000");
    // Both parts matter: not verifying may also be true before the check has begun, and the banner
    // shows that it ended with an error.
    ASSERT_TRUE(waitFor([&] { return !form->isVerifying() && form->errorBanner()->state().has_value(); }));
    EXPECT_TRUE(userRowExists());
    EXPECT_TRUE(storedTokenText().has_value());
}

TEST_F(ForgotPasswordTest, AnUnknownAddressShowsItsMessageInStepOne)
{
    ForgotPasswordScreen* page = openFlow("nobody@tambrix.example");
    auto* email = step<ForgotPasswordEmailScreen>(page);
    click(email->sendButton());
    // This refusal comes from the server, unlike that of an empty address, so the test has to wait
    // for it.
    ASSERT_TRUE(waitFor([&] { return email->banner()->state().has_value(); }));
    settle();
    EXPECT_EQ(email->banner()->messageText(), "Can't find an account with this email address.");
    EXPECT_EQ(page->step(), ForgotPasswordStep::enterEmail);
}

TEST_F(ForgotPasswordTest, TheMismatchMessageGoesOnceTheTwoPasswordsAgree)
{
    struct Case
    {
        const char* what;
        // Runs once the mismatch is on show and changes one of the two fields.
        std::function<void(ForgotPasswordResetScreen*)> edit;
        bool stillShown;
    };
    // Every case starts from "paradiddle9" and "paradiddle8". Shortening the repetition to
    // "paradiddle" leaves them different, so the message stays. Making either field equal to the
    // other removes it, and so does "paradiddle9 ", because the trailing blank doesn't count in
    // the comparison.
    const Case cases[] = {
        { "the repetition still differs", [this](auto* reset) { type(reset->repetitionField(), "paradiddle"); }, true },
        { "the repetition made equal", [this](auto* reset) { type(reset->repetitionField(), "paradiddle9"); }, false },
        { "the first one made equal", [this](auto* reset) { type(reset->passwordField(), "paradiddle8"); }, false },
        { "equal but for a trailing blank", [this](auto* reset) { type(reset->repetitionField(), "paradiddle9 "); }, false },
    };
    ForgotPasswordScreen* page = openFlow("demo@tambrix.example");
    click(step<ForgotPasswordEmailScreen>(page)->sendButton());
    ASSERT_TRUE(waitFor([&] { return page->step() == ForgotPasswordStep::resetPassword; }));
    auto* reset = step<ForgotPasswordResetScreen>(page);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Both fields are typed anew, because the previous case changed one of them; the flow
        // itself stays on this step throughout.
        type(reset->passwordField(), "paradiddle9");
        type(reset->repetitionField(), "paradiddle8");
        click(reset->saveButton());
        settle();
        // Without this, the cases that expect no message would pass even if it had never appeared.
        ASSERT_EQ(reset->banner()->state(), FormValidationState::wrongPassword);
        c.edit(reset);
        settle();
        EXPECT_EQ(reset->banner()->state().has_value(), c.stillShown);
    }
    EXPECT_EQ(requestsTo("/security/reset-password-step2"), 0u) << "an edit sends nothing";
}

TEST_F(ForgotPasswordTest, BackToLogInShowsAFreshLogInPage)
{
    // Begins with a failed log-in, so that the page has a banner and a rejected password to lose
    // by the time the flow returns to it.
    login = new LoginScreen;
    show(login);
    type(login->emailField(), "demo@tambrix.example");
    type(login->passwordField(), "wrongpass1");
    click(login->logInButton());
    // Waits for the busy state to end as well, so the next click doesn't land on a page that is
    // still working.
    ASSERT_TRUE(waitFor([&] { return login->banner()->state().has_value() && !login->isBusy(); }));
    ASSERT_EQ(login->banner()->state(), FormValidationState::passwordInvalid);

    click(login->forgotPasswordButton());
    ASSERT_TRUE(waitFor([&] { return top<ForgotPasswordScreen>() != nullptr; }));
    auto* page = top<ForgotPasswordScreen>();
    settle();
    auto* email = step<ForgotPasswordEmailScreen>(page);
    // The flow was opened by the page's own button here, so the address must have been carried
    // over from the log-in field.
    EXPECT_EQ(email->emailField()->text(), "demo@tambrix.example");
    click(email->sendButton());
    ASSERT_TRUE(waitFor([&] { return page->step() == ForgotPasswordStep::resetPassword; }));
    auto* reset = step<ForgotPasswordResetScreen>(page);
    type(reset->passwordField(), "paradiddle9");
    type(reset->repetitionField(), "paradiddle9");
    click(reset->saveButton());
    ASSERT_TRUE(waitFor([&] { return page->step() == ForgotPasswordStep::verifyEmail; }));
    enterCode(step<VerifyAccountWidget>(page)->codeBoxes(), lastCodeFor("forgotPassword"));
    ASSERT_TRUE(waitFor([&] { return top<ForgotPasswordCompleteScreen>() != nullptr; }));
    settle(1100);
    click(top<ForgotPasswordCompleteScreen>()->backToLogInButton());
    ASSERT_TRUE(waitFor([&] { return topPage() == login; }));
    settle();

    // No banner of the attempt before, no old password, no field message; the address stays.
    EXPECT_FALSE(login->banner()->state().has_value());
    EXPECT_EQ(login->passwordField()->text(), "");
    // Emptying the field must not count as an input error.
    EXPECT_EQ(login->passwordField()->errorText(), std::nullopt);
    EXPECT_EQ(login->emailField()->text(), "demo@tambrix.example");
    screenshot("accounts-login-after-reset");
    // The fields validate themselves again only after the next press.
    type(login->passwordField(), "short");
    settle();
    EXPECT_EQ(login->passwordField()->errorText(), std::nullopt);
}
