/*
 * Builds profile records from the server's response or from JSON, writes them back to JSON and
 * derives the action sheet from the relation flags. Absent fields survive a round trip, because
 * toJson writes them as null and fromJson reads null as absent.
 */
#include "ProfileUser.h"

#include "utils/JsonReader.h"

namespace {

using Json = nlohmann::ordered_json;

// Absent text becomes an explicit null, so the key is still written. Present text is stored as
// UTF-8.
Json textOrNull(const std::optional<QString>& text)
{
    return text ? Json(text->toStdString()) : Json(nullptr);
}

template <typename T>
Json valueOrNull(const std::optional<T>& value)
{
    return value ? Json(*value) : Json(nullptr);
}

} // namespace

ProfileUser ProfileUser::from(const ProfileResponse& profile)
{
    // timeCreated, activity and achievements are not copied from the response and stay absent in
    // the new record.
    ProfileUser user;
    user.id = profile.userId;
    user.username = profile.username;
    user.name = profile.name;
    user.location = profile.location;
    user.profileThumbnailUrl = profile.profileThumbnailUrl;
    user.profilePictureUrl = profile.profilePictureUrl;
    user.followsMe = profile.followsMe;
    user.followedByMe = profile.followedByMe;
    user.followRequested = profile.followRequested;
    user.requestedToFollow = profile.requestedToFollow;
    user.hasPrivateProfile = profile.hasPrivateProfile;
    user.blockedByMe = profile.blockedByMe;
    user.mutedByMe = profile.mutedByMe;
    user.me = profile.me;
    user.followers = profile.followers;
    user.following = profile.following;
    return user;
}

ProfileUser ProfileUser::fromJson(const Json& json)
{
    const JsonReader reader(json, "profile");
    ProfileUser user;
    // These keys must match the ones toJson writes. A key renamed on one side only would read back
    // as absent without an error.
    user.id = reader.optionalString("id");
    user.username = reader.optionalString("username");
    user.name = reader.optionalString("name");
    user.location = reader.optionalString("location");
    user.timeCreated = reader.optionalDateTime("timeCreated");
    user.profileThumbnailUrl = reader.optionalString("profileThumbnailUrl");
    user.profilePictureUrl = reader.optionalString("profilePictureUrl");
    user.followsMe = reader.optionalBool("followsMe");
    user.followedByMe = reader.optionalBool("followedByMe");
    user.followRequested = reader.optionalBool("followRequested");
    user.blockedByMe = reader.optionalBool("blockedByMe");
    user.mutedByMe = reader.optionalBool("mutedByMe");
    user.requestedToFollow = reader.optionalBool("requestedToFollow");
    user.hasPrivateProfile = reader.optionalBool("hasPrivateProfile");
    user.me = reader.optionalBool("me");
    user.followers = reader.optionalInt("followers");
    user.following = reader.optionalInt("following");
    return user;
}

Json ProfileUser::toJson() const
{
    // ordered_json keeps insertion order, so the order of the assignments below is the order of
    // the keys in the output.
    Json json = Json::object();
    json["id"] = textOrNull(id);
    json["username"] = textOrNull(username);
    json["name"] = textOrNull(name);
    json["location"] = textOrNull(location);
    // The date is written as ISO text because fromJson reads this key back as a date-time.
    json["timeCreated"] = timeCreated ? Json(JsonReader::toIsoText(*timeCreated).toStdString()) : Json(nullptr);
    json["profileThumbnailUrl"] = textOrNull(profileThumbnailUrl);
    json["profilePictureUrl"] = textOrNull(profilePictureUrl);
    json["followsMe"] = valueOrNull(followsMe);
    json["followedByMe"] = valueOrNull(followedByMe);
    json["followRequested"] = valueOrNull(followRequested);
    json["blockedByMe"] = valueOrNull(blockedByMe);
    json["mutedByMe"] = valueOrNull(mutedByMe);
    json["requestedToFollow"] = valueOrNull(requestedToFollow);
    json["hasPrivateProfile"] = valueOrNull(hasPrivateProfile);
    json["me"] = valueOrNull(me);
    json["followers"] = valueOrNull(followers);
    json["following"] = valueOrNull(following);
    return json;
}

std::vector<ProfileDialogAction> ProfileUser::dialogActions() const
{
    // Report comes first and share last, whatever the flags say; only the entries between them
    // vary.
    std::vector<ProfileDialogAction> actions { ProfileDialogAction::report };
    // A blocked person gets report, unblock, share, with no mute entry even if followed. An absent
    // flag counts as not blocked.
    if (isSet(blockedByMe))
        actions.push_back(ProfileDialogAction::unblock);
    else
    {
        actions.push_back(ProfileDialogAction::block);
        // Muting is offered only for people the user follows: followed and muted gives report,
        // block, unmute, share, while not followed gives report, block, share.
        if (isSet(followedByMe))
            actions.push_back(isSet(mutedByMe) ? ProfileDialogAction::unmute : ProfileDialogAction::mute);
    }
    actions.push_back(ProfileDialogAction::share);
    return actions;
}
