// The user and profile services end to end against the double.
#include "ApiTestFixture.h"

#include "models/responses/ErrorResponse.h"
#include "services/api/services/ProfileApiService.h"
#include "services/api/services/UserApiService.h"
#include "utils/JsonFormatError.h"

using Json = nlohmann::ordered_json;

// Starts each test signed in, with an empty request journal and no recorded session calls. Tests
// that compare the number of requests, such as the search test with its journal size of 1, depend
// on that clean start.
class UserAndProfileTest : public ApiTestFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the sign-in and the two clearings below work on the
        // inherited server and session.
        ApiTestFixture::SetUp();
        signIn();
        server->clearJournal();
        session.calls.clear();
    }
};

TEST_F(UserAndProfileTest, TheUserFetchWaitsASecondOnTheScheduler)
{
    bool done = false;
    // The session and the flag are passed as parameters and not captured: the lambda object is
    // gone at the end of this statement, while parameters are kept in the coroutine's own frame.
    // The task starts at once and runs to its first suspension, so the wait is already under way
    // when the clock is advanced.
    auto fetch = [](RecordingUserSession* user, bool* finished) -> QCoro::Task<> {
        co_await UserApiService::getUser(*user);
        *finished = true;
    }(&session, &done);
    scheduler.advance(std::chrono::milliseconds(999));
    // A request sent too early would need the event loop to get out, so the loop is turned before
    // the journal is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(server->requestsTo("GET", "/users/self").empty());
    // 999 ms and 1 ms make exactly the second the fetch waits for. The request itself still needs
    // real turns of the event loop, hence the wait for the flag below.
    scheduler.advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return done; }));
    EXPECT_EQ(server->requestsTo("GET", "/users/self").size(), 1u);
}

TEST_F(UserAndProfileTest, EditingTheProfileSendsEveryKeyAndStoresTheAnswer)
{
    // Only three fields are set. The others must still go out, as null, which the key count of 10
    // and the two null checks below confirm.
    UpdateUserRequest request;
    request.newName = "Dana D.";
    request.city = "Oslo";
    request.privateProfile = true;
    const Json stored = run(UserApiService::updateUser(session, request));
    EXPECT_EQ(stored["name"], "Dana D.");
    EXPECT_EQ(stored["city"], "Oslo");
    // The flag is sent as a JSON boolean but comes back as the number 1, so code that reads the
    // stored user must accept a number here.
    EXPECT_EQ(stored["has_private_profile"], 1);

    const Json body = Json::parse(server->requestsTo("PUT", "/users/self").at(0)["body"].get<std::string>());
    EXPECT_EQ(body.size(), 10u);
    EXPECT_TRUE(body["newUsername"].is_null());
    EXPECT_TRUE(body["acceptedFollowRequestNotification"].is_null());
    EXPECT_EQ(body["privateProfile"], true);
}

TEST_F(UserAndProfileTest, APhotoUploadIsOneJpegFieldWithoutFileNameAndIsSentWholeAgainAfterARefresh)
{
    // The picture is 4 + 2048 = 2052 bytes. The size check on each upload would reveal a second
    // attempt that sent only a remainder.
    const QByteArray jpeg = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(2048, 'x');
    // With the access token expired, the upload reaches the server twice: once before the refresh
    // and once after it.
    markStoredAccessTokenExpired();
    run(UserApiService::uploadPhoto(session, jpeg));
    const auto uploads = server->requestsTo("POST", "/users/self/profile");
    ASSERT_EQ(uploads.size(), 2u);
    for (const Json& upload : uploads)
    {
        ASSERT_EQ(upload["files"].size(), 1u);
        EXPECT_EQ(upload["files"][0]["name"], "picture");
        EXPECT_EQ(upload["files"][0]["contentType"], "image/jpeg");
        // The part carries a content type but no file name, and it must look the same in both
        // attempts.
        EXPECT_EQ(upload["files"][0]["filename"], "");
        EXPECT_EQ(upload["files"][0]["size"], jpeg.size());
    }
    EXPECT_TRUE(session.storedUser["profile_picture_url"].is_string());

    run(UserApiService::removePhoto(session));
    EXPECT_TRUE(session.storedUser["profile_picture_url"].is_null());
}

TEST_F(UserAndProfileTest, AKitChoiceWithoutNetworkIsQueuedOnceAndFailsAsNetworkIssue)
{
    // With times at -1 the fault stays armed until clearFaults, so a repeated attempt would not
    // get through either.
    server->armFault({ { "path", "/users/self/drumkit" }, { "kind", "drop" }, { "times", -1 } });
    try
    {
        run(UserApiService::updateUserDrumKit(session, DrumKitUserUpdateRequest { 7 }));
        // Reached only if the call returns normally. The try block is used in place of
        // EXPECT_THROW because the error's state is examined as well.
        ADD_FAILURE() << "no failure";
    }
    catch (const ErrorResponse& error)
    {
        EXPECT_EQ(error.state(), FormValidationState::networkIssue);
    }
    // A single entry is expected, and the size is asserted because the lines below index into the
    // list.
    ASSERT_EQ(session.queued.size(), 1u);
    EXPECT_EQ(session.queued[0].method, "PUT");
    EXPECT_EQ(session.queued[0].path, "/users/self/drumkit");
    EXPECT_EQ(session.queued[0].body, R"({"id":7})");

    server->clearFaults();
    // This fault has no times entry and is used up by one request: the last call of this test
    // succeeds without another clearFaults. An answer with status 400 still reaches the caller as
    // ErrorResponse but adds nothing to the queue.
    server->armFault({ { "path", "/users/self/drumkit" }, { "status", 400 }, { "code", "id-invalid" } });
    EXPECT_THROW(run(UserApiService::updateUserDrumKit(session, DrumKitUserUpdateRequest { 7 })), ErrorResponse);
    EXPECT_EQ(session.queued.size(), 1u) << "an answered failure is never queued";

    run(UserApiService::updateUserDrumKit(session, DrumKitUserUpdateRequest { 7 }));
    EXPECT_EQ(session.storedUser["selected_drum_kit_id"], 7);
}

TEST_F(UserAndProfileTest, FeedbackAndSurveyHaveNoGuard)
{
    run(UserApiService::sendFeedback(FeedbackRequest { "Too quiet", "Louder" }));
    // The nested braces build one question, "Level?", with the single answer "Beginner", followed
    // by the free text "Fun".
    EXPECT_TRUE(run(UserApiService::sendSurvey(SurveyRequest { { { "Level?", { "Beginner" } } }, "Fun" })));
    const Json survey = Json::parse(server->requestsTo("POST", "/users/self/finish-survey").at(0)["body"].get<std::string>());
    EXPECT_EQ(survey["questions"][0]["answers"][0], "Beginner");

    server->armFault({ { "path", "/users/self/send-feedback" }, { "status", 400 }, { "code", "invalid-feedback" } });
    // Without the guard the HTTP failure reaches the caller as HttpError; the guarded calls in
    // this class turn it into an ErrorResponse with a form state.
    EXPECT_THROW(run(UserApiService::sendFeedback(FeedbackRequest { "", "" })), HttpError);
}

TEST_F(UserAndProfileTest, FollowListsPageByTwenty)
{
    // Pages count from zero. The double holds 25 followers, so page 0 is full with 20 and page 1
    // has the remaining 5.
    const auto firstPage = run(ProfileApiService::getOwnFollowers(0));
    ASSERT_EQ(firstPage.size(), 20u);
    const auto secondPage = run(ProfileApiService::getOwnFollowers(1));
    EXPECT_EQ(secondPage.size(), 5u);
    EXPECT_EQ(firstPage[0].name, "Drummer 1");
    EXPECT_TRUE(ProfileUser::isSet(firstPage[0].followsMe));
    EXPECT_EQ(run(ProfileApiService::getOwnFollowing(0)).size(), 20u);
    // Exactly 20 users are followed, so page 0 is full and page 1 is empty. A full page does not
    // prove that another one has entries.
    EXPECT_TRUE(run(ProfileApiService::getOwnFollowing(1)).empty());
    EXPECT_EQ(run(ProfileApiService::getFollowRequests(0)).size(), 5u);

    const QString otherId = firstPage[0].id.value_or(QString());
    EXPECT_EQ(run(ProfileApiService::getOtherFollowing(otherId, 0)).size(), 1u);
    // The path is built from the user's id, the list's name and the page number, in that order.
    EXPECT_EQ(server->requestsTo("GET", "/users/" + otherId.toStdString() + "/following/0").size(), 1u);
}

TEST_F(UserAndProfileTest, FollowBlockAndMuteChangeTheRelationFlags)
{
    // Takes the first follower on the second page; at() throws if that page is empty, where an
    // index would be undefined behaviour.
    const QString otherId = run(ProfileApiService::getOwnFollowers(1)).at(0).id.value_or(QString());
    run(ProfileApiService::follow(otherId));
    run(ProfileApiService::mute(otherId));
    // The profile is fetched again because the flags are judged by what the server now reports,
    // not by what the calls returned.
    ProfileUser other = run(ProfileApiService::getOtherProfile(otherId));
    EXPECT_TRUE(ProfileUser::isSet(other.followedByMe));
    EXPECT_TRUE(ProfileUser::isSet(other.mutedByMe));
    run(ProfileApiService::unmute(otherId));
    run(ProfileApiService::block(otherId));
    EXPECT_EQ(run(ProfileApiService::getBlockedUsers(0)).size(), 2u) << "the seeded one and this one";
    run(ProfileApiService::unblock(otherId));
    run(ProfileApiService::unfollow(otherId));
    other = run(ProfileApiService::getOtherProfile(otherId));
    // The mute was undone before the block, and the block and the follow just above, so none of
    // the three flags may be left.
    EXPECT_FALSE(ProfileUser::isSet(other.followedByMe) || ProfileUser::isSet(other.mutedByMe) || ProfileUser::isSet(other.blockedByMe));

    const QString requester = run(ProfileApiService::getFollowRequests(0)).at(0).id.value_or(QString());
    // Accepting turns the requester into a follower and takes the request off the list, which
    // shrinks from 5 entries to 4.
    run(ProfileApiService::acceptFollowRequest(requester));
    EXPECT_TRUE(ProfileUser::isSet(run(ProfileApiService::getOtherProfile(requester)).followsMe));
    EXPECT_EQ(run(ProfileApiService::getFollowRequests(0)).size(), 4u);
}

TEST_F(UserAndProfileTest, ASearchTextWithASlashStaysOnePathSegment)
{
    EXPECT_TRUE(run(ProfileApiService::searchProfiles("AC/DC ../x", 0)).empty());
    const Json journal = server->journal();
    ASSERT_EQ(journal.size(), 1u);
    // The slash becomes %2F and the space %20, while the dots stay as they are. An unescaped slash
    // would split the text into several path segments and shift the page number at the end.
    EXPECT_EQ(journal[0]["target"], "/users/self/search/AC%2FDC%20..%2Fx/0");
    try
    {
        // Percent-encoding leaves dots alone, so a segment of ".." would still mean the parent
        // path. The call is therefore refused before anything is sent, and the journal stays at
        // one entry.
        run(ProfileApiService::searchProfiles("..", 0));
        ADD_FAILURE() << "a dot-only segment went out";
    }
    catch (const ErrorResponse& error)
    {
        EXPECT_EQ(error.state(), FormValidationState::idInvalid);
    }
    EXPECT_EQ(server->journal().size(), 1u);
    EXPECT_EQ(run(ProfileApiService::searchProfiles("Drummer 4", 0)).size(), 7u);
}

TEST_F(UserAndProfileTest, ActivityAndNotificationsHaveNoGuardAndReadStrictly)
{
    const ProfileUser own = run(ProfileApiService::getProfile());
    // The activity is asked for by user id, so the own profile is loaded first to learn it.
    const ProfileActivityResponse activity = run(ProfileApiService::getProfileActivity(own.id.value_or(QString())));
    EXPECT_EQ(activity.status(), ClassroomStatus::teacher);
    EXPECT_EQ(activity.activeStudents, 1);

    const auto notifications = run(ProfileApiService::getUserNotifications(0));
    ASSERT_EQ(notifications.size(), 20u);
    ASSERT_TRUE(notifications[0].destinationUser.has_value());
    run(ProfileApiService::postReadNotifications());

    server->armFault({ { "path", "/users/self/notification/1" }, { "status", 500 }, { "code", "boom" } });
    // A failing page is reported as an error and not as an empty page, which a caller would take
    // for the end of the list.
    EXPECT_THROW(run(ProfileApiService::getUserNotifications(1)), HttpError);
    // The status is 200 but the body has the wrong shape. Reading strictly means that this raises
    // JsonFormatError and not an HTTP error.
    server->armFault({ { "path", "/users/self/suggestions" }, { "kind", "malformed" }, { "status", 200 }, { "body", R"({"userId":"x"})" } });
    EXPECT_THROW(run(ProfileApiService::getFriendSuggestions()), JsonFormatError);
}
