/*
 * Drives the email change, the password change and the account deletion through their screens, and
 * checks what the page shows, what the server double received and what stays stored on the device.
 * Each flow starts with a first step on its own page, goes through the shared code page and ends
 * on the shared completion page. The helpers follow that path: open(), codePage(), enter() and
 * completePage(), each relying on the stage before it. A login at the end of a flow shows whether
 * the server really took the change.
 */
#include "AccountSettingsFixture.h"

#include "models/provider/TabBarModel.h"
#include "models/responses/ErrorResponse.h"
#include "screens/account/ChangeEmailScreen.h"
#include "screens/account/ChangePasswordScreen.h"
#include "screens/account/DeleteAccountScreen.h"
#include "screens/account/EditAccountCompleteScreen.h"
#include "screens/account/EditAccountVerifyScreen.h"
#include "screens/account/LoginScreen.h"
#include "screens/account/SettingsHooks.h"
#include "services/api/services/SecurityApiService.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/account/DeletionReasonRow.h"
#include "widgets/account/ValidationWidget.h"
#include "widgets/account/VerifyAccountWidget.h"
#include "widgets/account/VerifyCodeTextField.h"
#include "widgets/account/VerifyCodeWidget.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/elements/TambrixTextField.h"

#include <QLabel>

// The three account changes from their page to the completion page, against the double: the demo teacher is
// signed in, and a plain first page stands for the page the settings were opened from.
class AccountChangesTest : public AccountSettingsFixture
{
protected:
    void SetUp() override
    {
        AccountSettingsFixture::SetUp();
        Providers::shared().provide(std::make_unique<TabBarModel>());
        tabs = &Providers::shared().read<TabBarModel>();
        // Starting on tab 3 makes a later return to tab 0 visible as a change.
        tabs->changeSelectedTabBar(3);
        signInDemo();
        first = new QWidget;
        first->setObjectName("firstPage");
        show(first);
    }
    // Pushes from the first page, so SetUp() must have shown that one already.
    template <class Page>
    Page* open()
    {
        auto* page = new Page;
        TambrixNavigator::push(first, page);
        settle();
        return page;
    }
    // Waits for the code page, then types the code into it.
    EditAccountVerifyScreen* codePage()
    {
        // A timeout gives null instead of failing here, so callers assert the result before they
        // use it.
        if (!waitFor([&] { return top<EditAccountVerifyScreen>() != nullptr; }))
            return nullptr;
        settle();
        return top<EditAccountVerifyScreen>();
    }
    void enter(EditAccountVerifyScreen* page, const QString& code)
    {
        // An accepted code closes the page, which then goes with its form.
        QPointer<VerifyAccountWidget> form = page->form();
        enterCode(form->codeBoxes(), code);
        // Three outcomes end the wait: the form has been deleted, its check is over (as after a
        // wrong code), or the completion page is on top. The null test comes first because
        // isVerifying() must not be called on a deleted form.
        waitFor([&] { return form.isNull() || !form->isVerifying() || top<EditAccountCompleteScreen>() != nullptr; });
    }
    EditAccountCompleteScreen* completePage()
    {
        if (!waitFor([&] { return top<EditAccountCompleteScreen>() != nullptr; }))
            return nullptr;
        settle(1100);
        return top<EditAccountCompleteScreen>();
    }
    // Gives a six-digit code that is sure to differ from the one last issued: 000000, or 111111 in
    // the case that 000000 is the right one.
    QString wrongCodeFor(const std::string& purpose)
    {
        const QString right = lastCodeFor(purpose);
        return right == "000000" ? "111111" : "000000";
    }

    TabBarModel* tabs = nullptr;
    QWidget* first = nullptr;
};

TEST_F(AccountChangesTest, AChangedEmailIsConfirmedByItsCodeAndSignsOut)
{
    auto* page = open<ChangeEmailScreen>();
    EXPECT_EQ(page->currentEmailField()->text(), "demo@tambrix.example");
    EXPECT_FALSE(page->currentEmailField()->lineEdit()->isEnabled());
    screenshot("account-change-email");

    // The server compares the two addresses, and its answer is the banner's text.
    type(page->newEmailField(), "  demo@tambrix.example ");
    click(page->primaryButton());
    ASSERT_TRUE(waitFor([&] { return page->banner()->state().has_value(); }));
    EXPECT_EQ(page->banner()->messageText(), "This email address is the same as your current email address.");
    // The address was typed with blanks around it and arrives without them.
    EXPECT_EQ(bodyOf("/security/change-email-step1")["newEmail"], "demo@tambrix.example");

    type(page->newEmailField(), " dana@tambrix.example ");
    click(page->primaryButton());
    EditAccountVerifyScreen* verify = codePage();
    ASSERT_NE(verify, nullptr);
    // Bodies are counted from 0 per path, so index 1 is the second attempt; the refused one was
    // index 0.
    EXPECT_EQ(bodyOf("/security/change-email-step1", 1)["newEmail"], "dana@tambrix.example");
    EXPECT_FALSE(page->banner()->state().has_value());

    // A wrong code changes nothing here: still signed in, still on the code page.
    enter(verify, wrongCodeFor("changeEmail"));
    EXPECT_EQ(verify->form()->errorBanner()->messageText(), "Wrong verification code.");
    EXPECT_TRUE(userRowExists());
    EXPECT_EQ(top<EditAccountVerifyScreen>(), verify);

    // Backspace empties each box again, so the right code is typed into empty boxes.
    for (int box = VerifyCodeWidget::boxCount; box >= 1; --box)
    {
        // End puts the cursor behind the digit, which is what Backspace then removes. Boxes are
        // numbered from 1, and the loop runs from the last to the first.
        QTest::keyClick(verify->form()->codeBoxes()->box(box), Qt::Key_End);
        QTest::keyClick(verify->form()->codeBoxes()->box(box), Qt::Key_Backspace);
    }
    QApplication::processEvents();
    enter(verify, lastCodeFor("changeEmail"));
    EditAccountCompleteScreen* complete = completePage();
    ASSERT_NE(complete, nullptr);
    // Accepting the code signs the user out on the device: the stored row and the user in the
    // shared model both go.
    EXPECT_FALSE(userRowExists());
    EXPECT_FALSE(userModel->user().has_value());
    // The stack was reset under the completion page.
    EXPECT_EQ(root->depth(), 2);
    EXPECT_NE(complete->logInButton(), nullptr);
    screenshot("account-change-email-complete");

    // The back request does nothing; "Log In" returns to the first page and opens the log-in page.
    root->requestBack();
    settle();
    EXPECT_EQ(topPage(), complete);
    click(complete->logInButton());
    ASSERT_TRUE(waitFor([&] { return top<LoginScreen>() != nullptr; }));
    // run() passes on the ErrorResponse of a refused login, so this line fails the test unless the
    // server knows the account by its new address.
    run(SecurityApiService::loginUser(*appSession, LoginRequest { "dana@tambrix.example", "drumming1", "UTC", "macos" }));
    EXPECT_TRUE(userModel->user().has_value());
}

TEST_F(AccountChangesTest, PasswordsThatDifferAreRefusedBeforeAnyRule)
{
    auto* page = open<ChangePasswordScreen>();
    EXPECT_TRUE(page->oldPasswordField()->lineEdit()->hasFocus());
    type(page->oldPasswordField(), "drumming1");
    // Too short as well, but the mismatch is the one message.
    type(page->newPasswordField(), "abc");
    type(page->repeatPasswordField(), "abd");
    click(page->primaryButton());
    settle();
    EXPECT_EQ(page->banner()->messageText(), "Password does not match.");
    // The new password breaks a rule of its own, yet its field shows no error: the comparison of
    // the two entries comes first and ends the check.
    EXPECT_EQ(page->newPasswordField()->errorText(), std::nullopt);
    // No request means that the page itself found the mismatch.
    EXPECT_EQ(requestsTo("/security/change-password-step1"), 0u);
    screenshot("account-change-password-mismatch");
}

TEST_F(AccountChangesTest, AWrongOldPasswordShowsItsTextAndTheRightOneLeadsToLogIn)
{
    auto* page = open<ChangePasswordScreen>();
    // The demo account's password is drumming1, so the server refuses this one.
    type(page->oldPasswordField(), "drumming2");
    type(page->newPasswordField(), "rimshot77");
    type(page->repeatPasswordField(), "rimshot77");
    click(page->primaryButton());
    ASSERT_TRUE(waitFor([&] { return page->banner()->state().has_value(); }));
    EXPECT_EQ(page->banner()->state(), FormValidationState::wrongPassword);
    EXPECT_TRUE(userRowExists());

    // Blanks around each password are not sent.
    type(page->oldPasswordField(), " drumming1");
    type(page->repeatPasswordField(), "rimshot77 ");
    click(page->primaryButton());
    EditAccountVerifyScreen* verify = codePage();
    ASSERT_NE(verify, nullptr);
    // Index 0 was the attempt with the wrong old password.
    const auto sent = bodyOf("/security/change-password-step1", 1);
    EXPECT_EQ(sent["oldPassword"], "drumming1");
    EXPECT_EQ(sent["newPassword"], "rimshot77");

    enter(verify, lastCodeFor("changePassword"));
    EditAccountCompleteScreen* complete = completePage();
    ASSERT_NE(complete, nullptr);
    EXPECT_FALSE(userRowExists());
    EXPECT_NE(complete->logInButton(), nullptr);
    // Done goes back to the page the settings were opened from and selects the first tab; SetUp()
    // had selected tab 3.
    click(complete->doneButton());
    settle();
    EXPECT_EQ(topPage(), first);
    EXPECT_EQ(tabs->selectedIndex(), 0);
    // The email is unchanged here, so this login succeeds only with the new password in force.
    run(SecurityApiService::loginUser(*appSession, LoginRequest { "demo@tambrix.example", "rimshot77", "UTC", "macos" }));
}

// All the cases run on one page, so a click has to hide what the previous reason showed as well as
// show its own parts. The step from technicalIssues to marketing, for example, must take the help
// away again.
TEST_F(AccountChangesTest, EachReasonShowsItsOwnPartsOfThePage)
{
    auto* page = open<DeleteAccountScreen>();
    // Until a reason is chosen there is no Delete button to press.
    EXPECT_FALSE(page->primaryButton()->isVisibleTo(page));
    struct Case
    {
        DeleteAccountReason reason;
        bool comment;
        bool help;
        // False for the reasons that ask for a comment, since the comment is still empty when they
        // are clicked.
        bool enabledAtOnce;
    };
    const Case cases[] = {
        { DeleteAccountReason::notUsing, false, false, true },
        { DeleteAccountReason::technicalIssues, false, true, true },
        { DeleteAccountReason::marketing, false, false, true },
        { DeleteAccountReason::personal, false, false, true },
        { DeleteAccountReason::customerSupport, true, false, false },
        { DeleteAccountReason::other, true, false, false },
    };
    for (const Case& c : cases)
    {
        // Names the reason in the message of a failed check, as the loop's line number alone would
        // not tell the cases apart.
        SCOPED_TRACE(DeleteAccountReasonContent::memberName(c.reason).toStdString());
        click(page->rowOf(c.reason));
        EXPECT_EQ(page->chosenReason(), c.reason);
        EXPECT_TRUE(page->rowOf(c.reason)->isSelected());
        EXPECT_EQ(page->commentField()->isVisibleTo(page), c.comment);
        EXPECT_EQ(page->technicalHelp()->isVisibleTo(page), c.help);
        EXPECT_TRUE(page->primaryButton()->isVisibleTo(page));
        EXPECT_EQ(page->primaryButton()->isEnabled(), c.enabledAtOnce);
    }
    click(page->rowOf(DeleteAccountReason::technicalIssues));
    settle();
    screenshot("account-delete-technical");

    // Under "Other" only a comment with something but blanks enables Delete.
    click(page->rowOf(DeleteAccountReason::other));
    type(page->commentField(), "   ");
    EXPECT_FALSE(page->primaryButton()->isEnabled());
    type(page->commentField(), "x ");
    EXPECT_TRUE(page->primaryButton()->isEnabled());
    // Blanks count as nothing when the button is enabled, but they are not cut from the value
    // itself.
    EXPECT_EQ(page->commentValue(), "x ");
}

TEST_F(AccountChangesTest, TheHelpButtonsOpenTheSetupPageAndTheSupportMail)
{
    QStringList opened;
    // Both hooks write to the local list by reference and must not outlive this test; the
    // fixture's TearDown() resets them.
    SettingsHooks::shared().openSetupHelp = [&](QWidget*) { opened << "setup"; };
    SettingsHooks::shared().sendSupportEmail = [&](QWidget*) { opened << "support"; };
    auto* page = open<DeleteAccountScreen>();
    click(page->rowOf(DeleteAccountReason::technicalIssues));
    settle();
    click(page->setupPageButton());
    click(page->supportButton());
    // The order counts too: the setup button was clicked first.
    EXPECT_EQ(opened, QStringList({ "setup", "support" }));
}

TEST_F(AccountChangesTest, ADeletionSendsTheReasonAndTheCommentAndEndsWithDoneOnly)
{
    auto* page = open<DeleteAccountScreen>();
    click(page->rowOf(DeleteAccountReason::other));
    type(page->commentField(), "Too loud");
    // The comment stays with the page when a reason without the field is picked.
    click(page->rowOf(DeleteAccountReason::personal));
    click(page->primaryButton());
    EditAccountVerifyScreen* verify = codePage();
    ASSERT_NE(verify, nullptr);
    // Nothing is cleared before the code is accepted.
    EXPECT_TRUE(userRowExists());
    EXPECT_TRUE(storedTokenText().has_value());

    enter(verify, lastCodeFor("deleteAccount"));
    EditAccountCompleteScreen* complete = completePage();
    ASSERT_NE(complete, nullptr);
    // The second step, sent once the code is entered, carries the reason and the comment. The
    // reason is the one picked last, while the explanation comes from a field that this reason
    // does not show.
    const auto sent = bodyOf("/security/delete-account-step2");
    EXPECT_EQ(sent["reason"], "personal");
    EXPECT_EQ(sent["explanation"], "Too loud");
    EXPECT_FALSE(userRowExists());
    // After a deletion there is no account left to log in to, so this button is absent, unlike
    // after the other two changes.
    EXPECT_EQ(complete->logInButton(), nullptr);
    ASSERT_NE(complete->doneButton(), nullptr);
    screenshot("account-deleted");
    // The old credentials must now be refused; a login that still worked would mean that only the
    // device had forgotten the user.
    EXPECT_THROW(run(SecurityApiService::loginUser(*appSession, LoginRequest { "demo@tambrix.example", "drumming1", "UTC", "macos" })),
                 ErrorResponse);
}

TEST_F(AccountChangesTest, AFailedFirstStepKeepsThePageAndItsInput)
{
    // Armed before the page opens, so that the very first request of the deletion goes unanswered.
    server->armFault({ { "path", "/security/delete-account-step1" }, { "kind", "drop" }, { "times", -1 } });
    auto* page = open<DeleteAccountScreen>();
    click(page->rowOf(DeleteAccountReason::subscription));
    click(page->primaryButton());
    // Both conditions are needed: the checks below describe the page after the request has ended
    // and its error is shown.
    ASSERT_TRUE(waitFor([&] { return !page->isBusy() && page->banner()->state().has_value(); }));
    EXPECT_EQ(page->banner()->messageText(), "Can't reach the server, please try again later.");
    EXPECT_EQ(topPage(), page);
    EXPECT_EQ(page->chosenReason(), DeleteAccountReason::subscription);
    EXPECT_TRUE(userRowExists());
}

TEST_F(AccountChangesTest, TheAccountRowsOfTheSettingsOpenTheChangePages)
{
    const std::pair<SettingsRowKind, const char*> rows[] = { { SettingsRowKind::email, "changeEmailScreen" },
        { SettingsRowKind::password, "changePasswordScreen" }, { SettingsRowKind::deleteAccount, "deleteAccountScreen" } };
    for (const auto& [kind, name] : rows)
    {
        // Asks for the builder the settings page would use for this row. SetUp() has reset the
        // hooks, so these are the application's own builders.
        const SettingsHooks::PageBuilder build = SettingsHooks::shared().pageFor(kind);
        ASSERT_TRUE(build) << name;
        // The page is built without a parent and never pushed, so the test has to delete it.
        std::unique_ptr<QWidget> page(build());
        EXPECT_EQ(page->objectName(), name);
    }
}
