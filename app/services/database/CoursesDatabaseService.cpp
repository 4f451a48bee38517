/*
 * Turns the server's course records into table rows and reads them back for the rest of the
 * program. The transform methods only convert and touch no database; the insert methods call them
 * and write parents before children, from course to chapter to part to loop to tag mapping,
 * because foreign keys are enforced. Completion marks are then changed in place on the loop rows.
 * Most reads return typed records, while parts and loops come back as plain JSON rows.
 */
#include "CoursesDatabaseService.h"

#include "DatabaseHandler.h"
#include "DatabaseRow.h"
#include "models/database/ChapterPart.h"
#include "models/database/ChapterPartTag.h"

#include <SQLiteCpp/Database.h>
#include "DatabaseSavepoint.h"
#include <SQLiteCpp/Statement.h>

namespace {

// The row records hold truth values as the integers 0 and 1.
int flag(bool value) { return value ? 1 : 0; }

// Keeps a value the server did not send apart from false: nullopt stays nullopt, false becomes 0
// and true becomes 1.
std::optional<int> optionalFlag(const std::optional<bool>& value)
{
    return value ? std::optional<int>(flag(*value)) : std::nullopt;
}

} // namespace

Course CoursesDatabaseService::transformCourse(const CourseResponse& course)
{
    Course row;
    row.id = course.id;
    row.level = course.level;
    row.title = course.title;
    row.description = course.description;
    // A missing summary becomes an empty text, whereas news below stays absent when the server
    // sends none.
    row.summary = course.summary.value_or(QString());
    row.chapterCount = course.chapterCount;
    row.earnedTensionRods = course.earnedTensionRods;
    row.earnedDrumHeads = course.earnedDrumHeads;
    row.earnedDrumKeys = course.earnedDrumKeys;
    // An absent mark counts as false, so a course is free or a tutorial only when the server says
    // so.
    row.isFree = flag(course.free.value_or(false));
    row.isTutorial = flag(course.tutorial.value_or(false));
    row.news = course.news;
    return row;
}

Chapter CoursesDatabaseService::transformChapter(const ChapterResponse& chapter, int courseId)
{
    Chapter row;
    row.id = chapter.id;
    row.level = chapter.level;
    row.title = chapter.title;
    row.description = chapter.description;
    row.bpms = chapter.bpms;
    row.bpm = chapter.bpm;
    // The list is kept as one text: "4/4" and "3/4" become "4/4, 3/4", and an empty list becomes
    // an empty text.
    row.timeSignatures = chapter.timeSignatures.join(", ");
    row.songTitle = chapter.songTitle;
    row.artist = chapter.artist;
    row.courseId = courseId;
    row.hasVocals = flag(chapter.hasVocals);
    row.hasInstrumentals = flag(chapter.hasInstrumentals);
    row.hasAlbumArt = flag(chapter.hasAlbumArt);
    row.earnedBasicTensionRods = chapter.earnedBasicTensionRods;
    row.earnedModerateTensionRods = chapter.earnedModerateTensionRods;
    row.earnedDrumHead = flag(chapter.drumHead);
    // Each conversion starts both marks at 0, so storing a chapter again from a server answer
    // loses marks written through updateChapter.
    row.recentlyUnlockedModerate = 0;
    row.recentlyUnlockedChallenging = 0;
    row.basicStudentUnlocked = optionalFlag(chapter.basicStudentUnlocked);
    row.moderateStudentUnlocked = optionalFlag(chapter.moderateStudentUnlocked);
    row.challengingStudentUnlocked = optionalFlag(chapter.challengingStudentUnlocked);
    return row;
}

std::vector<Course> CoursesDatabaseService::insertCourses(const std::vector<CourseResponse>& courses)
{
    std::vector<Course> stored;
    // Groups the whole list into one unit, which also avoids a commit for each row.
    DatabaseSavepoint savepoint(DatabaseHandler::database(), "insert_courses");
    for (const CourseResponse& course : courses)
    {
        stored.push_back(transformCourse(course));
        // Writes the very record that is returned, so the result matches the stored row.
        DatabaseRow::insert(DatabaseHandler::database(), Course::table, stored.back().toJson(), true);
    }
    savepoint.release();
    return stored;
}

Course CoursesDatabaseService::insertCourse(const CourseResponse& course)
{
    const Course row = transformCourse(course);
    // The course row goes first because its chapters refer to it by course_id.
    DatabaseRow::insert(DatabaseHandler::database(), Course::table, row.toJson(), true);
    for (const ChapterResponse& chapter : course.chapters)
        DatabaseRow::insert(DatabaseHandler::database(), Chapter::table, transformChapter(chapter, course.id).toJson(), true);
    return row;
}

Chapter CoursesDatabaseService::insertChapter(int courseId, const ChapterResponse& chapter)
{
    const Chapter row = transformChapter(chapter, courseId);
    DatabaseRow::insert(DatabaseHandler::database(), Chapter::table, row.toJson(), true);
    // An absent list is treated like an empty one: the chapter row is still written, but no
    // difficulties or parts follow.
    const std::vector<ChapterPartResponse> parts = chapter.parts.value_or(std::vector<ChapterPartResponse>());
    for (const ChapterPartResponse& part : parts)
    {
        // The values are given by position, and the order differs from ChapterPart below: here the
        // unlock flag is second and the chapter id last, there the chapter id is second. Both are
        // integers, so a swap would compile. The part's id serves as the key in both tables.
        const Difficulty difficulty { part.id, flag(part.unlocked), part.difficulty, chapter.id };
        DatabaseRow::insert(DatabaseHandler::database(), Difficulty::table, difficulty.toJson(), true);
    }
    insertChapterParts(chapter.id, parts);
    return row;
}

void CoursesDatabaseService::insertChapterParts(int chapterId, const std::vector<ChapterPartResponse>& parts)
{
    for (const ChapterPartResponse& part : parts)
    {
        const ChapterPart partRow { part.id, chapterId, part.difficulty, flag(part.unlocked) };
        DatabaseRow::insert(DatabaseHandler::database(), ChapterPart::table, partRow.toJson(), true);
        for (const PartLoopResponse& loop : part.loops)
        {
            // Note, completion flag and velocity are neighbouring integers given by position, so
            // their order must follow the struct.
            const ChapterPartTag loopRow { loop.id, part.id, loop.note, flag(loop.completed), loop.velocity };
            // Replacing the loop row drops its old mappings, so the mappings always equal the last list.
            const long long loopId = DatabaseRow::insert(DatabaseHandler::database(), ChapterPartTag::table, loopRow.toJson(), true);
            DatabaseSavepoint batch(DatabaseHandler::database(), "insert_tag_mappings");
            // Prepared once per loop and run for each tag. Tags 3 and 7 give two rows with the
            // same part_tag_id, and an empty list gives none.
            SQLite::Statement mapping(DatabaseHandler::database(), "INSERT INTO chapter_part_tag_mappings (part_tag_id, tag_id) VALUES (?, ?)");
            for (int tagId : loop.skillTagIds)
            {
                mapping.bind(1, static_cast<int64_t>(loopId));
                mapping.bind(2, tagId);
                mapping.exec();
                // SQLite refuses new bindings on a statement that has run and was not reset, so
                // the second tag would fail without this.
                mapping.reset();
            }
            batch.release();
        }
    }
}

std::vector<Course> CoursesDatabaseService::getCourses()
{
    SQLite::Statement query(DatabaseHandler::database(), "SELECT * FROM courses ORDER BY id");
    return DatabaseRow::readRecords<Course>(query);
}

std::vector<Chapter> CoursesDatabaseService::getChapters(int courseId)
{
    SQLite::Statement query(DatabaseHandler::database(), "SELECT * FROM chapters WHERE course_id = ? ORDER BY level");
    query.bind(1, courseId);
    return DatabaseRow::readRecords<Chapter>(query);
}

std::optional<Difficulty> CoursesDatabaseService::getChapterDifficulty(int chapterId, ChapterLevel level)
{
    SQLite::Statement query(DatabaseHandler::database(), "SELECT * FROM difficulties WHERE chapter_id = ? AND difficulty = ? LIMIT 1");
    query.bind(1, chapterId);
    // The match depends on this text being equal to the difficulty text the server sent, which
    // insertChapter stores unchanged.
    query.bind(2, chapterLevelText(level).toStdString());
    auto found = DatabaseRow::readRecords<Difficulty>(query);
    // Empty when the chapter has no row for this level, for example before insertChapter has
    // stored its parts.
    return found.empty() ? std::nullopt : std::optional<Difficulty>(found.front());
}

std::vector<nlohmann::ordered_json> CoursesDatabaseService::getChapterPartByDifficulty(int chapterId,
                                                                                     const QString& difficulty)
{
    SQLite::Statement query(DatabaseHandler::database(), "SELECT * FROM chapter_parts WHERE chapter_id = ? AND difficulty = ?");
    query.bind(1, chapterId);
    query.bind(2, difficulty.toStdString());
    return DatabaseRow::readRows(query);
}

std::vector<nlohmann::ordered_json> CoursesDatabaseService::getTagsForPart(int chapterPartId)
{
    // The left join keeps loops without tags. A loop with two tags appears twice, with the same id
    // and different tag_id values. Sorting by loop id first keeps its rows together for grouping,
    // and the mapping id then orders its tags.
    SQLite::Statement query(DatabaseHandler::database(), R"(
        SELECT tags.note, tags.velocity, tags.is_completed, tags.part_id, tags.id, mappings.tag_id
        FROM chapter_part_tags AS tags
        LEFT JOIN chapter_part_tag_mappings AS mappings ON mappings.part_tag_id = tags.id
        WHERE tags.part_id = ?
        ORDER BY tags.id, mappings.id)");
    query.bind(1, chapterPartId);
    return DatabaseRow::readRows(query);
}

void CoursesDatabaseService::clearTagProcess(const std::vector<ChapterLoop>& loops)
{
    // Returns before a statement with nothing inside its IN list is built.
    if (loops.empty())
        return;
    // Only the number of placeholders depends on the input; the ids themselves are bound. Two
    // loops of part 9 bind 9 twice, which selects the same rows as binding it once.
    SQLite::Statement update(DatabaseHandler::database(), "UPDATE chapter_part_tags SET is_completed = 0 WHERE part_id IN ("
                                       + DatabaseRow::placeholders(loops.size()) + ")");
    // SQLite counts parameters from 1.
    int index = 1;
    for (const ChapterLoop& loop : loops)
        update.bind(index++, loop.partId);
    update.exec();
}

void CoursesDatabaseService::updateChapterPart(int loopId)
{
    // The id is that of a loop in chapter_part_tags, not of a chapter part. An unknown id changes
    // no row and raises no error.
    SQLite::Statement update(DatabaseHandler::database(), "UPDATE chapter_part_tags SET is_completed = 1 WHERE id = ?");
    update.bind(1, loopId);
    update.exec();
}

void CoursesDatabaseService::updateChapter(const Chapter& chapter)
{
    // The whole record is written, so start from one read with getChapters; a partly filled record
    // would overwrite the other columns with its defaults.
    DatabaseRow::updateById(DatabaseHandler::database(), Chapter::table, chapter.toJson(), chapter.id);
}

std::vector<Tooltip> CoursesDatabaseService::insertTooltips(const std::vector<TooltipResponse>& tooltips)
{
    std::vector<Tooltip> stored;
    DatabaseSavepoint savepoint(DatabaseHandler::database(), "insert_tooltips");
    for (const TooltipResponse& tooltip : tooltips)
    {
        // The record is filled by position: id, text, then sample file.
        stored.push_back({ tooltip.id, tooltip.text, tooltip.sampleFile });
        DatabaseRow::insert(DatabaseHandler::database(), Tooltip::table, stored.back().toJson(), true);
    }
    // Released only after the last insert, so the tooltips are stored as one batch.
    savepoint.release();
    return stored;
}

std::vector<Tooltip> CoursesDatabaseService::getTooltips()
{
    SQLite::Statement query(DatabaseHandler::database(), "SELECT * FROM tooltips ORDER BY id");
    return DatabaseRow::readRecords<Tooltip>(query);
}
