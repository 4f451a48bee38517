// The "/security" endpoints: registration, sessions and the flows confirmed by an e-mail code.
#include "AccountServer.h"

namespace double_server {

namespace {

bool plausibleEmail(const std::string& email)
{
    const size_t at = email.find('@');
    return at != std::string::npos && at > 0 && email.find('.', at) != std::string::npos;
}

// Checks the code of a step 2 for the expected purpose; fills the flow on success.
std::optional<Reply> codeStep(DemoState& state, const Call& call, const char* purpose, DemoState::Flow& flow)
{
    const std::string vid = call.text("vid");
    const DemoState::Flow* pending = state.flow(vid);
    // The purpose is compared before checkCode runs, so a vid from one flow cannot complete
    // another. An unknown vid is not refused here but goes on to checkCode, whose non-empty result
    // becomes the error.
    if (pending != nullptr && pending->purpose != purpose)
        return Reply::error(400, "invalid-code");
    const std::string failure = state.checkCode(vid, call.text("code"), flow);
    if (!failure.empty())
        return Reply::error(400, failure);
    return std::nullopt;
}

} // namespace

// Each confirmed flow starts with a step that returns a "vid", which the client sends back with
// the code. Steps registered with true take the account from call.userId; the confirming steps are
// registered with false and take it from the flow. The handlers hold state by reference, so it
// must outlive the router.
void addSecurityRoutes(Router& router, DemoState& state)
{
    router.add("POST", "/security/register", false, [&state](Call& call) {
        const std::string email = call.text("email");
        const std::string password = call.text("password");
        const std::string name = call.text("name");
        if (email.empty() || password.empty() || name.empty())
            return Reply::error(400, "form-missing-fields");
        if (!plausibleEmail(email))
            return Reply::error(400, "email-invalid");
        // The length is counted in bytes: 7 is refused, 8 is accepted. The same limit applies
        // wherever a new password is taken.
        if (password.size() < 8)
            return Reply::error(400, "password-short");
        if (state.userByEmail(email) != nullptr)
            return Reply::error(400, "email-exists");
        // No session is opened here. Sign-in answers 403 until the account is verified, which
        // verify-email-step2 does.
        const DemoState::User& user = state.addUser(email, password, name, false);
        return Reply::json({ { "email", user.email }, { "verified", user.verified } });
    });

    router.add("POST", "/security/signin", false, [&state](Call& call) {
        DemoState::User* user = state.userByEmail(call.text("email"));
        if (user == nullptr)
            return Reply::error(401, "email-missing");
        // The password is compared before the verified flag, so an unverified account gets 401 for
        // a wrong password and 403 only for the right one.
        if (user->password != call.text("password"))
            return Reply::error(401, "password-invalid");
        if (!user->verified)
            return Reply::error(403, "email-not-verified");
        return Reply::json(state.openSession(user->id));
    });

    router.add("POST", "/security/get-access-token", false, [&state](Call& call) {
        const auto renewed = state.refresh(call.text("refreshToken"));
        // An empty result from refresh means the token was not accepted, and the client gets 401.
        return renewed ? Reply::json(*renewed) : Reply::error(401, "invalid-credentials");
    });

    router.add("POST", "/security/signout", true, [&state](Call& call) {
        // The session to close is picked by the request's Authentication header, not by
        // call.userId.
        state.closeSession(call.headers["Authentication"]);
        return Reply {};
    });

    router.add("POST", "/security/verify-email-step1", false, [&state](Call& call) {
        const DemoState::User* user = state.userByEmail(call.text("email"));
        if (user == nullptr)
            return Reply::error(400, "email-missing");
        // The reply carries only the vid, not the code; step 2 needs both.
        return Reply::json({ { "vid", state.startFlow("verifyEmail", user->id, user->email) } });
    });
    router.add("POST", "/security/verify-email-step2", false, [&state](Call& call) {
        DemoState::Flow flow;
        if (auto failure = codeStep(state, call, "verifyEmail", flow))
            return *failure;
        DemoState::User* user = state.userById(flow.userId);
        if (user == nullptr)
            return Reply::error(400, "invalid-code");
        // Setting the flag and opening a session together means the client is signed in without a
        // separate sign-in call.
        user->verified = true;
        return Reply::json(state.openSession(user->id));
    });

    router.add("POST", "/security/reset-password-step1", false, [&state](Call& call) {
        const DemoState::User* user = state.userByEmail(call.text("email"));
        if (user == nullptr)
            return Reply::error(400, "email-missing");
        return Reply::json({ { "vid", state.startFlow("forgotPassword", user->id, user->email) } });
    });
    // Only parks the new password in the stored flow; the code is not looked at until step 3. The
    // purpose is tested by hand because codeStep would also check the code. Calling this step
    // again replaces the parked password.
    router.add("POST", "/security/reset-password-step2", false, [&state](Call& call) {
        DemoState::Flow* flow = state.flow(call.text("vid"));
        if (flow == nullptr || flow->purpose != "forgotPassword")
            return Reply::error(400, "invalid-code");
        if (call.text("password").size() < 8)
            return Reply::error(400, "password-short");
        flow->pending = call.text("password");
        return Reply {};
    });
    router.add("POST", "/security/reset-password-step3", false, [&state](Call& call) {
        DemoState::Flow flow;
        if (auto failure = codeStep(state, call, "forgotPassword", flow))
            return *failure;
        // pending is empty if step 2 never stored a password; the account then keeps its old one
        // and the reply is still a plain success.
        if (DemoState::User* user = state.userById(flow.userId); user != nullptr && !flow.pending.empty())
            user->password = flow.pending;
        return Reply {};
    });

    router.add("POST", "/security/delete-account-step1", true, [&state](Call& call) {
        const DemoState::User* user = state.userById(call.userId);
        return Reply::json({ { "vid", state.startFlow("deleteAccount", user->id, user->email) } });
    });
    router.add("POST", "/security/delete-account-step2", false, [&state](Call& call) {
        DemoState::Flow flow;
        if (auto failure = codeStep(state, call, "deleteAccount", flow))
            return *failure;
        // The account comes from the flow begun in step 1, since this route is not authenticated
        // and has no signed-in user to rely on.
        state.deleteUser(flow.userId);
        return Reply {};
    });

    router.add("POST", "/security/change-email-step1", true, [&state](Call& call) {
        // "newEmail" takes precedence; "email" is read only when the first is empty.
        std::string email = call.text("newEmail");
        if (email.empty())
            email = call.text("email");
        const DemoState::User* user = state.userById(call.userId);
        if (email.empty())
            return Reply::error(400, "email-empty");
        if (!plausibleEmail(email))
            return Reply::error(400, "email-invalid");
        // Must come before the lookup below, which would find the user's own account and answer
        // "email-exists" instead.
        if (email == user->email)
            return Reply::error(400, "same-email");
        if (state.userByEmail(email) != nullptr)
            return Reply::error(400, "email-exists");
        // The new address is passed twice: in the place where the other flows give the account's
        // current address, and as the pending value that step 2 writes to the user.
        return Reply::json({ { "vid", state.startFlow("changeEmail", user->id, email, email) } });
    });
    router.add("POST", "/security/change-email-step2", false, [&state](Call& call) {
        DemoState::Flow flow;
        if (auto failure = codeStep(state, call, "changeEmail", flow))
            return *failure;
        if (DemoState::User* user = state.userById(flow.userId))
            user->email = flow.pending;
        return Reply {};
    });

    // The old password is checked here and not again in step 2. The new one waits in the flow, so
    // the account's password stays as it is until the code is confirmed.
    router.add("POST", "/security/change-password-step1", true, [&state](Call& call) {
        const DemoState::User* user = state.userById(call.userId);
        if (call.text("oldPassword") != user->password)
            return Reply::error(400, "wrong-password");
        if (call.text("newPassword").size() < 8)
            return Reply::error(400, "password-short");
        return Reply::json({ { "vid", state.startFlow("changePassword", user->id, user->email, call.text("newPassword")) } });
    });
    router.add("POST", "/security/change-password-step2", false, [&state](Call& call) {
        DemoState::Flow flow;
        if (auto failure = codeStep(state, call, "changePassword", flow))
            return *failure;
        // If the account no longer exists, nothing is changed and the reply is still a success.
        if (DemoState::User* user = state.userById(flow.userId))
            user->password = flow.pending;
        return Reply {};
    });

    // Serves every kind of flow, as it needs only the vid and does not look at the purpose.
    router.add("POST", "/security/resend-verification", false, [&state](Call& call) {
        if (!state.reissueCode(call.text("vid")))
            return Reply::error(400, "invalid-code");
        return Reply {};
    });
}

} // namespace double_server
