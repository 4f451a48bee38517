#pragma once

#include "CourseModelUpdates.h"
#include "models/classes/ProfileCourseAchievements.h"
#include "models/responses/CourseResponse.h"
#include "models/responses/SkillTagResponse.h"

#include <QCoroTask>
#include <QString>

#include <optional>
#include <vector>

// The course content on the server: fetched content is written into the local course store and, where the
// courses model shows it, the stored records are handed to the model. Skill tags and profile achievements
// go back to the caller unstored.
class CoursesApiService
{
public:
    // A list of fewer than two courses is ignored: nothing stored, the model not told.
    static QCoro::Task<> getCourses(CourseModelUpdates& model);
    // Waits for the course row only; its chapter rows are written along with it.
    static QCoro::Task<> getCourse(int courseId);
    static QCoro::Task<> getChapter(int courseId, int chapterId);
    static QCoro::Task<> getTooltips(CourseModelUpdates& model);
    // The course list and the tooltips as the server sends them, read in full but not stored.
    static QCoro::Task<std::vector<CourseResponse>> fetchCourses();
    static QCoro::Task<std::vector<TooltipResponse>> fetchTooltips();
    // The order in which the courses model lists stored courses.
    static std::vector<Course> sortedByLevel(std::vector<Course> courses);
    static QCoro::Task<std::vector<SkillTagResponse>> getAllSkillTags();
    // Without a user id the signed-in user's courses, which are stored; another user's are not.
    static QCoro::Task<std::vector<ProfileCourseAchievements>> getAllCourseChapters(std::optional<QString> userId = std::nullopt);
};
