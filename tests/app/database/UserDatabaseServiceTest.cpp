/*
 * Follows a user record from the server's answer or a registration into the users table, back out,
 * and through sign-out. The kit number needs care on the way: the server sends its own id, which
 * is matched to a local kit when the record is stored. The later tests need no database and check
 * the JSON form of a user and the location text, the latter with a small country table in place of
 * real data.
 */
#include "DatabaseFixture.h"

#include "services/database/SyncDatabaseService.h"
#include "models/classes/CountryTable.h"
#include "services/database/UserDatabaseService.h"

class UserStoreTest : public DatabaseFixture
{
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        open();
    }

    // A user as the server sends it, its kit field holding the server's kit id.
    static User fromServer(std::optional<int> serverKit)
    {
        User user;
        user.id = 4711;
        user.username = "drummer";
        user.name = "Ada";
        user.email = "ada@example.com";
        user.verified = 1;
        // Built in UTC, so that the stored and the JSON forms do not depend on the time zone of
        // the machine.
        user.timeCreated = QDateTime(QDate(2024, 3, 1), QTime(9, 30), QTimeZone::utc());
        user.selectedDrumKitId = serverKit;
        user.countryCode = "US";
        user.newFollowerNotification = 1;
        return user;
    }

    // Passed to registration as the source of the creation time. It does not advance by itself
    // during the test, so exact equality with now() holds.
    ManualClock clock;
};

TEST_F(UserStoreTest, SignedOutHasNoUser) { EXPECT_FALSE(UserDatabaseService::getUserFromDatabase()); }

TEST_F(UserStoreTest, ServerKitIdBecomesTheLocalKitWithThatBackendId)
{
    // The server's id 3 matches a local kit. No kit has the backend id 99, so the user is stored
    // without a kit instead of with a dangling number.
    const std::vector<std::pair<int, std::optional<int>>> cases { { 3, 3 }, { 99, std::nullopt } };
    for (const auto& [serverKit, localKit] : cases)
    {
        const User stored = UserDatabaseService::storeUser(fromServer(serverKit));
        EXPECT_EQ(stored.selectedDrumKitId, localKit) << serverKit;
        const auto read = UserDatabaseService::getUserFromDatabase();
        ASSERT_TRUE(read);
        EXPECT_EQ(read->selectedDrumKitId, localKit);
        EXPECT_EQ(read->username, "drummer");
        EXPECT_EQ(read->timeCreated, fromServer(serverKit).timeCreated);
        // storeUser returns the record as stored, with the same id as a later read.
        EXPECT_EQ(read->id, stored.id);
    }
    EXPECT_EQ(rows("users"), 1); // the second answer updated the row
}

TEST_F(UserStoreTest, RegistrationAlwaysInsertsAndUpdatesChangeEveryRow)
{
    EXPECT_TRUE(UserDatabaseService::insertUser(true, "First", "a@b.c", clock));
    // The result repeats the verified flag passed in. False does not mean that nothing was stored:
    // there are two rows afterwards.
    EXPECT_FALSE(UserDatabaseService::insertUser(false, "Second", "d@e.f", clock));
    EXPECT_EQ(rows("users"), 2);
    // With several rows stored, the first one inserted is the current user.
    const auto first = UserDatabaseService::getUserFromDatabase();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "First");
    EXPECT_EQ(first->verified, 1);
    EXPECT_EQ(first->timeCreated, clock.now());
    EXPECT_FALSE(first->selectedDrumKitId);

    // Has no user argument and sets the kit in every row, so both users now have kit 4.
    EXPECT_TRUE(UserDatabaseService::selectDrumKitByBackendId(4));
    EXPECT_EQ(count("SELECT COUNT(*) FROM users WHERE selected_drum_kit_id = 4"), 2);
    // An unknown backend id is reported with false and leaves the earlier choice in place, which
    // the repeated count of 2 shows.
    EXPECT_FALSE(UserDatabaseService::selectDrumKitByBackendId(42));
    EXPECT_EQ(count("SELECT COUNT(*) FROM users WHERE selected_drum_kit_id = 4"), 2);
}

TEST_F(UserStoreTest, SignOutWipesContentAndSettingsButKeepsAssignmentsAndTooltips)
{
    UserDatabaseService::storeUser(fromServer(2));
    // Changes the shipped kits, so the test can tell restored content from content left alone.
    db().exec("UPDATE drum_kits SET left_handed = 1");
    db().exec("INSERT INTO assignments (device_name, assignment_part_id, midi_note) VALUES ('K', 12, 36)");
    db().exec("INSERT INTO tooltips (id, text, sample_file) VALUES (1, 't', 's')");
    SyncDatabaseService::insertError("/users/drumkit", "PUT", std::nullopt, FailedRequestType::updateUserDrumKit);
    settings->setInt("selectedDrumKit", 3);
    settings->setString("language", "ja");

    // In the sign-out's order: the queue is the leaving user's while that user is still stored.
    SyncDatabaseService::clearQueue();
    UserDatabaseService::clearLocalState(*settings);

    EXPECT_EQ(rows("users"), 0);
    // The kits are back at their initial state, not gone: five rows again, with left_handed at 0.
    EXPECT_EQ(rows("drum_kits"), 5);
    EXPECT_EQ(count("SELECT SUM(left_handed) FROM drum_kits"), 0);
    EXPECT_EQ(rows("samples"), 469);
    EXPECT_EQ(rows("assignments"), 1);
    EXPECT_EQ(rows("tooltips"), 1);
    EXPECT_EQ(rows("failed_requests"), 0);
    EXPECT_FALSE(settings->contains("selectedDrumKit"));
    EXPECT_FALSE(settings->contains("language"));
    // Reads true even after the wipe, while the kit and language settings are gone.
    EXPECT_EQ(settings->getBool("tried_onboarding"), true);
}

TEST_F(UserStoreTest, RecordRoundTripsThroughItsJson)
{
    const User user = fromServer(1);
    EXPECT_EQ(User::fromJson(user.toJson()), user);
    const auto json = user.toJson();
    EXPECT_EQ(json["time_created"], "2024-03-01T09:30:00.000Z");
    // An unset field is written as null rather than left out.
    EXPECT_TRUE(json["city"].is_null());
    EXPECT_FALSE(json.contains("tried_first_song"));
    // The wrong type for one field and a value that is no object must both end in
    // std::runtime_error. The JSON library's own exceptions do not derive from it, so letting them
    // through would fail here.
    EXPECT_THROW(User::fromJson(nlohmann::ordered_json { { "verified", "yes" } }), std::runtime_error);
    EXPECT_THROW(User::fromJson(nlohmann::ordered_json::array()), std::runtime_error);
}

namespace {

// Knows two countries and one region, which is enough to reach both the found and the not-found
// branch of each lookup.
class TwoCountries : public CountryTable
{
public:
    std::optional<QString> countryName(const QString& code) const override
    {
        if (code == "US")
            return QString("United States");
        if (code == "DE")
            return QString("Germany");
        return std::nullopt;
    }
    bool hasRegion(const QString& country, const QString& region) const override
    {
        return country == "US" && region == "CA";
    }
};

} // namespace

TEST(UserLocation, JoinsCityRegionAndCountry)
{
    struct Case
    {
        std::optional<QString> country, region, city;
        QString expected;
    };
    // Unknown parts are dropped instead of shown as codes: region XX disappears from the Reno
    // line, and country ZZ leaves just the city. When no part remains, the result is "-".
    const std::vector<Case> cases {
        { "US", "CA", "San Diego", "San Diego, CA, United States" },
        { "US", "CA", std::nullopt, "CA, United States" },
        { "US", "XX", "Reno", "Reno, United States" },
        { "DE", std::nullopt, std::nullopt, "Germany" },
        { "ZZ", std::nullopt, std::nullopt, "-" },
        { "ZZ", std::nullopt, "Atlantis", "Atlantis" },
        { std::nullopt, std::nullopt, std::nullopt, "-" },
    };
    const TwoCountries countries;
    for (const Case& c : cases)
    {
        // A new user for each case, so no field carries over from the one before.
        User user;
        user.countryCode = c.country;
        user.regionCode = c.region;
        user.city = c.city;
        EXPECT_EQ(user.location(countries), c.expected) << c.expected.toStdString();
    }
}
