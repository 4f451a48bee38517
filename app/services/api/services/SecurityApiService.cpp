/*
 * Runs the account flows: a first step posts the user's details and yields a verification id, and
 * a second step posts the code. Sign-in and a confirmed new address both write the received tokens
 * and then continue in fetchUserData, which rebuilds the local content in a fixed order. The
 * session is passed by reference through these coroutines and must outlive them. reloadContent
 * differs in collecting every answer before it touches local data.
 */
#include "SecurityApiService.h"

#include "CoursesApiService.h"
#include "UserApiService.h"
#include "models/responses/RegisterResponse.h"
#include "models/responses/VerifyAccountResponse.h"
#include "services/api/ApiClient.h"
#include "services/api/ApiErrors.h"
#include "services/api/UserSession.h"

QString SecurityApiService::stepOnePath(VerifyAccountType type)
{
    switch (type)
    {
    case VerifyAccountType::verifyEmail: return "/security/verify-email-step1";
    case VerifyAccountType::forgotPassword: return "/security/reset-password-step1";
    case VerifyAccountType::deleteAccount: return "/security/delete-account-step1";
    case VerifyAccountType::changeEmail: return "/security/change-email-step1";
    case VerifyAccountType::changePassword: return "/security/change-password-step1";
    }
    // Reached only by a value outside the enumerators; the path is then a null string.
    return {};
}

// Names the request that carries the code, which is not always numbered 2 on the server.
QString SecurityApiService::stepTwoPath(VerifyAccountType type)
{
    switch (type)
    {
    case VerifyAccountType::verifyEmail: return "/security/verify-email-step2";
    // The password reset has three requests: forgotPassword() sends step 2, so the code goes to
    // step 3.
    case VerifyAccountType::forgotPassword: return "/security/reset-password-step3";
    case VerifyAccountType::deleteAccount: return "/security/delete-account-step2";
    case VerifyAccountType::changeEmail: return "/security/change-email-step2";
    case VerifyAccountType::changePassword: return "/security/change-password-step2";
    }
    return {};
}

// These two flows are for users who cannot sign in yet, so their first step must work without a
// token. The other three act on a signed-in account.
bool SecurityApiService::stepOneIsPublic(VerifyAccountType type)
{
    return type == VerifyAccountType::verifyEmail || type == VerifyAccountType::forgotPassword;
}

QCoro::Task<std::optional<QString>> SecurityApiService::registerUser(UserSession& session, RegisterRequest request)
{
    auto& api = ApiClient::instance();
    HttpRequest outgoing = HttpRequest::post("/security/register", request.toJson());
    const HttpResponse response = co_await ApiErrors::send(api.publicClient(), std::move(outgoing));
    const RegisterResponse answer = RegisterResponse::fromJson(response.json());
    // The new user is inserted before the address is verified, so a failure in the steps below
    // leaves that user in place.
    const bool verified = co_await session.insertRegisteredUser(answer, request.name, request.email);
    session.reloadUserModel();
    co_await session.sendCurrentNotificationToken();
    if (verified)
        co_return std::nullopt;
    // An unverified account goes straight on to the e-mail check, and its verification id becomes
    // the result.
    VerifyAccountRequest verification { request.email };
    co_return co_await verifyEmailAccount(std::move(verification), VerifyAccountType::verifyEmail);
}

QCoro::Task<> SecurityApiService::loginUser(UserSession& session, LoginRequest request)
{
    auto& api = ApiClient::instance();
    HttpRequest outgoing = HttpRequest::post("/security/signin", request.toJson());
    // Unlike the other requests here, the sign-in uses the variant that is given the session.
    const HttpResponse response = co_await ApiErrors::sendOrSignOut(api.publicClient(), std::move(outgoing), session);
    // The answer is stored whole as JSON text, and before fetchUserData, which begins by asking
    // for the token headers.
    api.tokens().writeText(QString::fromStdString(response.json().dump()));
    co_await fetchUserData(session, true);
}

// Shared by the password sign-in and the confirmed registration. The order matters: headers before
// the requests, the reset before the new data is loaded, and the kit into the engine only after
// that load. An exception stops the sequence where it is.
QCoro::Task<> SecurityApiService::fetchUserData(UserSession& session, bool passwordSignIn)
{
    co_await ApiClient::instance().getTokenHeaders();
    co_await session.resetLocalContent();
    co_await UserApiService::fetchAllData(session);
    co_await session.sendCurrentNotificationToken();
    co_await session.loadSelectedKitIntoEngine();
    // Only a password sign-in is announced; verifyCode passes false.
    if (passwordSignIn)
        session.loggedIn();
    session.startFreePlayTracking();
}

QCoro::Task<> SecurityApiService::logoutUser(UserSession& session)
{
    HttpRequest outgoing = HttpRequest::post("/security/signout");
    co_await ApiErrors::send(ApiClient::instance().authenticatedClient(), std::move(outgoing));
    // Reached only when the server accepted the sign-out; if the request fails, the local user
    // state stays.
    co_await session.clearUserState();
}

QCoro::Task<QString> SecurityApiService::verifyEmailAccount(VerifyAccountRequest request, VerifyAccountType type)
{
    auto& api = ApiClient::instance();
    // The client follows the flow: without a token for a new address or a forgotten password, with
    // one otherwise.
    HttpClient& client = stepOneIsPublic(type) ? api.publicClient() : api.authenticatedClient();
    HttpRequest outgoing = HttpRequest::post(stepOnePath(type), request.toJson());
    const HttpResponse response = co_await ApiErrors::send(client, std::move(outgoing));
    co_return VerifyAccountResponse::fromJson(response.json()).vid;
}

QCoro::Task<> SecurityApiService::verifyCode(
    UserSession& session, VerifyCodeRequest request, VerifyAccountType type, std::optional<DeleteAccountRequest> deletion)
{
    auto& api = ApiClient::instance();
    // When a deletion request is given, it replaces the code request as the body, and request is
    // not sent at all.
    HttpRequest outgoing = HttpRequest::post(stepTwoPath(type), deletion ? deletion->toJson() : request.toJson());
    // A wrong code leaves the local state alone: the code form signs out itself, and only while it confirms
    // a new account's address.
    const HttpResponse response = co_await ApiErrors::send(api.publicClient(), std::move(outgoing));
    // Only this flow ends in a sign-in, so only here is the answer read as tokens. For the other
    // types the method ends once the server has accepted the code.
    if (type == VerifyAccountType::verifyEmail)
    {
        api.tokens().writeText(QString::fromStdString(response.json().dump()));
        co_await fetchUserData(session, false);
    }
}

QCoro::Task<> SecurityApiService::resendCode(ResendCodeRequest request)
{
    HttpRequest outgoing = HttpRequest::post("/security/resend-verification", request.toJson());
    co_await ApiErrors::send(ApiClient::instance().publicClient(), std::move(outgoing));
}

QCoro::Task<> SecurityApiService::forgotPassword(ForgotPasswordRequest request)
{
    // The middle request of the reset, between verifyEmailAccount (step 1) and verifyCode (step
    // 3).
    HttpRequest outgoing = HttpRequest::post("/security/reset-password-step2", request.toJson());
    co_await ApiErrors::send(ApiClient::instance().publicClient(), std::move(outgoing));
}

QCoro::Task<QString> SecurityApiService::verifyChangeEmail(ChangeEmailRequest request)
{
    // Posts to the same path as verifyEmailAccount would for this type, but with the body of the
    // change request.
    const HttpResponse response = co_await ApiErrors::send(
        ApiClient::instance().authenticatedClient(), HttpRequest::post(stepOnePath(VerifyAccountType::changeEmail), request.toJson()));
    co_return VerifyAccountResponse::fromJson(response.json()).vid;
}

QCoro::Task<QString> SecurityApiService::verifyChangePassword(ChangePasswordRequest request)
{
    const HttpResponse response = co_await ApiErrors::send(ApiClient::instance().authenticatedClient(),
        HttpRequest::post(stepOnePath(VerifyAccountType::changePassword), request.toJson()));
    co_return VerifyAccountResponse::fromJson(response.json()).vid;
}

QCoro::Task<QString> SecurityApiService::deleteAccount()
{
    // Nothing changes on this computer yet: the page that confirms the code clears the user state once the
    // server accepted it, so backing out of the code page leaves the user signed in.
    const HttpResponse response = co_await ApiErrors::send(
        ApiClient::instance().authenticatedClient(), HttpRequest::post(stepOnePath(VerifyAccountType::deleteAccount)));
    co_return VerifyAccountResponse::fromJson(response.json()).vid;
}

QCoro::Task<> SecurityApiService::fetchAllDataSignedOut(UserSession& session)
{
    // The reset comes first, so the fetched courses and tooltips are not wiped again.
    co_await session.resetLocalContent();
    co_await session.fetchCoursesAndTooltips();
}

namespace {

// Awaits the task to its end, so that no request is left running when another one failed first.
template <typename T>
QCoro::Task<> settle(QCoro::Task<T> task, std::optional<T>* result, std::exception_ptr* failure)
{
    // Exactly one of the two targets is filled, and no failure of the task leaves this coroutine.
    // Both pointers refer to the caller's variables, which must stay alive until this task has
    // ended.
    try
    {
        *result = co_await std::move(task);
    }
    catch (...)
    {
        *failure = std::current_exception();
    }
}

} // namespace

QCoro::Task<> SecurityApiService::reloadContent(UserSession& session, bool signedIn)
{
    UserSession::ServerContent content;
    // Awaited before the other two start, so a failure here ends the reload with no further
    // request sent.
    if (signedIn)
        content.user = co_await UserApiService::fetchUser();
    std::optional<std::vector<CourseResponse>> courses;
    std::optional<std::vector<TooltipResponse>> tooltips;
    std::exception_ptr courseFailure;
    std::exception_ptr tooltipFailure;
    // Both requests are under way before either is awaited.
    QCoro::Task<> courseList = settle(CoursesApiService::fetchCourses(), &courses, &courseFailure);
    QCoro::Task<> tooltipList = settle(CoursesApiService::fetchTooltips(), &tooltips, &tooltipFailure);
    // Both waits finish even if one request failed, since the tasks still write into the locals
    // above.
    co_await std::move(courseList);
    co_await std::move(tooltipList);
    // If both failed, the course error is the one reported and the tooltip error is dropped.
    if (courseFailure)
        std::rethrow_exception(courseFailure);
    if (tooltipFailure)
        std::rethrow_exception(tooltipFailure);
    // Both optionals are filled at this point: an empty one would have come with a failure,
    // rethrown above.
    content.courses = std::move(*courses);
    content.tooltips = std::move(*tooltips);
    co_await session.replaceContent(std::move(content));
    // Runs after the replacement, so the kit is taken from the new content.
    co_await session.loadSelectedKitIntoEngine();
}
