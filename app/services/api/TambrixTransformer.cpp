/*
 * Flattens a user record into one JSON object of column values: flags become 1 or 0, dates become
 * ISO text with milliseconds, and absent optional values become null, except the notification
 * flags, which fall back to 0.
 */
#include "TambrixTransformer.h"

#include <QDateTime>

namespace {

// An empty string stays an empty string; only an absent value gives null.
nlohmann::ordered_json text(const std::optional<QString>& value)
{
    return value ? nlohmann::ordered_json(value->toStdString()) : nlohmann::ordered_json(nullptr);
}

// An invalid date gives an empty string, not null; a UTC time ends in "Z".
nlohmann::ordered_json dateTime(const QDateTime& value)
{
    return value.toString(Qt::ISODateWithMs).toStdString();
}

} // namespace

nlohmann::ordered_json TambrixTransformer::transformUser(const UserResponse& user)
{
    const auto flag = [](bool value) { return value ? 1 : 0; };
    // Absent values keep their key, so the object has the same columns for every user.
    return {
        { "username", user.username.toStdString() },
        { "name", user.name.toStdString() },
        { "email", user.email.toStdString() },
        { "verified", flag(user.verified) },
        { "time_created", dateTime(user.timeCreated) },
        { "date_of_birth", user.dateOfBirth ? dateTime(*user.dateOfBirth) : nlohmann::ordered_json(nullptr) },
        { "profile_thumbnail_url", text(user.profileThumbnailUrl) },
        { "profile_picture_url", text(user.profilePictureUrl) },
        { "selected_drum_kit_id",
            user.selectedDrumKitId ? nlohmann::ordered_json(*user.selectedDrumKitId) : nlohmann::ordered_json(nullptr) },
        { "has_private_profile", flag(user.hasPrivateProfile) },
        { "country_code", text(user.countryCode) },
        { "region_code", text(user.regionCode) },
        { "city", text(user.city) },
        { "new_follower_notification", flag(user.newFollowerNotification.value_or(false)) },
        { "follow_request_notification", flag(user.followRequestNotification.value_or(false)) },
        { "accepted_follow_request_notification", flag(user.acceptedFollowRequestNotification.value_or(false)) },
    };
}
