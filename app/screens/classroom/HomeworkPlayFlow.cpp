/*
 * Opens the course page for a homework part through a set of replaceable steps. play() looks the
 * course up among those already loaded, waits for the fetch, passes the stored chapters to the
 * course model and only then opens the page. The steps come from one process-wide set that starts
 * as standard() and can be swapped through shared().
 */
#include "HomeworkPlayFlow.h"

#include "models/provider/CourseModel.h"
#include "models/provider/Providers.h"
#include "screens/courses/CourseDetailScreen.h"
#include "services/api/services/CoursesApiService.h"
#include "services/database/CoursesDatabaseService.h"
#include "utils/navigation/PageLife.h"
#include "utils/navigation/TambrixNavigator.h"

#include <QDebug>

HomeworkPlayFlow::Steps HomeworkPlayFlow::standard()
{
    Steps steps;
    steps.loadedCourses = [] { return Providers::shared().read<CourseModel>().courses(); };
    steps.tooltips = [] { return CoursesDatabaseService::getTooltips(); };
    steps.fetchCourse = [](int courseId) { return CoursesApiService::getCourse(courseId); };
    steps.storedChapters = [](int courseId) { return CoursesDatabaseService::getChapters(courseId); };
    steps.updateChapters = [](std::vector<Chapter> chapters) { Providers::shared().read<CourseModel>().updateChapters(std::move(chapters)); };
    steps.openCourse = [](QWidget* page, Course course, std::vector<Tooltip> tooltips, int chapterIndex, QString levelName) {
        // Built below the homework page, so that it reads the window's texts; the navigator takes it over.
        TambrixNavigator::push(page, new CourseDetailScreen(std::move(course), std::move(tooltips), chapterIndex, std::move(levelName),
                                         CourseDetailScreen::sharedModels(), page));
    };
    return steps;
}

HomeworkPlayFlow::Steps& HomeworkPlayFlow::shared()
{
    // Built on the first call and handed out by reference, so an assignment to the result changes
    // what later callers get. reset() assigns into the same object, which keeps references already
    // taken valid.
    static Steps steps = standard();
    return steps;
}

void HomeworkPlayFlow::reset()
{
    shared() = standard();
}

QCoro::Task<> HomeworkPlayFlow::play(QPointer<QWidget> page, HomeworkAssignmentResponse assignment, Steps steps)
{
    std::optional<Course> course;
    for (const Course& candidate : steps.loadedCourses())
        if (candidate.id == assignment.courseId)
        {
            course = candidate;
            break;
        }
    if (!course)
        co_return;
    try
    {
        std::vector<Tooltip> tooltips = steps.tooltips();
        // The fetch returns no data itself, so the chapters are read from the database after it,
        // not before.
        co_await steps.fetchCourse(course->id);
        steps.updateChapters(steps.storedChapters(course->id));
        // The page may have gone during the wait. The chapters are updated even then; just the
        // opening is skipped.
        if (!PageLife::isShown(page))
            co_return;
        // The chapter level counts from 1 and the page's index from 0: level 3 opens index 2.
        steps.openCourse(page, std::move(*course), std::move(tooltips), static_cast<int>(assignment.chapterLevel) - 1, assignment.difficulty);
    }
    catch (const std::exception& failure)
    {
        qWarning() << "the assigned part could not be opened:" << failure.what();
    }
}
