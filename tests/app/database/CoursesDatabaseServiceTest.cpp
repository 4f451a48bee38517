/*
 * Checks how server answers about courses become database rows and how later answers replace them.
 * A chapter spreads over several tables: its own row, a difficulty and a part for each level, the
 * loops of a part, and a mapping for each skill tag of a loop. The tests insert through the
 * service, then read back through it or count rows with plain SQL to see what a replacement
 * removed and what it kept.
 */
#include "DatabaseFixture.h"

#include "services/database/CoursesDatabaseService.h"

namespace {

CourseResponse course(int id, int level)
{
    CourseResponse content;
    content.id = id;
    content.level = level;
    content.title = QString("Course %1").arg(id);
    content.description = "About it";
    content.chapterCount = 2;
    content.earnedTensionRods = 4;
    return content;
}

// Fields left unset here matter to the tests: there is no value for instrumentals or for the basic
// unlock, while the moderate unlock is explicitly false. That separates "not sent" from "no".
ChapterResponse chapter(int id, int level, std::vector<ChapterPartResponse> parts = {})
{
    ChapterResponse content;
    content.id = id;
    content.level = level;
    content.title = QString("Song %1").arg(id);
    content.description = "It rocks";
    content.bpms = "92";
    content.bpm = 92.5;
    content.songTitle = "Song";
    content.timeSignatures = { "4/4", "3/4" };
    content.artist = "Band";
    content.hasVocals = true;
    content.drumHead = true;
    content.moderateStudentUnlocked = false;
    content.parts = std::move(parts);
    return content;
}

// The three levels of a chapter; the basic level has one loop with skill tags 4 and 7.
std::vector<ChapterPartResponse> threeLevels(int firstId)
{
    // With firstId 100 the parts are 100, 101 and 102 and the loop is 600; with 200 the loop is
    // 700. Chapters stored side by side need first ids at least three apart, or their parts
    // collide.
    return {
        { firstId, "Basic", true, { { 500 + firstId, 60, 100, false, { 4, 7 } } } },
        { firstId + 1, "Moderate", false, {} },
        { firstId + 2, "Challenging", false, {} },
    };
}

} // namespace

class CoursesStoreTest : public DatabaseFixture
{
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        open();
        CoursesDatabaseService::insertCourses({ course(1, 2), course(2, 1) });
    }
};

TEST_F(CoursesStoreTest, CourseConversionFillsDefaults)
{
    CourseResponse content = course(3, 1);
    content.free = true;
    const Course row = CoursesDatabaseService::transformCourse(content);
    EXPECT_EQ(row.summary, "");
    EXPECT_EQ(row.isFree, 1);
    EXPECT_EQ(row.isTutorial, 0);
    EXPECT_FALSE(row.news);

    const auto courses = CoursesDatabaseService::getCourses();
    ASSERT_EQ(courses.size(), 2u);
    EXPECT_EQ(courses[0].id, 1); // by id
    EXPECT_EQ(courses[0].earnedTensionRods, 4);
    // Writing a row to JSON and reading it back must lose nothing.
    EXPECT_EQ(Course::fromJson(courses[1].toJson()), courses[1]);
}

TEST_F(CoursesStoreTest, ChapterConversion)
{
    const Chapter row = CoursesDatabaseService::transformChapter(chapter(10, 1), 2);
    EXPECT_EQ(row.timeSignatures, "4/4, 3/4");
    EXPECT_EQ(row.courseId, 2);
    EXPECT_EQ(row.hasVocals, 1);
    EXPECT_EQ(row.hasInstrumentals, 0);
    EXPECT_EQ(row.earnedDrumHead, 1);
    EXPECT_FALSE(row.basicStudentUnlocked); // the server sent nothing: stored as null
    EXPECT_EQ(row.moderateStudentUnlocked, 0);
    EXPECT_EQ(row.coverArt("https://api.example"), "https://api.example/courses/2/chapters/10/album-art");
}

TEST_F(CoursesStoreTest, ChapterWithThreeLevelsGivesDifficultiesPartsLoopsAndMappings)
{
    CoursesDatabaseService::insertChapter(1, chapter(10, 1, threeLevels(100)));
    EXPECT_EQ(rows("difficulties"), 3);
    EXPECT_EQ(rows("chapter_parts"), 3);
    // A difficulty and its part carry the same id, so joining on it finds all three pairs.
    EXPECT_EQ(count("SELECT COUNT(*) FROM difficulties JOIN chapter_parts USING (id)"), 3);
    EXPECT_EQ(rows("chapter_part_tag_mappings"), 2);

    const auto difficulty = CoursesDatabaseService::getChapterDifficulty(10, ChapterLevel::moderate);
    ASSERT_TRUE(difficulty);
    EXPECT_EQ(difficulty->id, 101);
    EXPECT_EQ(difficulty->level(), ChapterLevel::moderate);
    // An unknown chapter gives an empty result, not an exception.
    EXPECT_FALSE(CoursesDatabaseService::getChapterDifficulty(99, ChapterLevel::basic));

    const auto parts = CoursesDatabaseService::getChapterPartByDifficulty(10, "Basic");
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0]["id"], 100);

    const auto tags = CoursesDatabaseService::getTagsForPart(100);
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0]["tag_id"], 4);
    EXPECT_EQ(tags[1]["tag_id"], 7);
    // There is one row per tag, so loop 600 appears twice with its note repeated.
    EXPECT_EQ(tags[0]["id"], 600);
    EXPECT_EQ(tags[0]["note"], 60);
}

TEST_F(CoursesStoreTest, LoopWithoutTagsIsReadWithNullTag)
{
    CoursesDatabaseService::insertChapter(1, chapter(10, 1, { { 100, "Basic", true, { { 7, 61, 90, true, {} } } } }));
    const auto tags = CoursesDatabaseService::getTagsForPart(100);
    // A loop without tags must still be listed, once and with a null tag, or it would vanish from
    // its part.
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_TRUE(tags[0]["tag_id"].is_null());
    EXPECT_EQ(tags[0]["is_completed"], 1);
}

TEST_F(CoursesStoreTest, ReplacingAChapterRemovesItsPartsLoopsAndMappings)
{
    CoursesDatabaseService::insertChapter(1, chapter(10, 1, threeLevels(100)));
    CoursesDatabaseService::insertChapter(1, chapter(11, 2, threeLevels(200)));

    // A course refresh replaces the chapter rows without parts.
    CourseResponse withChapters = course(1, 2);
    // Chapter 10 now arrives without parts, which removes the three parts it had, their loop and
    // its two mappings. What remains belongs to chapter 11: three parts, one loop and two
    // mappings.
    withChapters.chapters = { chapter(10, 1) };
    CoursesDatabaseService::insertCourse(withChapters);

    EXPECT_EQ(count("SELECT COUNT(*) FROM chapter_parts WHERE chapter_id = 10"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM chapter_parts WHERE chapter_id = 11"), 3);
    EXPECT_EQ(rows("chapter_part_tags"), 1);
    EXPECT_EQ(rows("chapter_part_tag_mappings"), 2);
    EXPECT_EQ(rows("difficulties"), 6); // replaced by part id, not touched by the chapter
}

TEST_F(CoursesStoreTest, RefreshTakesLoopCompletionAndTagsFromTheServerAgain)
{
    CoursesDatabaseService::insertChapter(1, chapter(10, 1, threeLevels(100)));
    // The argument is a loop id, not a part id: 600 is the loop of part 100.
    CoursesDatabaseService::updateChapterPart(600);
    EXPECT_EQ(count("SELECT is_completed FROM chapter_part_tags WHERE id = 600"), 1);

    auto levels = threeLevels(100);
    // The loop comes again with tag 9 instead of 4 and 7, and not completed. The server's state
    // wins over the local mark, and the old mappings must not stay beside the new one.
    levels[0].loops[0].skillTagIds = { 9 };
    CoursesDatabaseService::insertChapter(1, chapter(10, 1, levels));
    EXPECT_EQ(count("SELECT is_completed FROM chapter_part_tags WHERE id = 600"), 0);
    const auto tags = CoursesDatabaseService::getTagsForPart(100);
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_EQ(tags[0]["tag_id"], 9);
}

TEST_F(CoursesStoreTest, ClearTagProcessResetsTheLoopsOfTheGivenParts)
{
    CoursesDatabaseService::insertChapter(1, chapter(10, 1, threeLevels(100)));
    CoursesDatabaseService::insertChapter(1, chapter(11, 2, threeLevels(200)));
    db().exec("UPDATE chapter_part_tags SET is_completed = 1");
    // An empty list resets nothing, so both loops, 600 and 700, still count as completed.
    CoursesDatabaseService::clearTagProcess({});
    EXPECT_EQ(count("SELECT SUM(is_completed) FROM chapter_part_tags"), 2);
    ChapterLoop loopOfPart100;
    loopOfPart100.partId = 100;
    CoursesDatabaseService::clearTagProcess({ loopOfPart100 });
    EXPECT_EQ(count("SELECT is_completed FROM chapter_part_tags WHERE part_id = 100"), 0);
    EXPECT_EQ(count("SELECT is_completed FROM chapter_part_tags WHERE part_id = 200"), 1);
}

TEST_F(CoursesStoreTest, ChaptersComeInPathOrderAndUpdateKeepsOtherColumns)
{
    // The levels are 2, 1 and 3 for ids 30, 31 and 32, so the path order 31, 30, 32 differs from
    // both the id order and the order of insertion.
    CoursesDatabaseService::insertCourse([] {
        CourseResponse content = course(1, 2);
        content.chapters = { chapter(30, 2), chapter(31, 1), chapter(32, 3) };
        return content;
    }());
    auto chapters = CoursesDatabaseService::getChapters(1);
    ASSERT_EQ(chapters.size(), 3u);
    EXPECT_EQ(chapters[0].id, 31);
    EXPECT_EQ(chapters[2].id, 32);
    // SQLite keeps a fraction even in a column declared INTEGER, so 92.5 comes back unrounded.
    EXPECT_DOUBLE_EQ(chapters[0].bpm, 92.5);

    // Set by SQL to show that the column is read; the chapter is then changed in one field and
    // written back, and has to compare equal in all the others.
    db().exec("UPDATE chapters SET recently_unlocked_moderate = 1 WHERE id = 31");
    Chapter read = CoursesDatabaseService::getChapters(1)[0];
    EXPECT_EQ(read.recentlyUnlockedModerate, 1);
    read.recentlyUnlockedModerate = 0;
    CoursesDatabaseService::updateChapter(read);
    const Chapter after = CoursesDatabaseService::getChapters(1)[0];
    EXPECT_EQ(after, read);
    // The unset unlock must stay null through reading and writing instead of turning into 0.
    EXPECT_FALSE(after.basicStudentUnlocked);
}

TEST_F(CoursesStoreTest, ARowThatDoesNotReadIsSkipped)
{
    // SQLite stores text that isn't a number as text, even in an INTEGER column. The bad row is
    // left out and the two good courses are still returned.
    db().exec("INSERT INTO courses (id, title, description, summary, level, chapter_count) "
              "VALUES (9, 'Odd', 'd', 's', 'not a number', 1)");
    const auto courses = CoursesDatabaseService::getCourses();
    EXPECT_EQ(courses.size(), 2u);
}

TEST_F(CoursesStoreTest, TooltipsAreReplacedById)
{
    CoursesDatabaseService::insertTooltips({ { 2, "second", "b.mp3" }, { 1, "first", "a.mp3" } });
    const auto stored = CoursesDatabaseService::insertTooltips({ { 2, "changed", "c.mp3" } });
    // The result holds the tooltips of this call, while the table still has both.
    ASSERT_EQ(stored.size(), 1u);
    const auto tooltips = CoursesDatabaseService::getTooltips();
    ASSERT_EQ(tooltips.size(), 2u);
    EXPECT_EQ(tooltips[0].text, "first");
    EXPECT_EQ(tooltips[1].text, "changed");
}
