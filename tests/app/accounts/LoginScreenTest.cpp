/*
 * Drives a LoginScreen through its own fields and buttons against the fixture's server double,
 * then checks what the page shows, which requests arrived and whether a user ended up signed in.
 * Faults armed on the double before a press decide how the sign-in request fails or hangs. A
 * typical test types and clicks, waits for a condition such as the end of the busy state, lets the
 * page settle and only then reads the banner, the user model or the page on top. Where a test has
 * to see the page close by itself, it pushes the page over a plain label and waits for that label
 * to be on top.
 */
#include "AccountScreensFixture.h"

#include "screens/account/ForgotPasswordScreen.h"
#include "screens/account/LoginScreen.h"
#include "screens/account/VerifyAccountScreen.h"
#include "services/api/ApiClient.h"
#include "services/api/services/SecurityApiService.h"
#include "widgets/PageScaffold.h"
#include "widgets/account/ValidationWidget.h"
#include "widgets/account/VerifyAccountWidget.h"
#include "widgets/account/VerifyCodeWidget.h"
#include "widgets/account/VerifyCodeTextField.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/elements/StyledText.h"
#include "widgets/elements/TambrixTextField.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class LoginScreenTest : public AccountScreensFixture
{
protected:
    LoginScreen* openLogin()
    {
        auto* page = new LoginScreen;
        show(page);
        return page;
    }

    // Returns right after the click, when the request may still be running. Callers have to wait
    // on the busy state, the banner or the top page before they check a result.
    void logIn(LoginScreen* page, const QString& email, const QString& password)
    {
        type(page->emailField(), email);
        type(page->passwordField(), password);
        click(page->logInButton());
    }
};

TEST_F(LoginScreenTest, AnEmptyPressShowsBothFieldMessagesAndSendsNothing)
{
    LoginScreen* page = openLogin();
    click(page->logInButton());
    settle();
    EXPECT_EQ(page->emailField()->errorText(), "Email can't be empty.");
    EXPECT_EQ(page->passwordField()->errorText(), "Password needs to be 8 characters or more.");
    EXPECT_EQ(requestsTo("/security/signin"), 0u);
    // From now on the fields follow what is typed.
    type(page->emailField(), "dana@tambrix.example");
    // An absent message is nullopt, which is not the same as an empty string. No second press is
    // needed for the message to go.
    EXPECT_EQ(page->emailField()->errorText(), std::nullopt);
    screenshot("accounts-login-empty-press");
}

TEST_F(LoginScreenTest, EachFailureShowsItsOwnTextAndLeavesTheSignedOutStateAlone)
{
    // A marker that has to outlive all four failures. The last check reads it with
    // value_or(false), so a removed value fails the test just as a false one would.
    settings->setBool("appearance-dark-mode", true);
    struct Case
    {
        const char* email;
        const char* password;
        const char* fault; // a kind of the double's faults, or none
        const char* message;
    };
    for (const Case& c : { Case { "demo@tambrix.example", "wrongpass1", nullptr, "Incorrect password. Please try again." },
             Case { "nobody@tambrix.example", "drumming1", nullptr, "Can't find an account with this email address." },
             Case { "demo@tambrix.example", "drumming1", "drop", "Can't reach the server, please try again later." },
             // A failing server's own code is one no page knows.
             Case { "demo@tambrix.example", "drumming1", "status", "Something went wrong, please try again later" } })
    {
        SCOPED_TRACE(c.message);
        // The "drop" round is followed by the "status" round on the same path, so a fault left
        // from the round before must not answer this one.
        server->clearFaults();
        if (c.fault != nullptr)
            server->armFault({ { "path", "/security/signin" }, { "kind", c.fault }, { "status", 500 }, { "times", -1 } });
        LoginScreen* page = openLogin();
        logIn(page, c.email, c.password);
        // The page is also not busy before a log-in starts, so the end of the busy state alone
        // would prove little. The page is new in each round, so a banner state can only come from
        // this log-in.
        ASSERT_TRUE(waitFor([&] { return !page->isBusy() && page->banner()->state().has_value(); }));
        settle();
        EXPECT_EQ(page->banner()->messageText(), QString::fromUtf8(c.message));
        // The banner has to be fully open before the geometry check below means anything, as a
        // half-open one could cut the text off for a moment.
        EXPECT_EQ(page->banner()->shownFraction(), 1.0);
        // A message that wraps onto a second line lies whole inside the banner.
        const auto* message = page->banner()->findChild<StyledText*>();
        ASSERT_NE(message, nullptr);
        EXPECT_TRUE(page->banner()->rect().contains(message->geometry())) << message->geometry().bottom();
        // The first two cases arm no fault, so their pictures are named by the address instead;
        // the other two end in "drop" and "status".
        screenshot(QString("accounts-login-failure-%1").arg(c.fault != nullptr ? c.fault : c.email));
        // Takes the page away so that the next case starts with empty fields and no banner.
        root->pop();
        settle();
    }
    // Nobody was signed in: the typos cleared no preference.
    EXPECT_TRUE(settings->getBool("appearance-dark-mode").value_or(false));
}

TEST_F(LoginScreenTest, TwoPressesSendOneRequestAndASuccessClosesThePage)
{
    auto* below = new QLabel("below");
    show(below);
    auto* page = new LoginScreen;
    pushModal(page);
    type(page->emailField(), "demo@tambrix.example");
    type(page->passwordField(), "drumming1");
    click(page->logInButton());
    // No wait stands between the two clicks, so the second one comes before the test has seen any
    // result of the first. The count is read only after the page has closed, when a second request
    // would have been recorded too.
    click(page->logInButton());
    ASSERT_TRUE(waitFor([&] { return topPage() == below; }));
    EXPECT_EQ(requestsTo("/security/signin"), 1u);
    ASSERT_TRUE(userModel->user().has_value());
    EXPECT_EQ(userModel->user()->email, "demo@tambrix.example");
}

TEST_F(LoginScreenTest, WhileBusyThePageOffersNoCancel)
{
    // Holding the request keeps the page busy for as long as the test looks at it; with a quick
    // answer the busy state could pass unseen.
    server->armFault({ { "path", "/security/signin" }, { "kind", "hang" }, { "times", 1 } });
    LoginScreen* page = openLogin();
    ASSERT_NE(page->scaffold()->leadingItem(), nullptr);
    EXPECT_TRUE(page->scaffold()->leadingItem()->isVisible());
    logIn(page, "demo@tambrix.example", "drumming1");
    ASSERT_TRUE(waitFor([&] { return page->isBusy(); }));
    EXPECT_FALSE(page->scaffold()->leadingItem()->isVisible());
    EXPECT_TRUE(page->logInButton()->isLoading());
    // The held log-in is let go, so that it ends within the test.
    server->clearFaults();
    EXPECT_TRUE(waitFor([&] { return !page->isBusy(); }));
}

// The server takes the log-in and says nothing. The page offers no way out meanwhile, Escape included, gives
// up after the silence limit with the network text, and the answer the server sends after that signs nobody
// in; the next try does.
TEST_F(LoginScreenTest, ASilentServerIsGivenUpAndItsLateAnswerSignsNobodyIn)
{
    HttpClient& client = ApiClient::instance().publicClient();
    // The limit belongs to a client shared through ApiClient::instance(), so a changed value would
    // reach later tests. The initializer of limit reads the old value while restored is built,
    // before the new one is set, and the destructor puts it back even when an ASSERT leaves the
    // test early. The client member has to stay declared before limit, whose initializer uses it.
    struct RestoredLimit
    {
        HttpClient& client;
        std::chrono::milliseconds limit = client.silenceLimit();
        ~RestoredLimit() { client.setSilenceLimit(limit); }
    } restored { client };
    client.setSilenceLimit(std::chrono::milliseconds(1500));
    server->armFault({ { "path", "/security/signin" }, { "kind", "hang" }, { "release", "answer" } });

    auto* below = new QLabel("below");
    show(below);
    auto* page = new LoginScreen;
    pushModal(page);
    logIn(page, "demo@tambrix.example", "drumming1");
    ASSERT_TRUE(waitFor([&] { return page->isBusy(); }));
    // The key goes to the focused widget, as a real key press would. focusWidget() can be null,
    // for instance when no window is active, and then the page itself gets the key.
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr ? focused : page, Qt::Key_Escape);
    settle();
    EXPECT_EQ(topPage(), page) << "Escape left a running log-in";

    ASSERT_TRUE(waitFor([&] { return !page->isBusy(); }));
    settle();
    EXPECT_EQ(page->banner()->messageText(), "Can't reach the server, please try again later.");
    server->clearFaults();
    ASSERT_TRUE(waitFor([&] { return server->hungRequests() == 0; }));
    // That something does not happen can't be waited for with a condition, so the late answer gets
    // a fixed time to take effect. The stored row and the model are then checked separately, since
    // either could change without the other.
    settle(1500);
    EXPECT_FALSE(userRowExists()) << "the late answer signed the user in";
    EXPECT_FALSE(userModel->user().has_value());
    EXPECT_EQ(topPage(), page);

    // The fields still hold the address and the password, so a press alone is a full second try.
    click(page->logInButton());
    ASSERT_TRUE(waitFor([&] { return topPage() == below; }));
    ASSERT_TRUE(userModel->user().has_value());
    EXPECT_EQ(userModel->user()->email, "demo@tambrix.example");
}

TEST_F(LoginScreenTest, AnUnverifiedAccountGoesThroughHereAndTheCodeToASignedInUser)
{
    run(SecurityApiService::registerUser(*appSession, RegisterRequest { "new@tambrix.example", "rimshot77", "Nia New" }));
    // Registering also touches the local session, so that state is cleared: the account is then
    // known to the server, still unverified, while nobody is signed in here. The assertion after
    // it keeps a leftover row from passing for the later sign-in.
    run(appSession->clearUserState());
    ASSERT_FALSE(userRowExists());

    LoginScreen* page = openLogin();
    // Before any submission the link leads nowhere.
    page->verifyAccount();
    settle();
    EXPECT_EQ(topPage(), page);

    logIn(page, "new@tambrix.example", "rimshot77");
    ASSERT_TRUE(waitFor([&] { return page->banner()->state() == FormValidationState::emailNotVerified; }));
    settle();
    EXPECT_EQ(page->banner()->messageText(), "Email address has not been verified. Please click here to continue");
    ASSERT_TRUE(page->banner()->hereLink()->isVisible());
    screenshot("accounts-login-not-verified");

    // Emits the label's signal directly, which saves finding the pixel where the word "here" is
    // drawn.
    emit page->banner()->hereLink()->linkActivated("here");
    // The screen can be on top before its form exists, so both are awaited; the form is
    // dereferenced below.
    ASSERT_TRUE(waitFor([&] { return top<VerifyAccountScreen>() != nullptr && top<VerifyAccountScreen>()->form() != nullptr; }));
    auto* verify = top<VerifyAccountScreen>();
    const QString code = lastCodeFor("verifyEmail");
    ASSERT_EQ(code.size(), 6);
    // No press on a verify button follows: entering the last digit is enough to send the code, and
    // the screen then closes onto the log-in page.
    enterCode(verify->form()->codeBoxes(), code);
    ASSERT_TRUE(waitFor([&] { return topPage() == page; }));
    ASSERT_TRUE(userModel->user().has_value());
    EXPECT_EQ(userModel->user()->verified, 1);
}

TEST_F(LoginScreenTest, ForgotPasswordOpensTheFlowWithTheTrimmedAddress)
{
    LoginScreen* page = openLogin();
    type(page->emailField(), "  demo@tambrix.example ");
    click(page->forgotPasswordButton());
    ASSERT_TRUE(waitFor([&] { return top<ForgotPasswordScreen>() != nullptr; }));
    auto* field = top<ForgotPasswordScreen>()->findChild<TambrixTextField*>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "demo@tambrix.example");
}
