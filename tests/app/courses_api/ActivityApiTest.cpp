/*
 * Tests the activity calls of the API layer against a local test server: uploading a play session,
 * and reading statistics, chapter tracking, progress points and high scores. A test runs a service
 * coroutine to its end, then looks both at the mapped result and at the server's journal, which
 * shows the path, query and body really sent. answerOnce() and dropConnections() replace the
 * normal answer where a test needs odd data or a network failure. The last test needs no server
 * and checks only how achievement types map to rewards.
 */
#include "CourseApiFixture.h"

#include "services/api/services/ActivityApiService.h"
#include "services/api/services/ProfileApiService.h"
#include "utils/JsonFormatError.h"

#include <QStringList>

namespace {

using Json = nlohmann::ordered_json;

// Keeps each analytics event as "mode|device", so a test can check that it was sent and that the
// device name arrived unchanged.
class RecordingAnalytics : public TrackingAnalytics
{
public:
    void sendTrackingSession(const QString& mode, const QString& device) override { events << mode + "|" + device; }
    QStringList events;
};

// One hit and one miss, 60 seconds from start to end. The miss has no velocity and no last value,
// and the sections and loop are left unset, which lets the upload test see how missing values are
// written.
TrackingSessionRequest performanceSession()
{
    TrackingSessionRequest request;
    request.startTs = 1767225600;
    request.endTs = 1767225660;
    request.playMode = "Performance";
    request.chapterPartId = 101;
    request.totalNotes = 2;
    request.totalNotesHands = 1;
    request.totalNotesFeet = 1;
    TrackingSessionDataRequest hit { 36, 1.5, 100, QStringLiteral("Perfect"), 1, 36, 1.49, 110, 1.0, 0.8 };
    TrackingSessionDataRequest miss { 38, 2.0, std::nullopt, QStringLiteral("Missed"), 0, 38, 2.0, 90, 0.0, std::nullopt };
    request.data = { hit, miss };
    return request;
}

} // namespace

class ActivityApiTest : public CourseApiFixture
{
protected:
    void SetUp() override
    {
        CourseApiFixture::SetUp();
        signIn();
        // Signing in makes requests of its own; clearing the journal keeps them out of the counts
        // below.
        server->clearJournal();
    }

    RecordingAnalytics analytics;
};

TEST_F(ActivityApiTest, SessionUploadSendsEveryKeyAndReadsTheAchievements)
{
    const TrackingSessionRequest request = performanceSession();
    const auto achievements = run(ActivityApiService::sendTrackingSession(request, "Korvanta", &analytics));

    EXPECT_EQ(analytics.events, QStringList { "Performance|Korvanta" });
    const Json body = onlyBody("POST", "/tracking/play-session");
    EXPECT_EQ(body, request.toJson());
    // Missing values are sent as null and their keys kept, so the body has 11 keys and an entry
    // 10, whatever is set.
    EXPECT_EQ(body.size(), 11u);
    EXPECT_TRUE(body["sections"].is_null());
    EXPECT_TRUE(body["chapterPartLoopId"].is_null());
    ASSERT_EQ(body["data"].size(), 2u);
    EXPECT_EQ(body["data"][1].size(), 10u);
    EXPECT_TRUE(body["data"][1]["velocity"].is_null());
    ASSERT_EQ(achievements.size(), 1u);
    EXPECT_EQ(achievements[0].earnedType(), EarnedType::tensionRod);
    EXPECT_EQ(achievements[0].difficulty, "Basic");
}

TEST_F(ActivityApiTest, UploadWithoutNetworkStillCountsTheEvent)
{
    dropConnections("/tracking/play-session");
    // The trailing space in the device name is deliberate input: the event must carry it
    // untouched.
    EXPECT_EQ(errorCode([&] { run(ActivityApiService::sendTrackingSession(performanceSession(), "Korvanta 2 ", &analytics)); }),
        "network-issue");
    // The event is recorded although the upload failed, so analytics does not depend on the
    // server's answer.
    EXPECT_EQ(analytics.events, QStringList { "Performance|Korvanta 2 " });
}

TEST_F(ActivityApiTest, AnEmptyAnswerGivesNoAchievements)
{
    TrackingSessionRequest freePlay;
    freePlay.playMode = "FreePlay";
    // A null analytics pointer is accepted and simply sends no event.
    EXPECT_TRUE(run(ActivityApiService::sendTrackingSession(freePlay, "Korvanta", nullptr)).empty());
}

TEST_F(ActivityApiTest, StatisticsRequestCarriesItsQueryAndMapsTheAnswer)
{
    // Seven days: 7 * 86400 = 604800 seconds, which gives the end value 1767830400 in the query
    // below. The first optional, left empty here, is the student id.
    ActivityApiService::Period week { "days", std::nullopt, 1767225600, 1767225600 + 7 * 86400, true,
        "America/Argentina/Buenos_Aires", 1 };
    const TrackingResponse days = run(ActivityApiService::fetchActivityTracking(week));

    const auto requests = server->requestsTo("GET", "/tracking/days");
    ASSERT_EQ(requests.size(), 1u);
    // The slashes of the time zone name must be percent-encoded as %2F. The parameters are
    // compared as one string, so their order matters too.
    EXPECT_EQ(requests[0]["target"], "/tracking/days?start=1767225600&end=1767830400&detailed=true"
                                     "&timezone=America%2FArgentina%2FBuenos_Aires&startOfWeekDay=1");
    ASSERT_TRUE(days.intervals.has_value());
    EXPECT_EQ(days.intervals->size(), 7u);
    ASSERT_TRUE(days.details.has_value());
    EXPECT_EQ(days.details->perfectNotes, 70);
    ASSERT_TRUE(days.streakInfo.has_value());
    // A day can have no value at all, which is kept apart from true or false.
    EXPECT_EQ(days.streakInfo->weekStreak[2], std::nullopt);
    EXPECT_EQ(days.streakInfo->weekStreak[0], true);
    EXPECT_EQ(days.overall.freePlayTime, 1800);
    EXPECT_DOUBLE_EQ(days.overall.timingAccuracy, 0.8);
    EXPECT_EQ(days.lastPlayedCourseId, 1);

    const QString student = run(ProfileApiService::getFriendSuggestions()).at(0).id.value_or(QString());
    // With a student id the path gains "student/<id>" before the period name. The range covers 365
    // days and comes back as 12 monthly intervals.
    ActivityApiService::Period year { "months", student, 1735689600, 1767225600, false, "UTC", 0 };
    const TrackingResponse months = run(ActivityApiService::fetchActivityTracking(year));
    EXPECT_EQ(server->requestsTo("GET", "/tracking/student/" + student.toStdString() + "/months").size(), 1u);
    EXPECT_EQ(months.intervals->size(), 12u);
    EXPECT_FALSE(months.details.has_value());
}

TEST_F(ActivityApiTest, ChapterTrackingReadsWithoutTheOptionalParts)
{
    const TrackingChapterResponse tracking = run(ActivityApiService::fetchChapterTracking(11, ChapterLevel::moderate));
    // The level goes into the path as a number: basic is 0, moderate 1 and challenging 2, as the
    // paths in these tests show.
    EXPECT_EQ(server->requestsTo("GET", "/tracking/chapter/11/1").size(), 1u);
    EXPECT_FALSE(tracking.latest.details || tracking.latest.intervals || tracking.latest.streakInfo);
    EXPECT_DOUBLE_EQ(tracking.best.overall.timingAccuracy, 0.9);
}

TEST_F(ActivityApiTest, ProgressPointsAreRealsAndCanBeCleared)
{
    const auto points = run(ActivityApiService::fetchChapterProgress(11, ChapterLevel::basic));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_DOUBLE_EQ(points[0].score, 0.725);
    EXPECT_EQ(points[1].dynamicConsistency, std::nullopt);
    EXPECT_EQ(points[1].timestamp, 1767312000);

    // The JSON library keeps integers and reals apart, so 80 is refused here while 80.0 passes
    // just below. Each prepared answer serves one request, hence one before each fetch.
    answerOnce("/tracking/chapter/progress/11/0", Json::array({ { { "score", 80 }, { "timestamp", 1 } } }));
    EXPECT_THROW(run(ActivityApiService::fetchChapterProgress(11, ChapterLevel::basic)), JsonFormatError)
        << "an integer where a real is required";
    answerOnce("/tracking/chapter/progress/11/0", Json::array({ { { "score", 80.0 }, { "timestamp", 1 } } }));
    EXPECT_DOUBLE_EQ(run(ActivityApiService::fetchChapterProgress(11, ChapterLevel::basic)).at(0).score, 80.0);

    run(ActivityApiService::clearChapterProgress(11, ChapterLevel::basic));
    EXPECT_EQ(server->requestsTo("DELETE", "/tracking/chapter/progress/11/0").size(), 1u);
    // Reads back from the server, so this shows that the points are really gone and not just that
    // the request was sent.
    EXPECT_TRUE(run(ActivityApiService::fetchChapterProgress(11, ChapterLevel::basic)).empty());
}

TEST_F(ActivityApiTest, HighScoresTakeIntegerScoresButNeedEveryCount)
{
    const auto rows = run(ActivityApiService::fetchHighscore(11, ChapterLevel::challenging));
    EXPECT_EQ(server->requestsTo("GET", "/highscore/global/11/2").size(), 1u);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_DOUBLE_EQ(rows[1].score, 80.0);
    EXPECT_EQ(rows[2].densePosition, 3);

    // An integer score is fine here, unlike in the progress points. The row fails because
    // perfectHits is the only hit count it has.
    Json row = { { "profile", nullptr }, { "perfectHits", 1 }, { "score", 1 }, { "dynamicConsistencyFeet", 0.5 },
        { "dynamicConsistencyHands", 0.5 }, { "densePosition", 1 } };
    answerOnce("/highscore/global/11/2", Json::array({ row }));
    EXPECT_THROW(run(ActivityApiService::fetchHighscore(11, ChapterLevel::challenging)), JsonFormatError);
}

TEST(TrackingRecordsTest, AchievementTypesMapToRewards)
{
    // An unknown type such as "EarnedTrophy" maps to no reward instead of raising an error.
    const std::pair<const char*, std::optional<EarnedType>> cases[] = {
        { "EarnedTensionRods", EarnedType::tensionRod },
        { "EarnedDrumHead", EarnedType::drumHead },
        { "EarnedDrumKey", EarnedType::drumKeys },
        { "EarnedTrophy", std::nullopt },
    };
    for (const auto& [type, expected] : cases)
    {
        TrackingAchievementResponse achievement;
        achievement.type = type;
        EXPECT_EQ(achievement.earnedType(), expected) << type;
    }
}
