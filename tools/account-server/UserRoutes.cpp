// The "/users" endpoints: the signed-in user's record and photo, profiles, the follow graph and its paged
// lists (20 profiles a page), search, suggestions and notifications.
#include "AccountServer.h"

#include <algorithm>

namespace double_server {

namespace {

// Pages count from 0: page 0 holds entries 0 to 19, page 1 entries 20 to 39.
constexpr size_t pageSize = 20;

// Returns -1 for text that is no number or does not fit a long long. Negative numbers become 0, so
// -1 can only mean failure. std::stoll stops at the first non-digit, so "2abc" reads as 2.
long long pageNumber(const std::string& text)
{
    try
    {
        return std::max(0LL, std::stoll(text));
    }
    catch (...)
    {
        return -1;
    }
}

// Turns one page of ids into profiles as seen by the caller. With 45 ids, page 2 gives entries 40
// to 44 and page 3 an empty list, not an error. Every id must belong to an existing user, because
// the lookup result is dereferenced directly.
Reply page(DemoState& state, const Call& call, const std::vector<std::string>& ids, const std::string& pageText)
{
    const long long number = pageNumber(pageText);
    if (number < 0)
        return Reply::error(400, "id-invalid");
    Json list = Json::array();
    for (size_t i = size_t(number) * pageSize; i < ids.size() && i < size_t(number + 1) * pageSize; ++i)
        list.push_back(state.profileResponse(*state.userById(ids[i]), call.userId));
    return Reply::json(list);
}

using Edges = std::set<std::pair<std::string, std::string>>;

// An edge is a pair {from, to}; in follows, {a, b} means a follows b. Incoming edges put the
// candidate first, outgoing ones put userId first. Walking userOrder rather than the set returns
// users in that order instead of sorted by id, which keeps pages consistent between requests.
std::vector<std::string> collect(const DemoState& state, const Edges& edges, const std::string& userId, bool incoming)
{
    std::vector<std::string> ids;
    for (const std::string& candidate : state.userOrder)
        if (edges.count(incoming ? std::pair { candidate, userId } : std::pair { userId, candidate }))
            ids.push_back(candidate);
    return ids;
}

// Tells three cases apart: a missing or null key leaves the stored value alone, an empty string
// removes it, and any other value replaces it whatever its type.
void copyOptional(const Json& body, const char* from, Json& into, const char* to)
{
    if (!body.contains(from) || body[from].is_null())
        return;
    if (body[from].is_string() && body[from].get<std::string>().empty())
        into.erase(to);
    else
        into[to] = body[from];
}

} // namespace

// The router takes the first match, so "self" routes come before the "{}" routes of the same
// shape. With "/users/{}/profile" added first, "self" would be looked up as a user id and answered
// with 404.
void addUserRoutes(Router& router, DemoState& state)
{
    router.add("GET", "/users/self", true, [&state](Call& call) { return Reply::json(state.userResponse(*state.userById(call.userId))); });

    router.add("PUT", "/users/self", true, [&state](Call& call) {
        const Json body = call.json();
        if (!body.is_object())
            return Reply::error(400, "form-missing-fields");
        DemoState::User& user = *state.userById(call.userId);
        if (body.contains("newUsername") && body["newUsername"].is_string())
        {
            const std::string username = body["newUsername"];
            // Counts bytes, not characters, so a letter that takes two bytes in UTF-8 uses up two
            // of the 30.
            if (username.size() > 30)
                return Reply::error(400, "username-too-long");
            // The user's own entry is skipped, so sending the current username again is not a
            // clash.
            for (const auto& [id, other] : state.users)
                if (id != user.id && other.username == username)
                    return Reply::error(400, "username-exists");
            user.username = username;
        }
        if (body.contains("newName") && body["newName"].is_string())
        {
            if (body["newName"].get<std::string>().size() > 50)
                return Reply::error(400, "name-too-long");
            user.name = body["newName"];
        }
        if (body.contains("privateProfile") && body["privateProfile"].is_boolean())
            user.privateProfile = body["privateProfile"];
        // These keys have the same name in the request and in the record. Sending "city" as an
        // empty string removes the city, while leaving it out keeps it.
        for (const char* key : { "countryCode", "regionCode", "city", "dateOfBirth", "newFollowerNotification",
                 "followRequestNotification", "acceptedFollowRequestNotification" })
            copyOptional(body, key, user.optional, key);
        return Reply::json(state.userResponse(user));
    });

    router.add("PUT", "/users/self/drumkit", true, [&state](Call& call) {
        const Json body = call.json();
        // The id must be a JSON integer; "3" in quotes or 3.5 is refused.
        if (!body.is_object() || !body.contains("id") || !body["id"].is_number_integer())
            return Reply::error(400, "id-invalid");
        DemoState::User& user = *state.userById(call.userId);
        user.optional["selectedDrumKitId"] = body["id"];
        return Reply::json(state.userResponse(user));
    });

    router.add("POST", "/users/self/profile", true, [&state](Call& call) {
        // Only the part named "picture" counts, and it must be non-empty and declared as exactly
        // "image/jpeg".
        const auto picture = std::find_if(call.files.begin(), call.files.end(), [](const Call::File& file) { return file.name == "picture"; });
        if (picture == call.files.end() || picture->contentType != "image/jpeg" || picture->size == 0)
            return Reply::error(400, "input-none");
        DemoState::User& user = *state.userById(call.userId);
        user.picture = picture->content;
        // Full addresses on the host the client reached, with a version so a new photo is a new address.
        const auto host = call.headers.find("Host");
        const std::string origin = "http://" + (host == call.headers.end() ? std::string("127.0.0.1") : host->second);
        // The counter is raised before use, so the first upload from 0 gives "?v=1" and the next
        // "?v=2". Both addresses share the number.
        const std::string version = "?v=" + std::to_string(++user.pictureVersion);
        user.optional["profilePictureUrl"] = origin + "/users/" + user.id + "/picture.jpg" + version;
        user.optional["profileThumbnailUrl"] = origin + "/users/" + user.id + "/thumbnail.jpg" + version;
        return Reply::json(state.userResponse(user));
    });
    router.add("DELETE", "/users/self/profile", true, [&state](Call& call) {
        DemoState::User& user = *state.userById(call.userId);
        user.optional.erase("profilePictureUrl");
        user.optional.erase("profileThumbnailUrl");
        // pictureVersion is left as it is, so a photo uploaded after a removal still gets an
        // address not used before.
        user.picture.clear();
        return Reply::json(state.userResponse(user));
    });
    // Both addresses serve the same stored bytes; no smaller image is made for the thumbnail. They
    // need no sign-in.
    for (const char* name : { "/users/{}/picture.jpg", "/users/{}/thumbnail.jpg" })
        router.add("GET", name, false, [&state](Call& call) {
            const DemoState::User* user = state.userById(call.params[0]);
            if (user == nullptr || user->picture.empty())
                return Reply::error(404, "not-found");
            return Reply { 200, user->picture, "image/jpeg" };
        });

    router.add("GET", "/users/{}/avatar.bmp", false, [&state](Call& call) {
        const DemoState::User* user = state.userById(call.params[0]);
        if (user == nullptr || !user->avatar)
            return Reply::error(404, "not-found");
        // The image is produced from the user's id on each request; the avatar flag only decides
        // whether there is one.
        return Reply { 200, DemoState::avatarPicture(user->id), "image/bmp" };
    });

    // Feedback and survey calls are accepted without storing anything. The survey's reply body is
    // the JSON value true.
    router.add("POST", "/users/self/send-feedback", true, [](Call&) { return Reply {}; });
    router.add("POST", "/users/self/finish-survey", true, [](Call&) { return Reply::json(true); });

    router.add("GET", "/users/self/profile", true, [&state](Call& call) {
        return Reply::json(state.profileResponse(*state.userById(call.userId), call.userId));
    });
    router.add("GET", "/users/{}/profile", true, [&state](Call& call) {
        const DemoState::User* user = state.userById(call.params[0]);
        return user ? Reply::json(state.profileResponse(*user, call.userId)) : Reply::error(404, "id-invalid");
    });
    router.add("GET", "/users/{}/activity", true, [&state](Call& call) {
        const DemoState::User* user = state.userById(call.params[0]);
        return user ? Reply::json(state.activityResponse(*user)) : Reply::error(404, "id-invalid");
    });
    // Takes the first five users in userOrder who are neither the caller nor already followed.
    // Five fit on one page, so page() is always asked for page "0". A user with only a pending
    // follow request can still appear.
    router.add("GET", "/users/self/suggestions", true, [&state](Call& call) {
        std::vector<std::string> ids;
        for (const std::string& id : state.userOrder)
            if (id != call.userId && !state.follows.count({ call.userId, id }) && ids.size() < 5)
                ids.push_back(id);
        return page(state, call, ids, "0");
    });
    router.add("GET", "/users/self/search/{}/{}", true, [&state](Call& call) {
        const std::string& query = call.params[0];
        std::vector<std::string> ids;
        for (const std::string& id : state.userOrder)
        {
            const DemoState::User& user = state.users.at(id);
            // A case-sensitive substring match on either name. An empty query matches everyone
            // except the caller.
            if (id != call.userId && (user.name.find(query) != std::string::npos || user.username.find(query) != std::string::npos))
                ids.push_back(id);
        }
        return page(state, call, ids, call.params[1]);
    });

    // Registers one paged list over an edge set. With other set, the first parameter is the user
    // and the last the page; without it the page is the only parameter, so back() fits both. The
    // set is held by reference, so each request sees its current content.
    const auto list = [&state, &router](const std::string& pattern, const Edges& edges, bool incoming, bool other) {
        router.add("GET", pattern, true, [&state, &edges, incoming, other](Call& call) {
            const std::string userId = other ? call.params[0] : call.userId;
            if (state.userById(userId) == nullptr)
                return Reply::error(404, "id-invalid");
            return page(state, call, collect(state, edges, userId, incoming), call.params.back());
        });
    };
    list("/users/self/followers/{}", state.follows, true, false);
    list("/users/self/following/{}", state.follows, false, false);
    list("/users/{}/followers/{}", state.follows, true, true);
    list("/users/{}/following/{}", state.follows, false, true);
    // Requests are stored as {asker, asked}: incoming edges are those waiting for the caller's
    // answer, outgoing ones those the caller sent.
    list("/users/self/follow_requests/{}", state.requests, true, false);
    list("/users/self/sent_follow_requests/{}", state.requests, false, false);
    list("/users/self/block/{}", state.blocks, false, false);
    list("/users/self/mute/{}", state.mutes, false, false);

    // Registers a change between the caller and one other user, refusing unknown ids and the
    // caller's own. apply is copied into the handler because the function object passed in is gone
    // once registration ends.
    const auto action = [&state, &router](const std::string& pattern, const std::function<void(const std::string&, const std::string&)>& apply) {
        router.add("POST", pattern, true, [&state, apply](Call& call) {
            if (state.userById(call.params[0]) == nullptr || call.params[0] == call.userId)
                return Reply::error(404, "id-invalid");
            apply(call.userId, call.params[0]);
            return Reply {};
        });
    };
    // A private profile gets a request to answer; any other is followed at once. The edges are
    // sets, so repeating the call adds no duplicate.
    action("/users/self/follow/{}", [&state](const std::string& me, const std::string& other) {
        if (state.users.at(other).privateProfile)
            state.requests.insert({ me, other });
        else
            state.follows.insert({ me, other });
    });
    action("/users/self/unfollow/{}", [&state](const std::string& me, const std::string& other) {
        state.follows.erase({ me, other });
        // Also withdraws a request that has not been answered yet.
        state.requests.erase({ me, other });
    });
    action("/users/self/follow_request/accept/{}", [&state](const std::string& me, const std::string& other) {
        // The pair is reversed because the other user asked. The follow is added only if a request
        // was really removed, so accepting without one does not make somebody a follower.
        if (state.requests.erase({ other, me }) > 0)
            state.follows.insert({ other, me });
    });
    action("/users/self/follow_request/decline/{}", [&state](const std::string& me, const std::string& other) { state.requests.erase({ other, me }); });
    action("/users/self/block/{}", [&state](const std::string& me, const std::string& other) { state.block(me, other); });
    // Only the block pair is removed; no follow is added back.
    action("/users/self/unblock/{}", [&state](const std::string& me, const std::string& other) { state.blocks.erase({ me, other }); });
    action("/users/self/mute/{}", [&state](const std::string& me, const std::string& other) { state.mutes.insert({ me, other }); });
    action("/users/self/unmute/{}", [&state](const std::string& me, const std::string& other) { state.mutes.erase({ me, other }); });

    router.add("GET", "/users/self/notification/{}", true, [&state](Call& call) {
        const long long number = pageNumber(call.params[0]);
        const std::vector<Json> all = state.notificationsOf(call.userId);
        Json list = Json::array();
        // Unlike page(), an unreadable page number gives an empty list, not an error: -1 starts at
        // 0, but the upper bound (-1 + 1) * 20 is 0 too.
        for (size_t i = size_t(std::max(0LL, number)) * pageSize; i < all.size() && i < size_t(number + 1) * pageSize; ++i)
            list.push_back(all[i]);
        return Reply::json(list);
    });
    // Marking as read is a call of its own; the list route above does not make it.
    router.add("POST", "/users/self/notification", true, [&state](Call& call) {
        state.markNotificationsRead(call.userId);
        return Reply {};
    });
}

} // namespace double_server
