// The account flows of the security service end to end against the double.
#include "ApiTestFixture.h"

#include "models/responses/ErrorResponse.h"
#include "services/api/services/SecurityApiService.h"
#include "services/api/services/UserApiService.h"

using Json = nlohmann::ordered_json;

namespace {

// Pairs the vid of the double's last code with that code, or with another one when the caller
// passes it. An empty string means the real code; a non-empty one lets a test send a wrong code
// for a valid vid.
VerifyCodeRequest codeRequest(const Json& lastCode, const std::string& code = {})
{
    return { QString::fromStdString(lastCode["vid"]), QString::fromStdString(code.empty() ? lastCode["code"].get<std::string>() : code),
        "Europe/Berlin", ApiClient::platform };
}

} // namespace

class AccountFlowsTest : public ApiTestFixture
{
protected:
    // A journal entry holds the request body as text inside the JSON, so it takes a second parse
    // to reach its fields.
    Json bodyOf(const Json& entry) { return Json::parse(entry["body"].get<std::string>()); }
};

TEST_F(AccountFlowsTest, SignUpThenVerifyByCodeSignsInWithoutTheSignInEvent)
{
    // The returned vid identifies the pending verification. Registering alone must not store a
    // token; that happens only once the code is verified.
    const std::optional<QString> vid = run(SecurityApiService::registerUser(
        session, RegisterRequest { "new.drummer@tambrix.example", "sticks4ever", "New Drummer" }));
    ASSERT_TRUE(vid.has_value());
    EXPECT_FALSE(storedTokenText().has_value());
    // Only the first three calls are compared, so further session calls after them would not fail
    // this check.
    EXPECT_EQ(session.calls.mid(0, 3), QStringList({ "insertRegisteredUser:New Drummer", "reloadUserModel", "sendCurrentNotificationToken" }));
    const Json code = server->lastCode();
    EXPECT_EQ(code["vid"], vid->toStdString());
    EXPECT_EQ(code["purpose"], "verifyEmail");
    EXPECT_EQ(server->requestsTo("POST", "/security/verify-email-step1").size(), 1u);

    // Emptied so that the exact list below covers the verification alone. Since that list is
    // compared whole, an extra "loggedIn" call, which an ordinary sign-in makes, would fail the
    // test.
    session.calls.clear();
    run(SecurityApiService::verifyCode(session, codeRequest(code), VerifyAccountType::verifyEmail));
    EXPECT_TRUE(storedTokenText().has_value());
    EXPECT_EQ(session.calls, QStringList({ "resetLocalContent", "handleUserResponse", "fetchCoursesAndTooltips",
                                 "sendCurrentNotificationToken", "loadSelectedKitIntoEngine", "startFreePlayTracking" }));
    EXPECT_EQ(session.storedUser["email"], "new.drummer@tambrix.example");
    EXPECT_EQ(session.storedUser["verified"], 1);
}

TEST_F(AccountFlowsTest, ARegistrationAlreadyVerifiedSendsNoCode)
{
    // The fault is used here to dictate the answer: a well-formed 200 response that says the
    // address is already verified. The service must then return no vid and must not ask for a
    // code.
    server->armFault({ { "path", "/security/register" }, { "kind", "malformed" }, { "status", 200 },
        { "body", R"({"email":"x@tambrix.example","verified":true})" } });
    EXPECT_FALSE(run(SecurityApiService::registerUser(session, RegisterRequest { "x@tambrix.example", "sticks4ever", "X" })).has_value());
    EXPECT_TRUE(server->requestsTo("POST", "/security/verify-email-step1").empty());
}

TEST_F(AccountFlowsTest, SignInStoresTheAnswerLoadsTheUserAndSendsTheSignInEvent)
{
    signIn();
    const Json signin = bodyOf(server->requestsTo("POST", "/security/signin").at(0));
    // Email, password and time zone come from the signIn() helper's defaults. Json is the ordered
    // variant, so the comparison covers the order of the keys as well as their values.
    EXPECT_EQ(signin, Json({ { "email", "demo@tambrix.example" }, { "password", "drumming1" }, { "timeZone", "Europe/Berlin" }, { "platform", "macos" } }));
    const std::optional<QString> stored = storedTokenText();
    ASSERT_TRUE(stored.has_value());
    // Parsing the stored text proves that it is a complete token record and not just some
    // non-empty string.
    EXPECT_NO_THROW(Tokens::fromJson(Json::parse(stored->toStdString())));
    EXPECT_TRUE(session.calls.contains("loggedIn"));
    EXPECT_EQ(session.storedUser["username"], "demo");
    EXPECT_EQ(session.storedUser["selected_drum_kit_id"], 3);
    EXPECT_EQ(session.storedUser["new_follower_notification"], 1);
    EXPECT_EQ(session.storedUser["follow_request_notification"], 0);
}

// Runs a table of rejected sign-ins, then one whose connection drops. The first case signs in
// beforehand and expects "clearUserState"; the same wrong password while signed out must not
// trigger it. Each case ends without a stored token, so the next one starts signed out.
TEST_F(AccountFlowsTest, AFailedSignInReportsTheServerCodeAndClearsOnlyAStateThatIsHeld)
{
    struct Case
    {
        const char* email;
        const char* password;
        bool signedInBefore;
        FormValidationState expected;
        bool clears;
    };
    for (const Case& c : { Case { "demo@tambrix.example", "wrong", true, FormValidationState::passwordInvalid, true },
             Case { "demo@tambrix.example", "wrong", false, FormValidationState::passwordInvalid, false },
             Case { "nobody@tambrix.example", "drumming1", false, FormValidationState::emailMissing, false } })
    {
        SCOPED_TRACE(std::string(c.email) + (c.signedInBefore ? " signed in" : " signed out"));
        if (c.signedInBefore)
            signIn();
        // Drops the calls made by the preparatory sign-in, leaving just those of the failing
        // attempt to be checked.
        session.calls.clear();
        try
        {
            run(SecurityApiService::loginUser(session, LoginRequest { c.email, c.password, "UTC", "macos" }));
            // Without this line an attempt that succeeded would skip the catch block, and the
            // expected state would go unchecked.
            ADD_FAILURE() << "the sign-in did not fail";
        }
        catch (const ErrorResponse& error)
        {
            EXPECT_EQ(error.state(), c.expected);
        }
        EXPECT_EQ(session.calls.contains("clearUserState"), c.clears);
        EXPECT_FALSE(storedTokenText().has_value());
    }

    // A dropped connection brings no error code from the server, so the client has to supply
    // networkIssue itself.
    server->armFault({ { "path", "/security/signin" }, { "kind", "drop" }, { "times", -1 } });
    try
    {
        signIn();
        ADD_FAILURE() << "the sign-in did not fail";
    }
    catch (const ErrorResponse& error)
    {
        EXPECT_EQ(error.state(), FormValidationState::networkIssue);
    }
}

TEST_F(AccountFlowsTest, SignOutClearsTheStateOnlyAfterTheServerAnswered)
{
    signIn();
    // With the answer dropped, the sign-out must fail and leave both the token and the user state
    // in place, so that the user can try again.
    server->armFault({ { "path", "/security/signout" }, { "kind", "drop" }, { "times", -1 } });
    session.calls.clear();
    EXPECT_THROW(run(SecurityApiService::logoutUser(session)), ErrorResponse);
    EXPECT_FALSE(session.calls.contains("clearUserState"));
    EXPECT_TRUE(storedTokenText().has_value());

    // The fault has to go before the second attempt, which runs on the session that the first one
    // left intact.
    server->clearFaults();
    run(SecurityApiService::logoutUser(session));
    EXPECT_TRUE(session.calls.contains("clearUserState"));
    EXPECT_FALSE(storedTokenText().has_value());
}

TEST_F(AccountFlowsTest, PasswordResetByCodeLetsTheNewPasswordSignIn)
{
    // The reset runs signed out: the vid from the first step ties the new password, the resent
    // code and the final verification together.
    const QString vid = run(SecurityApiService::verifyEmailAccount(VerifyAccountRequest { "student@tambrix.example" }, VerifyAccountType::forgotPassword));
    run(SecurityApiService::forgotPassword(ForgotPasswordRequest { vid, "brandnew99" }));
    run(SecurityApiService::resendCode(ResendCodeRequest { vid }));
    // The code is read after the resend, so it is the latest one sent. Verifying it completes the
    // reset but does not sign the user in, hence no token on the next line.
    run(SecurityApiService::verifyCode(session, codeRequest(server->lastCode()), VerifyAccountType::forgotPassword));
    EXPECT_FALSE(storedTokenText().has_value());
    for (const char* path : { "/security/reset-password-step1", "/security/reset-password-step2", "/security/resend-verification", "/security/reset-password-step3" })
    {
        const auto calls = server->requestsTo("POST", path);
        // Exactly one request per path is required, and the fatal check also protects the access
        // to calls[0].
        ASSERT_EQ(calls.size(), 1u) << path;
        EXPECT_FALSE(calls[0]["headers"].contains("Authentication")) << path;
    }
    run(SecurityApiService::loginUser(session, LoginRequest { "student@tambrix.example", "brandnew99", "UTC", "macos" }));
    EXPECT_TRUE(storedTokenText().has_value());
}

TEST_F(AccountFlowsTest, EmailAndPasswordChangesGoThroughTheirCodeSteps)
{
    signIn();
    const QString emailVid = run(SecurityApiService::verifyChangeEmail(ChangeEmailRequest { "dana@tambrix.example" }));
    EXPECT_EQ(server->lastCode()["vid"], emailVid.toStdString());
    run(SecurityApiService::verifyCode(session, codeRequest(server->lastCode()), VerifyAccountType::changeEmail));
    // The user is fetched again from the server, so this shows the change there and not just in
    // local state.
    EXPECT_EQ(run(UserApiService::getUser(session))["email"], "dana@tambrix.example");

    const QString passwordVid = run(SecurityApiService::verifyChangePassword(ChangePasswordRequest { "drumming1", "rimshot77" }));
    // Unlike the password reset, this step belongs to a signed-in user and has to carry the
    // Authentication header.
    EXPECT_EQ(server->requestsTo("POST", "/security/change-password-step1").at(0)["headers"].count("Authentication"), 1u);
    run(SecurityApiService::verifyCode(session, codeRequest(server->lastCode()), VerifyAccountType::changePassword));
    EXPECT_FALSE(passwordVid.isEmpty());
    // Signing in with both the new address and the new password proves that both changes took
    // effect; run() would rethrow a rejection and fail the test.
    run(SecurityApiService::loginUser(session, LoginRequest { "dana@tambrix.example", "rimshot77", "UTC", "macos" }));
}

TEST_F(AccountFlowsTest, AWrongCodeForAPasswordChangeKeepsTheLocalSession)
{
    signIn();
    run(SecurityApiService::verifyChangePassword(ChangePasswordRequest { "drumming1", "rimshot77" }));
    session.calls.clear();
    try
    {
        // Only the code is wrong; the vid is that of the pending change. The rejection must not be
        // handled like a failed sign-in, which clears a signed-in user's state.
        run(SecurityApiService::verifyCode(session, codeRequest(server->lastCode(), "000000x"), VerifyAccountType::changePassword));
        ADD_FAILURE() << "the wrong code was accepted";
    }
    catch (const ErrorResponse& error)
    {
        EXPECT_EQ(error.state(), FormValidationState::invalidCode);
    }
    EXPECT_FALSE(session.calls.contains("clearUserState"));
    EXPECT_TRUE(storedTokenText().has_value());
}

TEST_F(AccountFlowsTest, DeletingTheAccountKeepsTheSessionUntilTheCodeAndConfirmsWithoutAToken)
{
    signIn();
    session.calls.clear();
    const QString vid = run(SecurityApiService::deleteAccount());
    // Asking for deletion only sends a code, so until it is confirmed the user stays signed in
    // locally.
    EXPECT_TRUE(storedTokenText().has_value());
    EXPECT_FALSE(session.calls.contains("clearUserState"));
    const Json code = server->lastCode();
    // For this purpose verifyCode() takes an extra request, which repeats the vid and code and
    // adds the reason. Its explanation must reach the server, as the body check below shows.
    run(SecurityApiService::verifyCode(session, codeRequest(code), VerifyAccountType::deleteAccount,
        DeleteAccountRequest { vid, QString::fromStdString(code["code"]), "UTC", "macos", "other", "Too loud" }));
    const auto confirmation = server->requestsTo("POST", "/security/delete-account-step2").at(0);
    EXPECT_FALSE(confirmation["headers"].contains("Authentication"));
    EXPECT_EQ(bodyOf(confirmation)["explanation"], "Too loud");
    // The default account no longer exists on the double, so its usual credentials are refused.
    EXPECT_THROW(signIn(), ErrorResponse);
}

TEST_F(AccountFlowsTest, SignedOutRefetchResetsTheContentAndFetchesCourses)
{
    run(SecurityApiService::fetchAllDataSignedOut(session));
    // Compared whole: with nobody signed in, no user or notification call may appear.
    EXPECT_EQ(session.calls, QStringList({ "resetLocalContent", "fetchCoursesAndTooltips" }));
}
