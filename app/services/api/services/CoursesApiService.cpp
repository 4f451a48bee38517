/*
 * Requests courses, chapters, tooltips and skill tags over HTTP and parses the JSON into response
 * objects, which go to CoursesDatabaseService or back to the caller. The requests share one fetch
 * helper; skill tags use the public client, the others the authenticated one. getCourses and
 * getTooltips store first and then hand the resulting records to the model, provided it still
 * exists after the wait. A failed request or a malformed answer reaches the awaiting caller as an
 * exception.
 */
#include "CoursesApiService.h"

#include "models/responses/CourseResponse.h"
#include "services/api/ApiClient.h"
#include "services/api/ApiErrors.h"
#include "services/api/ApiPaths.h"
#include "services/database/CoursesDatabaseService.h"
#include "services/database/DatabaseHandler.h"
#include "utils/JsonReader.h"

#include <QtGlobal>

#include <algorithm>

namespace {

using Json = nlohmann::ordered_json;

// The path is taken by value so that it lives in the coroutine frame while the request is pending.
// The client is held by reference and must outlive the wait.
QCoro::Task<Json> fetch(HttpClient& client, QString path)
{
    HttpRequest outgoing = HttpRequest::get(std::move(path));
    const HttpResponse response = co_await ApiErrors::send(client, std::move(outgoing));
    co_return response.json();
}

// Not a coroutine itself: it returns the task of fetch, whose frame owns the moved path.
QCoro::Task<Json> fetchAuthenticated(QString path)
{
    return fetch(ApiClient::instance().authenticatedClient(), std::move(path));
}

// The sort is stable, so items of equal level keep their incoming order: levels 2, 1, 2 come out
// as 1, the first 2, the second 2.
template <typename T>
void sortByLevel(std::vector<T>& items, int (*level)(const T&))
{
    std::stable_sort(items.begin(), items.end(), [level](const T& a, const T& b) { return level(a) < level(b); });
}

QString serverBase()
{
    QString root = ApiClient::serverUrl(ApiClient::environment()).toString(QUrl::FullyEncoded);
    // Every trailing slash goes, not just one: a root ending in "/api//" ends in "/api".
    while (root.endsWith('/'))
        root.chop(1);
    return root;
}

ProfileCourseAchievements achievementsOf(const Course& course, const std::vector<Chapter>& chapters)
{
    ProfileCourseAchievements result;
    result.title = course.title;
    // Shown as earned/possible, with eight tension rods and one drum head possible per chapter.
    // With 3 chapters, 5 rods and 2 heads earned, the texts are "5/24" and "2/3".
    result.tensionRods = QString::number(course.earnedTensionRods) + "/" + QString::number(8 * course.chapterCount);
    result.drumHeads = QString::number(course.earnedDrumHeads) + "/" + QString::number(course.chapterCount);
    result.drumKeys = course.earnedDrumKeys;
    const QString base = serverBase();
    for (const Chapter& chapter : chapters)
        result.chapters.push_back({ chapter.songTitle, chapter.coverArt(base), chapter.earnedDrumHead == 1,
            chapter.earnedBasicTensionRods, chapter.earnedModerateTensionRods });
    return result;
}

} // namespace

QCoro::Task<std::vector<CourseResponse>> CoursesApiService::fetchCourses()
{
    const Json body = co_await fetchAuthenticated("/courses");
    if (!body.is_array())
        throw JsonFormatError("course list: expected a list");
    // The whole list is read before anything is stored, so a malformed entry stores nothing.
    co_return JsonReader::list<CourseResponse>(body, "course list", &CourseResponse::fromJson);
}

QCoro::Task<std::vector<TooltipResponse>> CoursesApiService::fetchTooltips()
{
    const Json body = co_await fetchAuthenticated("/tooltips");
    co_return JsonReader::list<TooltipResponse>(body, "tooltip list", &TooltipResponse::fromJson);
}

std::vector<Course> CoursesApiService::sortedByLevel(std::vector<Course> courses)
{
    sortByLevel<Course>(courses, [](const Course& course) { return course.level; });
    return courses;
}

QCoro::Task<> CoursesApiService::getCourses(CourseModelUpdates& model)
{
    // Taken before the first suspension, because the model may be destroyed while the request
    // runs. After the wait the reference may be used only if the watch still holds.
    const LifeGuard::Watch modelAlive = model.watch();
    const std::vector<CourseResponse> courses = co_await fetchCourses();
    if (courses.size() < 2)
        co_return;
    std::vector<Course> stored;
    try
    {
        stored = CoursesDatabaseService::insertCourses(courses);
    }
    catch (const std::exception& error)
    {
        // Only a write fault of the database is absorbed here; any other exception still ends the
        // operation.
        if (!DatabaseHandler::isWriteFault(error))
            throw;
        qWarning("course list: not stored: %s", error.what());
        // The fetched courses are converted without the database, so the model can still show
        // them, and it learns through a separate call that they were not stored.
        std::vector<Course> answer;
        for (const CourseResponse& course : courses)
            answer.push_back(CoursesDatabaseService::transformCourse(course));
        if (modelAlive)
            model.coursesNotStored(sortedByLevel(std::move(answer)));
        co_return;
    }
    if (modelAlive)
        model.updateCourses(sortedByLevel(std::move(stored)));
}

QCoro::Task<> CoursesApiService::getCourse(int courseId)
{
    const Json body = co_await fetchAuthenticated("/courses/" + ApiPaths::segment(courseId));
    // Parsing finishes before the insert starts, so an answer that cannot be read leaves the store
    // untouched.
    CoursesDatabaseService::insertCourse(CourseResponse::fromJson(body));
}

QCoro::Task<> CoursesApiService::getChapter(int courseId, int chapterId)
{
    const Json body = co_await fetchAuthenticated(
        "/courses/" + ApiPaths::segment(courseId) + "/chapters/" + ApiPaths::segment(chapterId));
    // The chapter is filed under the course id of the call, not under one read from the answer.
    CoursesDatabaseService::insertChapter(courseId, ChapterResponse::fromJson(body));
}

QCoro::Task<> CoursesApiService::getTooltips(CourseModelUpdates& model)
{
    const LifeGuard::Watch modelAlive = model.watch();
    const std::vector<TooltipResponse> tooltips = co_await fetchTooltips();
    // Storing does not depend on the model: if it is gone by now, the tooltips are still written
    // and only the notification is dropped.
    std::vector<Tooltip> stored = CoursesDatabaseService::insertTooltips(tooltips);
    if (modelAlive)
        model.updateTooltips(std::move(stored));
}

QCoro::Task<std::vector<SkillTagResponse>> CoursesApiService::getAllSkillTags()
{
    const Json body = co_await fetch(ApiClient::instance().publicClient(), "/skill-tags");
    co_return JsonReader::list<SkillTagResponse>(body, "skill tag list", &SkillTagResponse::fromJson);
}

QCoro::Task<std::vector<ProfileCourseAchievements>> CoursesApiService::getAllCourseChapters(std::optional<QString> userId)
{
    // Built before the co_await: g++ 12 evaluates both arms of a conditional inside a co_await expression.
    QString path = QStringLiteral("/courses/all");
    if (userId)
        path += "/" + ApiPaths::segment(*userId);
    const Json body = co_await fetchAuthenticated(std::move(path));
    const std::vector<CourseResponse> courses = JsonReader::list<CourseResponse>(body, "course list", &CourseResponse::fromJson);

    std::vector<std::pair<Course, std::vector<Chapter>>> paired;
    for (const CourseResponse& course : courses)
    {
        // For the signed-in user each course is inserted first, and its chapters are then read
        // back from the store under the stored id.
        if (!userId)
        {
            const Course stored = CoursesDatabaseService::insertCourse(course);
            paired.emplace_back(stored, CoursesDatabaseService::getChapters(stored.id));
            continue;
        }
        // Another user's chapters are converted in memory only, so their progress never mixes with
        // the local records.
        std::vector<Chapter> chapters;
        for (const ChapterResponse& chapter : course.chapters)
            chapters.push_back(CoursesDatabaseService::transformChapter(chapter, course.id));
        paired.emplace_back(CoursesDatabaseService::transformCourse(course), std::move(chapters));
    }
    // Each course is sorted together with its chapters, by course level alone.
    std::stable_sort(paired.begin(), paired.end(), [](const auto& a, const auto& b) { return a.first.level < b.first.level; });

    std::vector<ProfileCourseAchievements> result;
    for (const auto& [course, chapters] : paired)
        result.push_back(achievementsOf(course, chapters));
    co_return result;
}
