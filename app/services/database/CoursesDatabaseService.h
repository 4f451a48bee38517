#pragma once

#include "models/responses/CourseResponse.h"
#include "models/classes/ChapterLoop.h"
#include "models/database/Chapter.h"
#include "models/database/Course.h"
#include "models/database/Difficulty.h"
#include "models/database/Tooltip.h"
#include "models/enums/ChapterLevel.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

// The local copy of the course content: courses, chapters, the unlock state of each level, each level's
// practice loops with their skill tags, and the tooltips. A refresh replaces rows by id and never deletes;
// replacing a chapter removes its parts, loops and their tag mappings through the cascading keys.
class CoursesDatabaseService
{
public:
    static Course transformCourse(const CourseResponse& course);
    static Chapter transformChapter(const ChapterResponse& chapter, int courseId);

    // Stores the course rows (not their chapters); returns the stored records in the given order.
    static std::vector<Course> insertCourses(const std::vector<CourseResponse>& courses);
    // Stores the course and its chapter rows; the chapters keep no parts until each is refreshed by itself.
    static Course insertCourse(const CourseResponse& course);
    // Stores the chapter, one difficulty row per part, and the parts with their loops and tag mappings.
    static Chapter insertChapter(int courseId, const ChapterResponse& chapter);
    static void insertChapterParts(int chapterId, const std::vector<ChapterPartResponse>& parts);

    static std::vector<Course> getCourses();
    // The course's chapters in path order ("level"), not by id.
    static std::vector<Chapter> getChapters(int courseId);
    static std::optional<Difficulty> getChapterDifficulty(int chapterId, ChapterLevel level);
    static std::vector<nlohmann::ordered_json> getChapterPartByDifficulty(int chapterId, const QString& difficulty);
    // One row per loop of the part and skill tag of the loop ("tag_id" null for a loop without tags).
    static std::vector<nlohmann::ordered_json> getTagsForPart(int chapterPartId);

    // Marks every loop of the parts that the given loops belong to as not completed; an empty list does nothing.
    static void clearTagProcess(const std::vector<ChapterLoop>& loops);
    // Marks one loop as completed.
    static void updateChapterPart(int loopId);
    // Writes every column of the record to the row with its id.
    static void updateChapter(const Chapter& chapter);

    static std::vector<Tooltip> insertTooltips(const std::vector<TooltipResponse>& tooltips);
    static std::vector<Tooltip> getTooltips();
};
