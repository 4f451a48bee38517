// The double's seeded community, as the follow lists and the notifications page meet it, and the
// notification hooks of this platform.
#include "ApiTestFixture.h"

#include "models/provider/NotificationModel.h"
#include "models/provider/UserModel.h"
#include "services/api/services/ProfileApiService.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>

// Signs in before each test and then clears the server's journal, so the requests made by the
// sign-in are not left in it.
class SocialDoubleTest : public ApiTestFixture
{
protected:
    void SetUp() override
    {
        ApiTestFixture::SetUp();
        signIn();
        server->clearJournal();
    }

    // A profile without a name adds an empty string instead of being skipped, so the list keeps
    // one entry per profile, in the order received, and an unnamed one makes a comparison fail.
    static std::vector<QString> names(const std::vector<ProfileUser>& profiles)
    {
        std::vector<QString> list;
        for (const ProfileUser& profile : profiles)
            list.push_back(profile.name.value_or(QString()));
        return list;
    }
    // The one search result whose name is or starts with the query's words.
    ProfileUser find(const QString& query)
    {
        // Only the first result page is looked at. The prefix has to end in a space: "Rae" finds
        // "Rae Reserved", while "Drummer 3" does not find "Drummer 30".
        const auto found = run(ProfileApiService::searchProfiles(query, 0));
        const auto exact = std::find_if(found.begin(), found.end(), [&](const ProfileUser& profile) {
            const QString name = profile.name.value_or(QString());
            return name == query || name.startsWith(query + QLatin1Char(' '));
        });
        // A miss marks the test as failed but does not stop it. The caller then gets an empty
        // profile, which is why the ids are read with value_or, and the end iterator is not
        // dereferenced.
        EXPECT_NE(exact, found.end()) << query.toStdString();
        return exact == found.end() ? ProfileUser {} : *exact;
    }
};

TEST_F(SocialDoubleTest, theTeacherHasASentRequestAMutedAndABlockedUserAndTwoPrivateProfilesExist)
{
    EXPECT_EQ(names(run(ProfileApiService::getSentFollowRequests(0))), std::vector<QString> { "Rae Reserved" });
    EXPECT_EQ(names(run(ProfileApiService::getMutedUsers(0))), std::vector<QString> { "Drummer 2" });
    EXPECT_EQ(names(run(ProfileApiService::getBlockedUsers(0))), std::vector<QString> { "Drummer 30" });

    const ProfileUser rae = find(QStringLiteral("Rae"));
    EXPECT_TRUE(ProfileUser::isSet(rae.hasPrivateProfile));
    EXPECT_TRUE(ProfileUser::isSet(rae.followRequested));
    const ProfileUser pia = find(QStringLiteral("Pia"));
    EXPECT_TRUE(ProfileUser::isSet(pia.hasPrivateProfile));
    EXPECT_FALSE(ProfileUser::isSet(pia.followRequested));

    // Following a private profile adds a request behind the one already sent, and the list is
    // compared in that order.
    run(ProfileApiService::follow(pia.id.value_or(QString())));
    EXPECT_EQ(names(run(ProfileApiService::getSentFollowRequests(0))), (std::vector<QString> { "Rae Reserved", "Pia Private" }))
        << "a private profile is asked, not followed";
    // A profile is a plain value from one response, so it is fetched again to see the state after
    // the request.
    EXPECT_FALSE(ProfileUser::isSet(find(QStringLiteral("Pia")).followedByMe));
}

TEST_F(SocialDoubleTest, blockingDropsTheFollowsAndRequestsBetweenBothWays)
{
    // Drummer 3 and the teacher follow each other; Drummer 41 asks to follow her.
    const ProfileUser both = find(QStringLiteral("Drummer 3"));
    // Both directions must exist beforehand, or the check after the block would pass without the
    // block having removed anything.
    ASSERT_TRUE(ProfileUser::isSet(both.followsMe) && ProfileUser::isSet(both.followedByMe));
    run(ProfileApiService::block(both.id.value_or(QString())));
    const ProfileUser blocked = find(QStringLiteral("Drummer 3"));
    EXPECT_TRUE(ProfileUser::isSet(blocked.blockedByMe));
    EXPECT_FALSE(ProfileUser::isSet(blocked.followsMe) || ProfileUser::isSet(blocked.followedByMe));

    const ProfileUser asking = find(QStringLiteral("Drummer 41"));
    ASSERT_TRUE(ProfileUser::isSet(asking.requestedToFollow));
    run(ProfileApiService::block(asking.id.value_or(QString())));
    EXPECT_FALSE(ProfileUser::isSet(find(QStringLiteral("Drummer 41")).requestedToFollow));

    // The list is expected to be empty at the end, so the request to Rae must be the only one left
    // when she is blocked.
    run(ProfileApiService::follow(find(QStringLiteral("Rae")).id.value_or(QString())));
    const QString rae = find(QStringLiteral("Rae")).id.value_or(QString());
    run(ProfileApiService::block(rae));
    EXPECT_TRUE(run(ProfileApiService::getSentFollowRequests(0)).empty()) << "the own request goes too";
}

TEST_F(SocialDoubleTest, theLastNotificationNamesNobodyAndSeededPicturesAreServedFromTheDoublesOrigin)
{
    // Pages are counted from 0 and hold up to 20 entries: 25 follower notes and one welcome note
    // make 26, which gives 20 and 6. The last entry of the second page is therefore the last of
    // all.
    const auto first = run(ProfileApiService::getUserNotifications(0));
    const auto second = run(ProfileApiService::getUserNotifications(1));
    ASSERT_EQ(first.size(), 20u);
    ASSERT_EQ(second.size(), 6u) << "25 followers and the welcome note";
    EXPECT_FALSE(second.back().destinationUser.has_value());
    EXPECT_EQ(second.back().title, "Welcome to Tambrix");

    const auto followers = run(ProfileApiService::getOwnFollowers(0));
    const ProfileUser& withPicture = followers.at(0); // Drummer 1
    ASSERT_TRUE(withPicture.profileThumbnailUrl.has_value());
    const QUrl address(*withPicture.profileThumbnailUrl);
    EXPECT_EQ(address.host(), "127.0.0.1");
    EXPECT_EQ(address.port(), server->url().port());
    EXPECT_FALSE(followers.at(1).profileThumbnailUrl.has_value()) << "even drummers have none";

    // The picture is fetched with a plain network manager instead of the API client, so the
    // address has to work by itself.
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(address));
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return reply->isFinished(); }, 10000));
    const QImage picture = QImage::fromData(reply->readAll());
    reply->deleteLater();
    // Bytes that are not a picture give a null image of size 0 x 0, so this check also catches a
    // failed download.
    EXPECT_EQ(picture.size(), QSize(96, 96));
}

TEST(NotificationModelTest, sendsNoTokenAndNeverAsksForTheNotificationsPage)
{
    NotificationModel model;
    UserModel user(std::nullopt);
    bool sent = false;
    // The coroutine gets all it needs as parameters, not captures: the lambda is a temporary that
    // is gone after this statement, while parameters live in the coroutine's frame. A QCoro task
    // starts running when called, so with no event loop turn in between, the flag is set only if
    // nothing suspended for long.
    auto token = [](NotificationModel& notifications, UserModel& owner, bool* done) -> QCoro::Task<> {
        co_await notifications.sendCurrentToken(owner);
        *done = true;
    }(model, user, &sent);
    EXPECT_TRUE(sent) << "completes at once";
    // Starts as true so that only a real answer can make it false.
    bool navigate = true;
    auto ask = [](NotificationModel& notifications, bool* answer) -> QCoro::Task<> {
        *answer = co_await notifications.shouldNavigateToNotificationScreen();
    }(model, &navigate);
    EXPECT_FALSE(navigate);
}
