/*
 * Reads a profile, which other answers also nest. Only the id and the two names are required, so a
 * shorter profile object with just these keys is accepted.
 */
#include "ProfileResponse.h"

#include "utils/JsonReader.h"

ProfileResponse ProfileResponse::fromJson(const nlohmann::ordered_json& json)
{
    const JsonReader reader(json, "ProfileResponse");
    ProfileResponse profile;
    profile.userId = reader.requiredString("userId");
    profile.username = reader.requiredString("username");
    profile.name = reader.requiredString("name");
    // Once read, an absent flag can't be told from one sent as false.
    profile.followsMe = reader.optionalBool("followsMe").value_or(false);
    profile.followedByMe = reader.optionalBool("followedByMe").value_or(false);
    profile.followRequested = reader.optionalBool("followRequested").value_or(false);
    profile.requestedToFollow = reader.optionalBool("requestedToFollow").value_or(false);
    profile.hasPrivateProfile = reader.optionalBool("hasPrivateProfile").value_or(false);
    profile.blockedByMe = reader.optionalBool("blockedByMe").value_or(false);
    profile.mutedByMe = reader.optionalBool("mutedByMe").value_or(false);
    // Pictures and location stay optional instead, so a caller must test them before use.
    profile.profilePictureUrl = reader.optionalString("profilePictureUrl");
    profile.profileThumbnailUrl = reader.optionalString("profileThumbnailUrl");
    // An absent count becomes 0, the same as a profile that has no followers.
    profile.followers = reader.optionalInt("followers").value_or(0);
    profile.following = reader.optionalInt("following").value_or(0);
    profile.me = reader.optionalBool("me").value_or(false);
    profile.location = reader.optionalString("location");
    return profile;
}
