// The profile record: its stored JSON form, the server copy, the action sheet's entries and equality.
#include "ProfileTestPrinters.h"
#include "models/classes/ProfileUser.h"
#include "utils/JsonFormatError.h"

#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;
using Action = ProfileDialogAction;

} // namespace

TEST(ProfileUser, toJsonWritesTheSeventeenKeysInOrderWithNullsForAbsentFields)
{
    // Activity and achievements are both filled in so that a key written for either would show up
    // in the comparison below; the expected list has neither.
    ProfileUser user;
    user.id = QStringLiteral("u1");
    user.followedByMe = false;
    user.followers = 12;
    user.activity = ProfileActivityResponse {};
    user.achievements = std::vector<ProfileCourseAchievements> { {} };
    const Json json = user.toJson();
    const std::vector<std::string> keys { "id", "username", "name", "location", "timeCreated", "profileThumbnailUrl",
        "profilePictureUrl", "followsMe", "followedByMe", "followRequested", "blockedByMe", "mutedByMe",
        "requestedToFollow", "hasPrivateProfile", "me", "followers", "following" };
    // The ordered JSON type iterates in insertion order, so comparing the two lists checks the
    // order of the keys as well as their names.
    std::vector<std::string> written;
    for (const auto& [key, value] : json.items())
        written.push_back(key);
    EXPECT_EQ(written, keys);
    EXPECT_EQ(json["id"], "u1");
    // The object is const, so indexing it adds nothing: a null read here was written by toJson.
    EXPECT_TRUE(json["username"].is_null());
    EXPECT_TRUE(json["timeCreated"].is_null());
    EXPECT_EQ(json["followedByMe"], false) << "a present false stays false, not null";
    EXPECT_TRUE(json["followsMe"].is_null());
    EXPECT_EQ(json["followers"], 12);
    EXPECT_TRUE(json["following"].is_null());
}

TEST(ProfileUser, aJsonRoundTripKeepsFieldsAndCountsButNotActivityOrAchievements)
{
    ProfileUser user;
    user.id = QStringLiteral("u1");
    user.name = QStringLiteral("Zoë");
    // The 400 ms are there on purpose: the times are compared as whole values below, so a stored
    // form cut to seconds would fail.
    user.timeCreated = QDateTime(QDate(2025, 3, 4), QTime(10, 20, 30, 400), Qt::UTC);
    user.hasPrivateProfile = true;
    user.followers = 12;
    user.following = 3;
    user.activity = ProfileActivityResponse {};
    // An empty list is still a present value, so its absence after the round trip means that it
    // was dropped, not that it came back empty.
    user.achievements = std::vector<ProfileCourseAchievements> {};
    // Going through text gives fromJson the types a parser produces, not the ones toJson put in:
    // nlohmann parses 12 as an unsigned number, for example, whatever integer type was stored.
    const ProfileUser back = ProfileUser::fromJson(Json::parse(user.toJson().dump()));
    EXPECT_EQ(back.id, user.id);
    EXPECT_EQ(back.name, user.name);
    EXPECT_EQ(back.timeCreated, user.timeCreated);
    EXPECT_EQ(back.hasPrivateProfile, std::optional<bool>(true));
    EXPECT_EQ(back.followers, std::optional<qint64>(12));
    EXPECT_EQ(back.following, std::optional<qint64>(3));
    EXPECT_FALSE(back.followsMe.has_value());
    EXPECT_FALSE(back.activity.has_value());
    EXPECT_FALSE(back.achievements.has_value());
}

TEST(ProfileUser, fromJsonLeavesMissingKeysAbsentAndRefusesWrongTypesAndBadDates)
{
    // A null and a missing key must both read as absent: followers is null here and following is
    // not there at all.
    const ProfileUser sparse = ProfileUser::fromJson(Json::parse(R"({"id":"a","followers":null})"));
    EXPECT_EQ(sparse.id, std::optional<QString>(QStringLiteral("a")));
    EXPECT_FALSE(sparse.followers.has_value());
    EXPECT_FALSE(sparse.following.has_value());

    // Every text is well-formed JSON, so the parser accepts it and the exception has to come from
    // fromJson. The rows cover a top level that is no object, values of the wrong type, a count
    // with a fraction, and a date that is unreadable or a number.
    const char* bad[] = {
        R"([])",
        R"("text")",
        R"({"id":7})",
        R"({"followsMe":"yes"})",
        R"({"followers":"12"})",
        R"({"followers":1.5})",
        R"({"timeCreated":"yesterday"})",
        R"({"timeCreated":20250101})",
    };
    for (const char* text : bad)
    {
        SCOPED_TRACE(text);
        EXPECT_THROW(ProfileUser::fromJson(Json::parse(text)), JsonFormatError);
    }
}

TEST(ProfileUser, fromTheServerRecordEveryFlagAndCountIsPresent)
{
    // Only one flag and one count are set. Those left at the response's defaults must arrive as a
    // present false or 0, which is how a server copy differs from a sparse stored record.
    ProfileResponse response;
    response.userId = QStringLiteral("srv");
    response.followedByMe = true;
    response.followers = 5;
    const ProfileUser user = ProfileUser::from(response);
    EXPECT_EQ(user.id, std::optional<QString>(QStringLiteral("srv")));
    EXPECT_EQ(user.followedByMe, std::optional<bool>(true));
    EXPECT_EQ(user.blockedByMe, std::optional<bool>(false));
    EXPECT_EQ(user.following, std::optional<qint64>(0));
    EXPECT_FALSE(user.timeCreated.has_value());
}

TEST(ProfileUser, dialogActionsFollowBlockAndFollowState)
{
    // Absent flags act like false. Mute or unmute is offered only for a followed user who isn't
    // blocked: not followed but muted (false, false, true) gives no such entry, and blocked,
    // followed and muted gives just unblock in the middle. The lists are compared as vectors, so
    // the order of the entries counts too.
    const struct
    {
        std::optional<bool> blocked, followed, muted;
        std::vector<Action> actions;
    } cases[] = {
        { std::nullopt, std::nullopt, std::nullopt, { Action::report, Action::block, Action::share } },
        { false, true, false, { Action::report, Action::block, Action::mute, Action::share } },
        { false, true, true, { Action::report, Action::block, Action::unmute, Action::share } },
        { false, false, true, { Action::report, Action::block, Action::share } },
        { true, true, true, { Action::report, Action::unblock, Action::share } },
        { true, false, false, { Action::report, Action::unblock, Action::share } },
    };
    for (const auto& c : cases)
    {
        ProfileUser user;
        user.blockedByMe = c.blocked;
        user.followedByMe = c.followed;
        user.mutedByMe = c.muted;
        EXPECT_EQ(user.dialogActions(), c.actions);
    }
}

TEST(ProfileUser, recordsAreEqualByIdAlone)
{
    // The flags of the first two records differ on purpose; sharing the id "x" is enough to make
    // them equal.
    ProfileUser a;
    a.id = QStringLiteral("x");
    a.followedByMe = true;
    ProfileUser b;
    b.id = QStringLiteral("x");
    b.blockedByMe = true;
    ProfileUser c;
    c.id = QStringLiteral("y");
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a == c);
    // Two records without an id are equal to each other, but an absent id doesn't match "x".
    EXPECT_EQ(ProfileUser(), ProfileUser());
    EXPECT_FALSE(ProfileUser() == a);
}
