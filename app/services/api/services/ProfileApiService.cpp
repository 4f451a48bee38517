/*
 * Builds the paths of the community requests and sends them on the authenticated client. The
 * public methods are mostly thin: they compose a path and return the task of readProfile,
 * readProfiles or postAction, which send through ApiErrors and parse what comes back. Activity and
 * notifications call the client directly instead, so their errors do not pass through ApiErrors.
 * No state is kept between calls, and nothing is stored locally here.
 */
#include "ProfileApiService.h"

#include "services/api/ApiClient.h"
#include "services/api/ApiErrors.h"
#include "services/api/ApiPaths.h"
#include "utils/JsonReader.h"

namespace {

// Page numbers and user ids go through ApiPaths::segment like any other variable path part; new
// paths should use these two helpers.
QString page(int number)
{
    return ApiPaths::segment(number);
}

QString user(const QString& userId)
{
    return ApiPaths::segment(userId);
}

} // namespace

// Each entry is read as a ProfileResponse first and then turned into a ProfileUser, the same two
// steps readProfile uses for a single profile. The result keeps the order of the JSON list.
ProfileApiService::Profiles ProfileApiService::createProfileUsers(const nlohmann::ordered_json& json)
{
    return JsonReader::list<ProfileUser>(json, "profile list",
        [](const nlohmann::ordered_json& entry) { return ProfileUser::from(ProfileResponse::fromJson(entry)); });
}

// The path is a value parameter because the callers return this task without awaiting it; their
// own locals are gone while the request is still pending.
QCoro::Task<ProfileUser> ProfileApiService::readProfile(QString path)
{
    HttpRequest outgoing = HttpRequest::get(path);
    const HttpResponse response = co_await ApiErrors::send(ApiClient::instance().authenticatedClient(), std::move(outgoing));
    co_return ProfileUser::from(ProfileResponse::fromJson(response.json()));
}

QCoro::Task<ProfileApiService::Profiles> ProfileApiService::readProfiles(QString path)
{
    HttpRequest outgoing = HttpRequest::get(path);
    const HttpResponse response = co_await ApiErrors::send(ApiClient::instance().authenticatedClient(), std::move(outgoing));
    co_return createProfileUsers(response.json());
}

// Serves the actions whose whole input is in the path: the POST has no body and the answer is
// dropped, so success simply means that no exception was thrown.
QCoro::Task<> ProfileApiService::postAction(QString path)
{
    HttpRequest outgoing = HttpRequest::post(path);
    co_await ApiErrors::send(ApiClient::instance().authenticatedClient(), std::move(outgoing));
}

QCoro::Task<ProfileUser> ProfileApiService::getProfile()
{
    // The signed-in user is addressed as "self", so no local user id is needed.
    return readProfile("/users/self/profile");
}

QCoro::Task<ProfileUser> ProfileApiService::getOtherProfile(QString userId)
{
    return readProfile("/users/" + user(userId) + "/profile");
}

QCoro::Task<ProfileActivityResponse> ProfileApiService::getProfileActivity(QString userId)
{
    // Sent on the client itself, so a failure arrives as the client raises it, not as ApiErrors
    // would map it.
    const HttpResponse response = co_await ApiClient::instance().authenticatedClient().send(
        HttpRequest::get("/users/" + user(userId) + "/activity"));
    co_return ProfileActivityResponse::fromJson(response.json());
}

QCoro::Task<ProfileApiService::Profiles> ProfileApiService::getFriendSuggestions()
{
    return readProfiles("/users/self/suggestions");
}

QCoro::Task<ProfileApiService::Profiles> ProfileApiService::searchProfiles(QString query, int pageNumber)
{
    // The search text comes before the page: "jazz" on the first page asks for
    // "/users/self/search/jazz/0".
    return readProfiles("/users/self/search/" + ApiPaths::segment(query) + "/" + page(pageNumber));
}

QCoro::Task<ProfileApiService::Profiles> ProfileApiService::getOwnFollowers(int pageNumber)
{
    return readProfiles("/users/self/followers/" + page(pageNumber));
}

QCoro::Task<ProfileApiService::Profiles> ProfileApiService::getOwnFollowing(int pageNumber)
{
    return readProfiles("/users/self/following/" + page(pageNumber));
}

QCoro::Task<ProfileApiService::Profiles> ProfileApiService::getOtherFollowers(QString userId, int pageNumber)
{
    return readProfiles("/users/" + user(userId) + "/followers/" + page(pageNumber));
}

QCoro::Task<ProfileApiService::Profiles> ProfileApiService::getOtherFollowing(QString userId, int pageNumber)
{
    return readProfiles("/users/" + user(userId) + "/following/" + page(pageNumber));
}

QCoro::Task<ProfileApiService::Profiles> ProfileApiService::getFollowRequests(int pageNumber)
{
    return readProfiles("/users/self/follow_requests/" + page(pageNumber));
}

QCoro::Task<ProfileApiService::Profiles> ProfileApiService::getSentFollowRequests(int pageNumber)
{
    return readProfiles("/users/self/sent_follow_requests/" + page(pageNumber));
}

QCoro::Task<ProfileApiService::Profiles> ProfileApiService::getBlockedUsers(int pageNumber)
{
    // Shares its path prefix with block(): a GET with a page number lists, a POST with a user id
    // blocks. The HTTP method alone tells them apart.
    return readProfiles("/users/self/block/" + page(pageNumber));
}

QCoro::Task<ProfileApiService::Profiles> ProfileApiService::getMutedUsers(int pageNumber)
{
    // The same pairing as for blocking: GET lists by page, while mute() posts a user id to this
    // prefix.
    return readProfiles("/users/self/mute/" + page(pageNumber));
}

QCoro::Task<> ProfileApiService::follow(QString userId)
{
    return postAction("/users/self/follow/" + user(userId));
}

QCoro::Task<> ProfileApiService::unfollow(QString userId)
{
    // Undoing is a POST to a path of its own, not a DELETE on the path that follow() uses.
    return postAction("/users/self/unfollow/" + user(userId));
}

QCoro::Task<> ProfileApiService::acceptFollowRequest(QString userId)
{
    // The answers to a request use the singular "follow_request", while the list above uses
    // "follow_requests".
    return postAction("/users/self/follow_request/accept/" + user(userId));
}

QCoro::Task<> ProfileApiService::declineFollowRequest(QString userId)
{
    return postAction("/users/self/follow_request/decline/" + user(userId));
}

QCoro::Task<> ProfileApiService::block(QString userId)
{
    return postAction("/users/self/block/" + user(userId));
}

QCoro::Task<> ProfileApiService::unblock(QString userId)
{
    return postAction("/users/self/unblock/" + user(userId));
}

QCoro::Task<> ProfileApiService::mute(QString userId)
{
    return postAction("/users/self/mute/" + user(userId));
}

QCoro::Task<> ProfileApiService::unmute(QString userId)
{
    return postAction("/users/self/unmute/" + user(userId));
}

QCoro::Task<std::vector<NotificationResponse>> ProfileApiService::getUserNotifications(int pageNumber)
{
    // Bypasses ApiErrors, as the activity request does.
    const HttpResponse response = co_await ApiClient::instance().authenticatedClient().send(
        HttpRequest::get("/users/self/notification/" + page(pageNumber)));
    co_return JsonReader::list<NotificationResponse>(response.json(), "notification list", &NotificationResponse::fromJson);
}

QCoro::Task<> ProfileApiService::postReadNotifications()
{
    // Names no notification and sends no body, so the call cannot mark a single one; it uses the
    // path of the list without the page.
    HttpRequest outgoing = HttpRequest::post("/users/self/notification");
    co_await ApiClient::instance().authenticatedClient().send(std::move(outgoing));
}
