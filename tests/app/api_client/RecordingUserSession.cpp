/*
 * Implements a UserSession double that appends an entry to calls as the services use it, so a test
 * can check what was asked for and in which order. The state shared between the methods is
 * storedUser: handleUserResponse and replaceContent fill it, clearUserState nulls it, and
 * holdsUserState reads it before it turns to the token store. That query leaves no entry in calls.
 */
#include "RecordingUserSession.h"

#include "models/responses/RegisterResponse.h"
#include "models/responses/UserResponse.h"
#include "services/api/ApiClient.h"
#include "services/api/TambrixTransformer.h"

QCoro::Task<> RecordingUserSession::clearUserState()
{
    calls << "clearUserState";
    ApiClient::instance().tokens().remove();
    storedUser = nullptr;
    // The tokens have to be gone before the headers are rebuilt, or the rebuilt headers would
    // still carry the old access token.
    co_await ApiClient::instance().getTokenHeaders();
}

QCoro::Task<bool> RecordingUserSession::holdsUserState()
{
    // A stored user alone counts as held state, even without tokens; the token store is only read
    // when there is none.
    if (!storedUser.is_null())
        co_return true;
    co_return (co_await ApiClient::instance().tokens().readText()).has_value();
}

QCoro::Task<nlohmann::ordered_json> RecordingUserSession::handleUserResponse(const nlohmann::ordered_json& body)
{
    calls << "handleUserResponse";
    storedUser = TambrixTransformer::transformUser(UserResponse::fromJson(body));
    // Callers get the converted user row, not the server body they passed in.
    const nlohmann::ordered_json stored = storedUser;
    co_return stored;
}

QCoro::Task<bool> RecordingUserSession::insertRegisteredUser(const RegisterResponse& answer, const QString& name, const QString&)
{
    calls << "insertRegisteredUser:" + name;
    co_return answer.verified;
}

QCoro::Task<> RecordingUserSession::sendCurrentNotificationToken()
{
    calls << "sendCurrentNotificationToken";
    co_return;
}

QCoro::Task<> RecordingUserSession::resetLocalContent()
{
    calls << "resetLocalContent";
    co_return;
}

QCoro::Task<> RecordingUserSession::replaceContent(ServerContent content)
{
    calls << "replaceContent";
    // Content without a user leaves the earlier storedUser in place.
    if (content.user)
        storedUser = *content.user;
    co_return;
}

QCoro::Task<> RecordingUserSession::fetchCoursesAndTooltips()
{
    calls << "fetchCoursesAndTooltips";
    co_return;
}

QCoro::Task<> RecordingUserSession::loadSelectedKitIntoEngine()
{
    calls << "loadSelectedKitIntoEngine";
    co_return;
}

void RecordingUserSession::queueFailedRequest(const HttpRequest& request, FailedRequestType type)
{
    calls << "queueFailedRequest";
    // A request without a body is recorded as the text "null", the same text a JSON null body
    // would give.
    queued.push_back({ QString::fromLatin1(request.method), request.path,
        request.jsonBody ? request.jsonBody->dump() : std::string("null"), type });
}
