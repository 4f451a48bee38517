/*
 * Converts the user to and from a JSON map and formats the user's place for display. Every column
 * is read as optional, so an empty map yields a user with no values set, but a value of the wrong
 * type still throws. toJson writes all the keys, with null for each unset value, so unset never
 * turns into 0 or "".
 */
#include "User.h"

#include "JsonFields.h"
#include "models/classes/CountryTable.h"

#include <QStringList>

User User::fromJson(const nlohmann::ordered_json& json)
{
    User record;
    record.id = JsonFields::optionalInt(json, "id");
    record.username = JsonFields::optionalQText(json, "username");
    record.name = JsonFields::optionalQText(json, "name");
    record.email = JsonFields::optionalQText(json, "email");
    record.verified = JsonFields::optionalInt(json, "verified");
    // Missing or null gives no date, but a text that does not parse as ISO-8601 throws instead of
    // being treated as unset.
    record.timeCreated = JsonFields::optionalDate(json, "time_created");
    record.dateOfBirth = JsonFields::optionalDate(json, "date_of_birth");
    record.profileThumbnailUrl = JsonFields::optionalQText(json, "profile_thumbnail_url");
    record.profilePictureUrl = JsonFields::optionalQText(json, "profile_picture_url");
    record.selectedDrumKitId = JsonFields::optionalInt(json, "selected_drum_kit_id");
    record.hasPrivateProfile = JsonFields::optionalInt(json, "has_private_profile");
    record.countryCode = JsonFields::optionalQText(json, "country_code");
    record.regionCode = JsonFields::optionalQText(json, "region_code");
    record.city = JsonFields::optionalQText(json, "city");
    record.newFollowerNotification = JsonFields::optionalInt(json, "new_follower_notification");
    record.followRequestNotification = JsonFields::optionalInt(json, "follow_request_notification");
    record.acceptedFollowRequestNotification = JsonFields::optionalInt(json, "accepted_follow_request_notification");
    return record;
}

nlohmann::ordered_json User::toJson() const
{
    nlohmann::ordered_json json;
    json["id"] = JsonFields::orNull(id);
    json["username"] = JsonFields::textOrNull(username);
    json["name"] = JsonFields::textOrNull(name);
    json["email"] = JsonFields::textOrNull(email);
    json["verified"] = JsonFields::orNull(verified);
    json["time_created"] = JsonFields::dateOrNull(timeCreated);
    json["date_of_birth"] = JsonFields::dateOrNull(dateOfBirth);
    json["profile_thumbnail_url"] = JsonFields::textOrNull(profileThumbnailUrl);
    json["profile_picture_url"] = JsonFields::textOrNull(profilePictureUrl);
    json["selected_drum_kit_id"] = JsonFields::orNull(selectedDrumKitId);
    json["has_private_profile"] = JsonFields::orNull(hasPrivateProfile);
    json["country_code"] = JsonFields::textOrNull(countryCode);
    json["region_code"] = JsonFields::textOrNull(regionCode);
    json["city"] = JsonFields::textOrNull(city);
    json["new_follower_notification"] = JsonFields::orNull(newFollowerNotification);
    json["follow_request_notification"] = JsonFields::orNull(followRequestNotification);
    json["accepted_follow_request_notification"] = JsonFields::orNull(acceptedFollowRequestNotification);
    return json;
}

QString User::location(const CountryTable& countries) const
{
    // A null city and an empty one are treated alike from here on.
    const QString cityText = city.value_or(QString());
    // Without a country code the table is not asked; a code it has no name for also leaves the
    // country empty.
    const auto country = countryCode ? countries.countryName(*countryCode) : std::nullopt;
    // With no country the region is left out as well, so the result is the city alone or "-". Past
    // this check countryCode is known to be set, which the dereference in the region test relies
    // on.
    if (!country)
        return cityText.isEmpty() ? QStringLiteral("-") : cityText;
    QStringList parts;
    if (!cityText.isEmpty())
        parts << cityText;
    // The region appears as its code, and only if the table lists it under this country. With city
    // "Austin", region "TX" and a country named "United States", the result is "Austin, TX, United
    // States"; without the city it is "TX, United States".
    if (regionCode && countries.hasRegion(*countryCode, *regionCode))
        parts << *regionCode;
    parts << *country;
    return parts.join(", ");
}
