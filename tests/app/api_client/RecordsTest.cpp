// The server records: strict reading, defaults, the user conversion and the derived display values.
#include "AppTestSupport.h"
#include "models/classes/ActivityTexts.h"
#include "models/classes/Tokens.h"
#include "models/requests/UpdateUserRequest.h"
#include "models/responses/ChapterAssignmentResponse.h"
#include "models/responses/ClassroomNoteResponse.h"
#include "models/responses/ErrorResponse.h"
#include "models/responses/HomeworkAssignmentResponse.h"
#include "models/responses/NotificationResponse.h"
#include "models/responses/ProfileActivityResponse.h"
#include "models/responses/ProfileResponse.h"
#include "models/responses/UserResponse.h"
#include "services/api/ApiClient.h"
#include "services/api/TambrixTransformer.h"
#include "utils/JsonFormatError.h"
#include "utils/JsonReader.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using Json = nlohmann::ordered_json;
using S = FormValidationState;

TEST(ErrorResponseTest, EveryServerCodeMapsToItsState)
{
    // The pairs are written out because the state cannot be derived from the code's spelling:
    // "email-invalid" becomes wrongEmail, and "code-invalid" and "invalid-code" are two different
    // states.
    const std::pair<const char*, S> table[] = {
        { "form-missing-fields", S::formMissingFields }, { "email-missing", S::emailMissing },
        { "password-invalid", S::passwordInvalid }, { "email-invalid", S::wrongEmail }, { "email-empty", S::emailEmpty },
        { "same-email", S::sameEmail }, { "email-not-verified", S::emailNotVerified }, { "wrong-password", S::wrongPassword },
        { "username-too-long", S::usernameTooLong }, { "name-too-long", S::nameTooLong }, { "name-invalid", S::nameInvalid },
        { "username-invalid", S::usernameInvalid }, { "name-missing", S::nameMissing }, { "id-invalid", S::idInvalid },
        { "rating-missing", S::ratingMissing }, { "password-short", S::passwordShort }, { "username-exists", S::usernameExists },
        { "code-invalid", S::codeInvalid }, { "invalid-code", S::invalidCode }, { "expired-code", S::expiredCode },
        { "missing-device", S::missingDevice }, { "input-none", S::inputNone }, { "email-exists", S::emailExists },
        { "accept-terms-missing", S::acceptTermsMissing }, { "passwords-do-not-match", S::passwordsDoNotMatch },
        { "issuer-invalid", S::issuerInvalid }, { "audience-invalid", S::audienceInvalid }, { "token-expired", S::tokenExpired },
        { "code-hash-invalid", S::codeHashInvalid }, { "not-logged-in", S::notLoggedIn },
        { "invalid-credentials", S::invalidCredentials }, { "invalid-device", S::invalidDevice },
        { "invalid-device-model", S::invalidDeviceModel }, { "invalid-feedback", S::invalidFeedback },
        { "invalid-app-version", S::invalidAppVersion }, { "network-issue", S::networkIssue },
        { "student-enrollment-not-found", S::studentEnrollmentNotFound },
        { "teacher-is-not-teaching-student", S::teacherIsNotTeachingStudent },
        { "student-already-exist", S::studentAlreadyExist },
        { "student-already-accepted-invitation", S::studentAlreadyAcceptedInvitation },
        { "no-access-to-notes", S::noAccessToNotes }, { "note-not-found", S::noteNotFound },
        { "no-access-to-homework", S::noAccessToHomework }, { "user-is-not-a-teacher", S::userIsNotATeacher },
        { "user-is-a-teacher", S::userIsATeacher }, { "user-is-not-a-student", S::userIsNotAStudent },
    };
    // Guards the table itself: a row lost or added in an edit changes the count, so a new code
    // needs both its row and a new number here.
    EXPECT_EQ(std::size(table), 46u);
    for (const auto& [code, state] : table)
        EXPECT_EQ(ErrorResponse(code).state(), state) << code;
    // The lookup is exact. Another case, a trailing space, the empty text and the enumerator's own
    // spelling all give an empty optional instead of an exception.
    for (const char* unknown : { "Email-Invalid", "email-invalid ", "", "emailInvalid" })
        EXPECT_FALSE(ErrorResponse(unknown).state().has_value()) << unknown;
}

TEST(ErrorResponseTest, TheErrorBodyIsReadStrictly)
{
    EXPECT_EQ(ErrorResponse::fromJson(Json::parse(R"({"message":"same-email","status":400,"id":"x"})")).message(), "same-email");
    // Each body breaks one rule: no message, no status, a number as message, a real number as
    // status, a number as id, and a root that is no object. The accepted body above shows that a
    // text id is fine.
    for (const char* body : { R"({"status":400})", R"({"message":"x"})", R"({"message":1,"status":400})",
             R"({"message":"x","status":400.0})", R"({"message":"x","status":400,"id":5})", R"("text")" })
        EXPECT_THROW(ErrorResponse::fromJson(Json::parse(body)), JsonFormatError) << body;
}

TEST(UserResponseTest, ConvertsToTheUserRowWithFlagsAsNumbers)
{
    // The answer leaves out the new-follower flag, the date of birth and the city on purpose, so
    // the checks below also see what the conversion puts in for absent fields.
    const Json answer = Json::parse(R"({"username":"dana","name":"Dana","email":"d@x.example","verified":true,
        "hasPrivateProfile":false,"timeCreated":"2025-03-01T10:00:00.123456Z","selectedDrumKitId":3,
        "followRequestNotification":true,"hasUnreadMessages":true})");
    const Json row = TambrixTransformer::transformUser(UserResponse::fromJson(answer));
    EXPECT_FALSE(row.contains("id"));
    EXPECT_EQ(row["verified"], 1);
    EXPECT_EQ(row["has_private_profile"], 0);
    EXPECT_EQ(row["selected_drum_kit_id"], 3);
    // Absent from the answer, so the flag falls back to false and is written as 0, not as null.
    EXPECT_EQ(row["new_follower_notification"], 0);
    EXPECT_EQ(row["follow_request_notification"], 1);
    // An absent text keeps its key with a null value. The key must exist here, because operator[]
    // on a const json object may not be used with a missing key.
    EXPECT_TRUE(row["date_of_birth"].is_null());
    EXPECT_TRUE(row["city"].is_null());
    // The server's six fractional digits are reduced to milliseconds: .123456 becomes .123.
    EXPECT_EQ(row["time_created"], "2025-03-01T10:00:00.123Z");
    // The answer does carry hasUnreadMessages as true, but the flag is no part of the user row.
    EXPECT_FALSE(row.contains("has_unread_messages"));

    for (const char* key : { "username", "verified", "timeCreated" })
    {
        // A fresh copy for each round, so that exactly one key is missing at a time and the
        // failure can be put down to it.
        Json broken = answer;
        broken.erase(key);
        EXPECT_THROW(UserResponse::fromJson(broken), JsonFormatError) << key;
    }
    Json wrongType = answer;
    // A number written as text is refused, not converted.
    wrongType["selectedDrumKitId"] = "3";
    EXPECT_THROW(UserResponse::fromJson(wrongType), JsonFormatError);
}

TEST(ProfileResponseTest, AbsentFlagsAreFalseAndAbsentCountsZero)
{
    const ProfileResponse profile = ProfileResponse::fromJson(Json::parse(R"({"userId":"u1","username":"a","name":"A"})"));
    EXPECT_FALSE(profile.followsMe || profile.followedByMe || profile.blockedByMe || profile.me);
    EXPECT_EQ(profile.followers, 0);
    EXPECT_EQ(profile.following, 0);
    EXPECT_FALSE(profile.location.has_value());
    // The zero default is for an absent count only; a count that is present with the wrong type
    // still throws.
    EXPECT_THROW(ProfileResponse::fromJson(Json::parse(R"({"userId":"u1","username":"a","name":"A","followers":"3"})")), JsonFormatError);
}

TEST(NotificationResponseTest, TheAgeReadsInMinutesHoursOrDays)
{
    // The reference time is fixed and handed to difference(), so the result does not depend on the
    // clock of the machine.
    const QDateTime now(QDate(2026, 3, 10), QTime(12, 0), QTimeZone::utc());
    // Ages are in seconds and units are cut down, not rounded: 25 hours read "1d" and 30 seconds
    // "0m". The limits belong to the larger unit, so 3600 gives "1h" and 86400 gives "1d", while
    // 3540 is still "59m".
    const std::pair<qint64, const char*> table[] = { { 59 * 60, "59m" }, { 5 * 3600, "5h" }, { 25 * 3600, "1d" }, { 30, "0m" },
        { 3600, "1h" }, { 86400, "1d" } };
    for (const auto& [age, text] : table)
    {
        NotificationResponse notification;
        notification.createdAt = now.addSecs(-age);
        EXPECT_EQ(notification.difference(now), text) << age;
    }
}

TEST(ActivityTextsTest, PlayingTimesFollowTheProfileAndTheClassroomRules)
{
    using T = LocalizedText;
    // The columns are the seconds, the profile's text and the classroom's text. The two differ
    // from one minute up to the hour: 300 seconds give durationTitle with 0 and 5 in the profile,
    // but minutesTitle with 5 in the classroom, and 60 seconds give the classroom's singular
    // minuteTitle without arguments. From 3600 on they agree, with the singular hourTitle for
    // exactly one hour. Zero reads as minutesTitle with 0, while 45 and 59 seconds read as
    // hoursTitle with 0.
    const std::tuple<qint64, T, T> table[] = {
        { 0, T { "minutesTitle", { 0 } }, T { "minutesTitle", { 0 } } },
        { 45, T { "hoursTitle", { 0 } }, T { "hoursTitle", { 0 } } },
        { 59, T { "hoursTitle", { 0 } }, T { "hoursTitle", { 0 } } },
        { 60, T { "durationTitle", { 0, 1 } }, T { "minuteTitle", {} } },
        { 300, T { "durationTitle", { 0, 5 } }, T { "minutesTitle", { 5 } } },
        { 45 * 60, T { "durationTitle", { 0, 45 } }, T { "minutesTitle", { 45 } } },
        { 3600, T { "hourTitle", {} }, T { "hourTitle", {} } },
        { 3900, T { "durationTitle", { 1, 5 } }, T { "durationTitle", { 1, 5 } } },
        { 90 * 60, T { "durationTitle", { 1, 30 } }, T { "durationTitle", { 1, 30 } } },
        { 7200, T { "hoursTitle", { 2 } }, T { "hoursTitle", { 2 } } },
    };
    for (const auto& [seconds, profile, classroom] : table)
    {
        EXPECT_EQ(ActivityTexts::profilePlayingTime(seconds), profile) << seconds;
        EXPECT_EQ(ActivityTexts::classroomPlayingTime(seconds), classroom) << seconds;
    }
}

TEST(ActivityTextsTest, TheLastActivityReadsTodayYesterdayOrDaysAgo)
{
    // No time zone is given, so both times are local and the day changes at local midnight.
    // Between 23:00 and 15:00 lie only 16 hours, yet the answer must be "yesterday": calendar days
    // count, not spans of 24 hours.
    const QDateTime now(QDate(2026, 3, 10), QTime(15, 0));
    const QDateTime lateYesterday(QDate(2026, 3, 9), QTime(23, 0));
    // Zero stands for no activity at all and must not be read as a day in 1970.
    EXPECT_EQ(ActivityTexts::lastActivity(0, now).key, "noActivityTitle");
    EXPECT_EQ(ActivityTexts::lastActivity(now.addSecs(-3600).toSecsSinceEpoch(), now).key, "today");
    EXPECT_EQ(ActivityTexts::lastActivity(lateYesterday.toSecsSinceEpoch(), now).key, "yesterday");
    // Compares the whole text, so the number of days, 3, is checked along with the key.
    EXPECT_EQ(ActivityTexts::lastActivity(now.addDays(-3).toSecsSinceEpoch(), now), (LocalizedText { "daysAgo", { 3 } }));
}

TEST(ProfileActivityResponseTest, AnUnknownClassroomStatusIsNone)
{
    // The record has no classroomStatus at first, so the first check covers the absent key and the
    // later ones an unknown and a known value.
    Json activity = Json::parse(R"({"totalHits":1,"playingTime":0,"lastActivity":0,"tensionRods":0,"drumHeads":0,
        "drumKeys":0,"totalTensionRods":1,"totalDrumHeads":1,"totalDrumKeys":1})");
    EXPECT_EQ(ProfileActivityResponse::fromJson(activity).status(), ClassroomStatus::none);
    activity["classroomStatus"] = "principal";
    // An unknown status is read without an exception, unlike a field of the wrong type in the
    // other records.
    EXPECT_EQ(ProfileActivityResponse::fromJson(activity).status(), ClassroomStatus::none);
    activity["classroomStatus"] = "invited";
    EXPECT_EQ(ProfileActivityResponse::fromJson(activity).status(), ClassroomStatus::invited);
}

TEST(ClassroomRecordsTest, RepliesNestAndMissingPartsAreAbsent)
{
    // The replies nest two levels deep. The innermost note has no childrenNotes key, which must
    // read as an empty list and not as a format error.
    const ClassroomNoteResponse note = ClassroomNoteResponse::fromJson(Json::parse(R"({"id":"1","note":"a","name":"T",
        "noteDate":"2026-01-01T00:00:00Z","teacherNote":true,"childrenNotes":[{"id":"2","note":"b","name":"S",
        "noteDate":"2026-01-02T00:00:00Z","teacherNote":false,"childrenNotes":[{"id":"3","note":"c","name":"T",
        "noteDate":"2026-01-03T00:00:00Z","teacherNote":true}]}]})"));
    ASSERT_EQ(note.childrenNotes.size(), 1u);
    ASSERT_EQ(note.childrenNotes[0]->childrenNotes.size(), 1u);
    EXPECT_TRUE(note.childrenNotes[0]->childrenNotes[0]->childrenNotes.empty());

    const ChapterAssignmentResponse chapter = ChapterAssignmentResponse::fromJson(Json::parse(R"({"courseId":1,"chapterId":2,
        "songTitle":"S","level":1,"basicTags":[1],"moderateTags":[],"challengingTags":[3],"basicId":10,"challengingId":12})"));
    EXPECT_EQ(chapter.basicId, 10);
    // The record has basicId and challengingId but no moderateId; the absence stays visible as an
    // empty optional instead of turning into the id 0.
    EXPECT_FALSE(chapter.moderateId.has_value());
    // The elements of a tag list are checked too: the text "1" is not taken for the number 1.
    EXPECT_THROW(ChapterAssignmentResponse::fromJson(Json::parse(R"({"courseId":1,"chapterId":2,"songTitle":"S","level":1,
        "basicTags":["1"],"moderateTags":[],"challengingTags":[]})")), JsonFormatError);
}

TEST(ClassroomRecordsTest, TheCoverArtFollowsTheSelectedServer)
{
    tambrix::test::IsolatedHome home;
    // The variable takes precedence over the selected environment, so it has to be unset before
    // the production and staging addresses can be compared. Its old value is kept for the end of
    // the test.
    const QByteArray overridden = qgetenv("TAMBRIX_API_URL");
    qunsetenv("TAMBRIX_API_URL");
    HomeworkAssignmentResponse assignment;
    assignment.courseId = 4;
    assignment.chapterId = 17;
    // The address is worked out at the time of the call, so this copy keeps the production host
    // when the environment is switched below.
    const QUrl production = assignment.coverArt();
    ApiClient::setEnvironment(Environment::staging);
    const QUrl staging = assignment.coverArt();
    // The selection is not tied to an object of this test and would outlast it, so production is
    // put back.
    ApiClient::setEnvironment(Environment::production);
    EXPECT_EQ(production.path(), "/courses/4/chapters/17/album-art");
    EXPECT_NE(production.host(), staging.host());
    EXPECT_EQ(production.scheme(), "https");
    // The trailing slash of this base must not double the one that starts the path: the result has
    // a single slash after the port.
    qputenv("TAMBRIX_API_URL", "http://127.0.0.1:9/");
    EXPECT_EQ(assignment.coverArt().toString(), "http://127.0.0.1:9/courses/4/chapters/17/album-art");
    // qgetenv gives an empty array for an unset variable, so an empty value is restored by
    // unsetting it.
    if (overridden.isEmpty())
        qunsetenv("TAMBRIX_API_URL");
    else
        qputenv("TAMBRIX_API_URL", overridden);
}

TEST(RequestRecordsTest, AnUnsetUserUpdateSendsEveryKeyAsNull)
{
    const Json body = UpdateUserRequest {}.toJson();
    // Without the count, an empty body would pass the loop below unnoticed.
    ASSERT_EQ(body.size(), 10u);
    for (const auto& [key, value] : body.items())
        EXPECT_TRUE(value.is_null()) << key;
}

TEST(JsonReaderTest, RealsRefuseIntegersWhileNumbersTakeBoth)
{
    // The JSON parser stores 80 as an integer and 80.0 as a floating-point number. The reader goes
    // by that stored type, not by the value, so requiredInt refuses 80.0 although it is whole.
    const Json record = Json::parse(R"({"whole":80,"real":80.0})");
    const JsonReader reader(record, "test");
    EXPECT_EQ(reader.requiredNumber("whole"), 80.0);
    EXPECT_EQ(reader.requiredReal("real"), 80.0);
    EXPECT_THROW(reader.requiredReal("whole"), JsonFormatError);
    EXPECT_THROW(reader.requiredInt("real"), JsonFormatError);
    // The constructor itself refuses a root that is no object, before any field is asked for.
    EXPECT_THROW(JsonReader(Json::array(), "test"), JsonFormatError);
}

TEST(TokensTest, ValidityFollowsTheExpirations)
{
    const QDateTime now(QDate(2026, 3, 10), QTime(12, 0), QTimeZone::utc());
    // Around noon, the access token ran out one second before and the refresh token has one second
    // left. The two texts also show that an expiration is read with and without milliseconds.
    Tokens tokens { "r", "2026-03-10T12:00:01.000Z", "a", "2026-03-10T11:59:59Z" };
    EXPECT_FALSE(tokens.accessTokenValid(now));
    EXPECT_FALSE(tokens.refreshTokenExpired(now));
    tokens.refreshTokenExpiration = "2026-03-10T11:00:00Z";
    EXPECT_TRUE(tokens.refreshTokenExpired(now));
    // An expiration that is no date is refused while the tokens are read, not later when their
    // validity is asked for.
    EXPECT_THROW(Tokens::fromJson(Json::parse(R"({"refreshToken":"r","refreshTokenExpiration":"soon","accessToken":"a",
        "accessTokenExpiration":"2026-03-10T11:59:59Z"})")), JsonFormatError);
}
