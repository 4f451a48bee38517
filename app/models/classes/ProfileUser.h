#pragma once

#include "models/classes/ProfileCourseAchievements.h"
#include "models/enums/ProfileDialogAction.h"
#include "models/responses/ProfileActivityResponse.h"
#include "models/responses/ProfileResponse.h"

#include <QDateTime>
#include <QString>
#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

// A person as every community screen sees them: identity and picture, the relations between the signed-in
// user and them, the two follow counts and, in memory only, the activity summary and course achievements a
// screen has loaded. Every field may be absent. The community actions change a record in place, so lists
// hold records through shared pointers and every view of the same record shows the change.
struct ProfileUser
{
    std::optional<QString> id;
    std::optional<QString> username;
    std::optional<QString> name;
    std::optional<QString> location;
    std::optional<QDateTime> timeCreated;
    std::optional<QString> profileThumbnailUrl;
    std::optional<QString> profilePictureUrl;
    std::optional<bool> followsMe;
    std::optional<bool> followedByMe;
    std::optional<bool> followRequested;
    std::optional<bool> blockedByMe;
    std::optional<bool> mutedByMe;
    std::optional<bool> requestedToFollow;
    std::optional<bool> hasPrivateProfile;
    std::optional<bool> me;
    std::optional<qint64> followers;
    std::optional<qint64> following;
    std::optional<ProfileActivityResponse> activity;
    std::optional<std::vector<ProfileCourseAchievements>> achievements;

    // A flag counts only when present and true. Read flags through this: an optional's own truth value is
    // whether it is present.
    static bool isSet(const std::optional<bool>& flag) { return flag.value_or(false); }

    // Every flag and both counts present, as the server's record defaults them.
    static ProfileUser from(const ProfileResponse& profile);
    // Strict: a value of the wrong type or a date that is not ISO-8601 throws JsonFormatError. A missing key
    // or null leaves the field absent.
    static ProfileUser fromJson(const nlohmann::ordered_json& json);
    // The seventeen stored keys in their order, absent fields as null; activity and achievements are not
    // written.
    nlohmann::ordered_json toJson() const;

    // The entries of the profile action sheet for this person.
    std::vector<ProfileDialogAction> dialogActions() const;

    // The same person: equal ids (two records without an id are equal too).
    bool operator==(const ProfileUser& other) const { return id == other.id; }
};
