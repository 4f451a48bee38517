/*
 * Reads the user's record: identity, verification, privacy and creation time are required, while
 * the personal details and settings may be absent.
 */
#include "UserResponse.h"

#include "utils/JsonReader.h"

UserResponse UserResponse::fromJson(const nlohmann::ordered_json& json)
{
    const JsonReader reader(json, "UserResponse");
    UserResponse user;
    user.username = reader.requiredString("username");
    user.name = reader.requiredString("name");
    user.email = reader.requiredString("email");
    user.verified = reader.requiredBool("verified");
    user.hasPrivateProfile = reader.requiredBool("hasPrivateProfile");
    user.timeCreated = reader.requiredDateTime("timeCreated");
    // From here on an absent key leaves the member empty and does not fail the reading.
    user.dateOfBirth = reader.optionalDateTime("dateOfBirth");
    user.profileThumbnailUrl = reader.optionalString("profileThumbnailUrl");
    user.profilePictureUrl = reader.optionalString("profilePictureUrl");
    user.selectedDrumKitId = reader.optionalInt("selectedDrumKitId");
    user.countryCode = reader.optionalString("countryCode");
    user.regionCode = reader.optionalString("regionCode");
    user.city = reader.optionalString("city");
    // Unlike the flags of ProfileResponse, these get no default: an absent setting stays distinct
    // from one switched off, and the choice of a default is left to the caller.
    user.newFollowerNotification = reader.optionalBool("newFollowerNotification");
    user.followRequestNotification = reader.optionalBool("followRequestNotification");
    user.acceptedFollowRequestNotification = reader.optionalBool("acceptedFollowRequestNotification");
    user.hasUnreadMessages = reader.optionalBool("hasUnreadMessages");
    return user;
}
