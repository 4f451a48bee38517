/*
 * Runs the course calls against the test server and checks both places an answer can end up: the
 * local database and the model passed in. Scripted answers replace the server's own for one
 * request, which is how short and malformed lists are brought in. Each test gets a fresh database
 * from the fixture, so checks for empty tables depend only on the calls made in that test.
 */
#include "CourseApiFixture.h"
#include "TaskMarks.h"

#include "services/api/services/CoursesApiService.h"
#include "services/api/services/ProfileApiService.h"
#include "services/database/CoursesDatabaseService.h"
#include "utils/JsonFormatError.h"

namespace {

using Json = nlohmann::ordered_json;

// A course without the optional summary and free flag. The level is a parameter because the tests
// need both valid records and one whose level they spoil.
Json courseRecord(int id, int level)
{
    return { { "id", id }, { "level", level }, { "title", "Course " + std::to_string(id) }, { "description", "d" },
        { "chapterCount", 1 }, { "earnedTensionRods", 0 }, { "earnedDrumHeads", 0 }, { "earnedDrumKeys", 0 } };
}

// Reduces a list to its ids, so one comparison covers both membership and order.
std::vector<int> ids(const std::vector<Course>& courses)
{
    std::vector<int> result;
    for (const Course& course : courses)
        result.push_back(course.id);
    return result;
}

} // namespace

using CoursesApiTest = CourseApiFixture;

TEST_F(CoursesApiTest, CourseListIsStoredAndHandedOverByLevel)
{
    run(CoursesApiService::getCourses(model));

    ASSERT_EQ(model.courseUpdates, 1);
    // The double lists levels 2, 3, 1, 4, 5, 7, 6.
    EXPECT_EQ(ids(model.courses), (std::vector<int> { 3, 1, 2, 25, 31, 4, 6 }));
    // Index 2 is the course with id 2 in the order checked above, and index 0 further down is the
    // one with id 3; the server lists that one third, but its level 1 puts it first.
    const Course& fills = model.courses[2];
    EXPECT_EQ(fills.isFree, 0) << "a course without \"free\" is stored as not free";
    EXPECT_EQ(fills.isTutorial, 0);
    const Course& tour = model.courses[0];
    EXPECT_EQ(tour.summary, "") << "a course without a summary is stored with an empty one";
    EXPECT_EQ(tour.isTutorial, 1);
    EXPECT_EQ(tour.isFree, 1);
    EXPECT_EQ(CoursesDatabaseService::getCourses().size(), 7u);
}

TEST_F(CoursesApiTest, ShortCourseListsChangeNothing)
{
    run(CoursesApiService::getCourses(model));
    // Taken after a good fetch, so the comparison below shows that a full list survives, not
    // merely that nothing was added to an empty table.
    const std::vector<Course> before = CoursesDatabaseService::getCourses();

    // Lists of zero and of one course are both ignored without an error. The update count stays at
    // 1, the value left by the first fetch, so the model is not called again either.
    for (const Json& answer : { Json::array(), Json::array({ courseRecord(99, 0) }) })
    {
        answerOnce("/courses", answer);
        run(CoursesApiService::getCourses(model));
        EXPECT_EQ(model.courseUpdates, 1) << answer.dump();
        EXPECT_EQ(CoursesDatabaseService::getCourses(), before) << answer.dump();
    }
}

TEST_F(CoursesApiTest, MalformedCourseListStoresNothing)
{
    // The good record comes first on purpose: if records were stored while being read, course 97
    // would be in the database by the time the second one throws over its text level.
    Json broken = courseRecord(98, 4);
    broken["level"] = "4";
    answerOnce("/courses", Json::array({ courseRecord(97, 1), broken }));

    EXPECT_THROW(run(CoursesApiService::getCourses(model)), JsonFormatError);
    EXPECT_EQ(model.courseUpdates, 0);
    for (const Course& course : CoursesDatabaseService::getCourses())
        EXPECT_NE(course.id, 97);
}

TEST_F(CoursesApiTest, CoursePageStoresItsChaptersAndAChapterItsLevels)
{
    // The course page is fetched before the chapter, and the two fill different tables: first the
    // chapters of course 1, then the difficulty levels and loop tags of chapter 11.
    run(CoursesApiService::getCourse(1));
    const std::vector<Chapter> chapters = CoursesDatabaseService::getChapters(1);
    ASSERT_EQ(chapters.size(), 2u);
    EXPECT_EQ(chapters[0].id, 11);
    EXPECT_DOUBLE_EQ(chapters[0].bpm, 120.0) << "an integer tempo reads as a real";
    // The list of time signatures is kept in one text column, joined with a comma and a space.
    EXPECT_EQ(chapters[1].timeSignatures, "4/4, 3/4");

    run(CoursesApiService::getChapter(1, 11));
    const auto moderate = CoursesDatabaseService::getChapterDifficulty(11, ChapterLevel::moderate);
    ASSERT_TRUE(moderate.has_value());
    EXPECT_EQ(moderate->id, 102);
    EXPECT_EQ(CoursesDatabaseService::getTagsForPart(101).size(), 3u) << "one row per loop and tag: 1 + 2";
}

TEST_F(CoursesApiTest, TooltipsAreStoredAndHandedOver)
{
    run(CoursesApiService::getTooltips(model));
    ASSERT_EQ(model.tooltips.size(), 5u);
    EXPECT_EQ(model.tooltips[0].sampleFile, "tooltips/1/sample.mp3");
    EXPECT_EQ(CoursesDatabaseService::getTooltips().size(), 5u);
}

// The model that asked goes (a sign-out, the exit) before the answers come: they are stored all the same
// and handed to nobody.
TEST_F(CoursesApiTest, AnswersForAModelThatWentAreStoredAndHandedToNobody)
{
    auto asking = std::make_unique<RecordingCourseModel>();
    bool coursesDone = false;
    bool tooltipsDone = false;
    auto courses = markWhenDone(CoursesApiService::getCourses(*asking), &coursesDone);
    auto tooltips = markWhenDone(CoursesApiService::getTooltips(*asking), &tooltipsDone);
    ASSERT_FALSE(coursesDone || tooltipsDone) << "both wait for the server";
    // Both calls hold a reference to this model and are still waiting here. From now on they must
    // not touch it, yet the event loop below has to bring both to their end.
    asking.reset();
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return coursesDone && tooltipsDone; }));
    EXPECT_EQ(CoursesDatabaseService::getCourses().size(), 7u);
    EXPECT_EQ(CoursesDatabaseService::getTooltips().size(), 5u);
}

TEST_F(CoursesApiTest, SkillTagsReadTheirTypeStrictly)
{
    const auto tags = run(CoursesApiService::getAllSkillTags());
    ASSERT_EQ(tags.size(), 3u);
    EXPECT_EQ(tags[1].type, SkillTagType::fill);
    // Signing in is not needed for this list, and the request carries no authentication header.
    EXPECT_TRUE(server->requestsTo("GET", "/skill-tags")[0]["headers"].count("Authentication") == 0);

    answerOnce("/skill-tags", Json::array({ { { "id", 1 }, { "type", "Groove" }, { "name", "a" } },
                                  { { "id", 2 }, { "type", "Solo" }, { "name", "b" } } }));
    // An unknown type fails the whole call; the caller does not get a shortened list.
    EXPECT_THROW(run(CoursesApiService::getAllSkillTags()), JsonFormatError);
}

TEST_F(CoursesApiTest, OwnProfileAchievementsAreStoredAndCounted)
{
    signIn();
    // Called without a user id, this asks for the signed-in user's own achievements, and those are
    // written to the database, as the last check shows.
    const auto achievements = run(CoursesApiService::getAllCourseChapters());

    ASSERT_EQ(achievements.size(), 7u);
    EXPECT_EQ(achievements[0].title, "Welcome Tour");
    const ProfileCourseAchievements& grooves = achievements[1];
    EXPECT_EQ(grooves.tensionRods, "4/16");
    // Totals arrive as text in the form earned/available: with two chapters and a drum head on the
    // first, the count reads "1/2".
    EXPECT_EQ(grooves.drumHeads, "1/2");
    ASSERT_EQ(grooves.chapters.size(), 2u);
    EXPECT_EQ(grooves.chapters[0].songTitle, "Steady Beat");
    EXPECT_TRUE(grooves.chapters[0].drumHead);
    EXPECT_EQ(grooves.chapters[0].basicTensionRods, 3);
    // Compares only the end of the address, so the test does not depend on the server part in
    // front of it.
    EXPECT_TRUE(grooves.chapters[0].coverArt.endsWith("/courses/1/chapters/11/album-art"));
    EXPECT_EQ(CoursesDatabaseService::getChapters(1).size(), 2u);
}

TEST_F(CoursesApiTest, AnotherUsersAchievementsAreNotStored)
{
    signIn();
    // at(0) throws if the server suggests nobody, which fails the test instead of reading past the
    // end of the list.
    const QString otherId = run(ProfileApiService::getFriendSuggestions()).at(0).id.value_or(QString());
    const auto achievements = run(CoursesApiService::getAllCourseChapters(otherId));

    ASSERT_EQ(achievements.size(), 7u);
    EXPECT_EQ(achievements[1].chapters.size(), 2u);
    // The same check finds two chapters after fetching one's own achievements; here the answer is
    // returned complete but must leave the local tables alone, since they describe the signed-in
    // user.
    EXPECT_TRUE(CoursesDatabaseService::getChapters(1).empty());
    EXPECT_EQ(server->requestsTo("GET", "/courses/all/" + otherId.toStdString()).size(), 1u);
}

TEST_F(CoursesApiTest, WithoutNetworkEveryCallFailsAndNothingChanges)
{
    // The bare slash covers all the paths requested below, and the fault stays armed for all five
    // calls.
    dropConnections("/");
    EXPECT_EQ(errorCode([&] { run(CoursesApiService::getCourses(model)); }), "network-issue");
    EXPECT_EQ(errorCode([&] { run(CoursesApiService::getCourse(1)); }), "network-issue");
    EXPECT_EQ(errorCode([&] { run(CoursesApiService::getChapter(1, 11)); }), "network-issue");
    EXPECT_EQ(errorCode([&] { run(CoursesApiService::getTooltips(model)); }), "network-issue");
    EXPECT_EQ(errorCode([&] { run(CoursesApiService::getAllSkillTags()); }), "network-issue");
    // Both counters start at zero and only grow, so a zero sum means that neither was touched.
    EXPECT_EQ(model.courseUpdates + model.tooltipUpdates, 0);
    EXPECT_TRUE(CoursesDatabaseService::getChapters(1).empty());
}
