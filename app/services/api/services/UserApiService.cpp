/*
 * Sends the user's requests through the shared authenticated client and hands the user records
 * that come back to the session. Most calls go through ApiErrors::send, while feedback and survey
 * use the client directly. Request objects are taken by value, so they live in the coroutine
 * across its suspensions. The session is only referenced and must outlive the awaited task.
 */
#include "UserApiService.h"

#include "services/api/ApiClient.h"
#include "services/api/ApiErrors.h"
#include "services/api/UserSession.h"
#include "utils/JsonFormatError.h"
#include "utils/SchedulerDelay.h"

QCoro::Task<nlohmann::ordered_json> UserApiService::getUser(UserSession& session)
{
    auto& api = ApiClient::instance();
    // Waits 1000 ms before the request goes out. fetchAllData passes through here and waits as
    // well, while a direct fetchUser call does not.
    co_await SchedulerDelay { api.scheduler(), userFetchDelay };
    const nlohmann::ordered_json body = co_await fetchUser();
    co_return co_await session.handleUserResponse(body);
}

QCoro::Task<nlohmann::ordered_json> UserApiService::fetchUser()
{
    HttpRequest outgoing = HttpRequest::get("/users/self");
    const HttpResponse response = co_await ApiErrors::send(ApiClient::instance().authenticatedClient(), std::move(outgoing));
    co_return response.json();
}

QCoro::Task<> UserApiService::fetchAllData(UserSession& session)
{
    // The user comes first: if this call throws, no courses or tooltips are requested.
    co_await getUser(session);
    co_await session.fetchCoursesAndTooltips();
}

QCoro::Task<nlohmann::ordered_json> UserApiService::updateUser(UserSession& session, UpdateUserRequest request)
{
    const HttpResponse response = co_await ApiErrors::send(
        ApiClient::instance().authenticatedClient(), HttpRequest::put("/users/self", request.toJson()));
    co_return co_await session.handleUserResponse(response.json());
}

QCoro::Task<> UserApiService::updateUserDrumKit(UserSession& session, DrumKitUserUpdateRequest request)
{
    // The request type and the session are extra arguments that the other calls here leave out;
    // they belong to the offline queueing.
    const HttpResponse response = co_await ApiErrors::send(ApiClient::instance().authenticatedClient(),
        HttpRequest::put("/users/self/drumkit", request.toJson()), FailedRequestType::updateUserDrumKit, &session);
    // With another status the body is not even parsed, and the stored user stays as it was.
    if (response.status == 200)
        co_await session.handleUserResponse(response.json());
}

QCoro::Task<> UserApiService::uploadPhoto(UserSession& session, QByteArray jpeg)
{
    HttpRequest request = HttpRequest::post("/users/self/profile");
    // The part is labelled as JPEG whatever the bytes are, so the caller must pass data already in
    // that format.
    request.multipartFile = MultipartFile { "picture", "image/jpeg", std::move(jpeg) };
    const HttpResponse response = co_await ApiErrors::send(ApiClient::instance().authenticatedClient(), std::move(request));
    co_await session.handleUserResponse(response.json());
}

QCoro::Task<> UserApiService::removePhoto(UserSession& session)
{
    HttpRequest outgoing = HttpRequest::del("/users/self/profile");
    const HttpResponse response = co_await ApiErrors::send(ApiClient::instance().authenticatedClient(), std::move(outgoing));
    // The answer to the deletion is handled as a user record too, so the stored user follows the
    // removal.
    co_await session.handleUserResponse(response.json());
}

QCoro::Task<> UserApiService::sendFeedback(FeedbackRequest request)
{
    HttpRequest outgoing = HttpRequest::post("/users/self/send-feedback", request.toJson());
    // The response body is not read; returning without an exception is the only sign of success.
    co_await ApiClient::instance().authenticatedClient().send(std::move(outgoing));
}

QCoro::Task<bool> UserApiService::sendSurvey(SurveyRequest request)
{
    const HttpResponse response = co_await ApiClient::instance().authenticatedClient().send(
        HttpRequest::post("/users/self/finish-survey", request.toJson()));
    const nlohmann::ordered_json answer = response.json();
    // Checked before the conversion so that a wrong answer surfaces as a JsonFormatError. The
    // number 1 or the text "true" is refused as well.
    if (!answer.is_boolean())
        throw JsonFormatError("survey answer: expected a truth value");
    co_return answer.get<bool>();
}
