/*
 * Replaces the lists the courses area shows, turns the answer to a practice upload into pending
 * rewards, and groups database rows into practice loops. An upload ends in recordAchievements(),
 * which compares the granted totals with the selected chapter, so updateChapters() has to keep
 * that copy current between runs. Coroutines that touch members after a server call hold a
 * QPointer to the model and test it first. The skill tags stay cached after the first successful
 * fetch.
 */
#include "CourseModel.h"

#include "services/api/services/CoursesApiService.h"
#include "services/database/CoursesDatabaseService.h"
#include "utils/SettingsStore.h"

#include <QDebug>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>

#include <map>
#include <stdexcept>

namespace {

const QString drumHeadType = QStringLiteral("EarnedDrumHead");
const QString moderateDifficulty = QStringLiteral("Moderate");

std::optional<Course> courseWithId(const std::vector<Course>& courses, int id)
{
    // The match is returned as a copy, so it stays valid when the list is replaced later.
    for (const Course& course : courses)
        if (course.id == id)
            return course;
    return std::nullopt;
}

// The text of a row's column as the grouping key shows it: integers as digits, anything else as its JSON.
QString keyPart(const nlohmann::ordered_json& row, const char* column)
{
    const auto found = row.find(column);
    if (found == row.end())
        throw std::runtime_error(std::string("tag row without \"") + column + "\"");
    if (found->is_number_integer())
        return QString::number(found->get<long long>());
    // A null becomes the text "null" and a string keeps its quotes. Both group without trouble,
    // but parseKeyPart() refuses them later.
    return QString::fromStdString(found->dump());
}

int parseKeyPart(const QString& text)
{
    bool ok = false;
    // toInt() gives 0 for bad text, which would pass for a real id, so the flag decides and a bad
    // part throws.
    const int value = text.toInt(&ok);
    if (!ok)
        throw std::runtime_error("tag row key part \"" + text.toStdString() + "\" is not an integer");
    return value;
}

} // namespace

CourseModel::CourseModel(SettingsStore* store) : settings(store != nullptr ? *store : SettingsStore::instance())
{
    // Queued, so a listener connected right after construction still hears the notification. Qt
    // drops the call if the model is deleted before it runs.
    QMetaObject::invokeMethod(this, &CourseModel::loadStoredSheetMusic, Qt::QueuedConnection);
}

void CourseModel::loadStoredSheetMusic()
{
    sheetMusic = settings.getBool(sheetMusicKey).value_or(false);
    emit changed();
}

void CourseModel::toggleSheetMusic()
{
    sheetMusic = !sheetMusic;
    emit changed();
    settings.setBool(sheetMusicKey, sheetMusic);
    // The selection haptic has no counterpart on the desktop.
}

void CourseModel::updateCourses(std::vector<Course> courses)
{
    courseList = std::move(courses);
    storeRefusalTold = false;
    emit changed();
}

void CourseModel::coursesNotStored(std::vector<Course> answer)
{
    if (courseList.empty())
    {
        courseList = std::move(answer);
        emit changed();
    }
    if (!storeRefusalTold)
    {
        storeRefusalTold = true;
        emit coursesNotStoredOnce();
    }
}

void CourseModel::updateTooltips(std::vector<Tooltip> tooltips)
{
    tooltipList = std::move(tooltips);
    emit changed();
}

void CourseModel::updateChapters(std::vector<Chapter> chapters)
{
    chapterList = std::move(chapters);
    // The selected chapter is a copy and not a pointer into the list, so it outlives the
    // replacement and is refreshed by id. One that is absent from the new list stays as it was.
    if (selectedChapter)
        for (const Chapter& chapter : chapterList)
            if (chapter.id == selectedChapter->id)
                selectedChapter = chapter;
    emit changed();
}

QCoro::Task<> CourseModel::reloadOpenCourse()
{
    // The open course is known only through its first chapter; without chapters or a course id
    // there is nothing to ask for.
    if (chapterList.empty() || !chapterList.front().courseId)
        co_return;
    const int courseId = *chapterList.front().courseId;
    const QPointer<CourseModel> self(this);
    co_await CoursesApiService::getCourse(courseId);
    if (!self)
        co_return;
    // Another course may have been opened during the wait; its chapters stay.
    if (chapterList.empty() || chapterList.front().courseId != courseId)
        co_return;
    // The awaited call's result is not used: the chapters are read from the database once it has
    // finished.
    updateChapters(CoursesDatabaseService::getChapters(courseId));
}

void CourseModel::songEnded()
{
    pendingSongEnd = true;
    emit changed();
}

void CourseModel::earnedTensionRods(int count)
{
    pendingTensionRods = count;
    emit changed();
}

void CourseModel::earnedDrumKeys(int count)
{
    pendingDrumKeys = count;
    emit changed();
}

void CourseModel::earnedChapter()
{
    pendingChapterUnlock = true;
    emit changed();
}

void CourseModel::earnedDrumHead()
{
    pendingDrumHead = true;
    emit changed();
}

QCoro::Task<> CourseModel::calculateAchievements(ActivityTrackingHandler& tracking, ActivityTrackingHandler::Hits hits,
    std::optional<Course> summaryCourse, std::optional<ChapterLevel> level, std::optional<Chapter> chapter,
    ConnectedSensors sensors)
{
    // Declared outside the try block, so that a failed upload leaves it empty and the common path
    // below finds nothing to record.
    std::vector<TrackingSessionResponse> answer;
    const QPointer<CourseModel> self(this);
    try
    {
        answer = co_await tracking.endActivityTracking(std::move(hits), sensors, this, level, std::move(chapter));
    }
    catch (const std::exception& error)
    {
        // The run goes on to its summary; no reward is recorded.
        qDebug() << "Practice upload failed:" << error.what();
    }
    if (self)
        recordAchievements(answer, summaryCourse);
}

void CourseModel::recordAchievements(const std::vector<TrackingSessionResponse>& answer, const std::optional<Course>& summaryCourse)
{
    if (!selectedChapter)
        return;
    // The counts are totals after the run; the course page shows the difference to what it holds.
    for (const TrackingSessionResponse& record : answer)
    {
        // Pending values are overwritten and not added up: records with 2 and then 3 rods leave 3
        // pending. A zero is skipped, so it neither raises a reward nor clears one still waiting
        // to be shown.
        const int rods = record.earnedTensionRods;
        if (rods != 0)
        {
            earnedTensionRods(rods);
            if (record.difficulty == moderateDifficulty)
            {
                // The unlock is tied to crossing three rods: 2 before and 4 after raises it, while
                // 3 before and 4 after does not. This works only while the selected chapter still
                // holds the count from before the run. A free course never raises it.
                const int before = selectedChapter->earnedModerateTensionRods;
                const bool freeCourseRun = summaryCourse && summaryCourse->isFree == 1;
                if (before < 3 && rods >= 3 && !freeCourseRun)
                    earnedChapter();
            }
        }
        if (record.earnedDrumKeys != 0)
            earnedDrumKeys(record.earnedDrumKeys);
        if (record.type == drumHeadType)
            earnedDrumHead();
    }
}

QCoro::Task<std::vector<ChapterLoop>> CourseModel::getTagsForChapterPart(int chapterId, QString difficulty)
{
    // Filled only once all loops are built, so an error halfway gives an empty list and not a
    // partial one.
    std::vector<ChapterLoop> result;
    try
    {
        const std::vector<nlohmann::ordered_json> parts = CoursesDatabaseService::getChapterPartByDifficulty(chapterId, difficulty);
        // The cache is filled even when this level has no part. An empty answer counts as cached
        // too, because the optional is what is tested.
        if (!tagCache)
        {
            const QPointer<CourseModel> self(this);
            std::vector<SkillTagResponse> fetched = co_await CoursesApiService::getAllSkillTags();
            if (!self)
                co_return result;
            // Tags are shared by pointer, so a loop keeps its tags alive without copying them,
            // even after the cache is gone.
            std::vector<SkillTag> shared;
            for (SkillTagResponse& tag : fetched)
                shared.push_back(std::make_shared<const SkillTagResponse>(std::move(tag)));
            tagCache = std::move(shared);
        }
        if (parts.empty())
            co_return result;

        // Only the first part row counts; further rows for the same chapter and difficulty are
        // ignored.
        const auto partId = parts.front().find("id");
        if (partId == parts.front().end() || !partId->is_number_integer())
            throw std::runtime_error("chapter part row without an integer id");
        const std::vector<nlohmann::ordered_json> rows = CoursesDatabaseService::getTagsForPart(partId->get<int>());

        // Rows of one loop share id, part, note, velocity and completion; their keys keep first-seen order.
        std::vector<QString> keys;
        // The pointers lead into rows, which must stay unchanged until the loops are built. The
        // map sorts its keys as text, with "10_" ahead of "9_", so the order of the loops comes
        // from the separate list of keys.
        std::map<QString, std::vector<const nlohmann::ordered_json*>> groups;
        for (const nlohmann::ordered_json& row : rows)
        {
            // Two rows with id 7, part 2, note 38, velocity 90 and completion 1 both get the key
            // "7_2_38_90_1" and become one loop, to which each row can add a tag.
            const QString key = QStringList { keyPart(row, "id"), keyPart(row, "part_id"), keyPart(row, "note"),
                keyPart(row, "velocity"), keyPart(row, "is_completed") }.join(QLatin1Char('_'));
            auto [group, inserted] = groups.try_emplace(key);
            if (inserted)
                keys.push_back(key);
            group->second.push_back(&row);
        }

        std::vector<ChapterLoop> loops;
        for (const QString& key : keys)
        {
            const QStringList fields = key.split(QLatin1Char('_'));
            if (fields.size() != 5)
                throw std::runtime_error("malformed loop key " + key.toStdString());
            ChapterLoop loop;
            loop.id = parseKeyPart(fields[0]);
            loop.partId = parseKeyPart(fields[1]);
            loop.note = parseKeyPart(fields[2]);
            loop.velocity = parseKeyPart(fields[3]);
            loop.completed = parseKeyPart(fields[4]) == 1;
            for (const nlohmann::ordered_json* row : groups[key])
            {
                // A row without a tag id still produces its loop, just with no tag from that row.
                // An id that is not in the cache fails the whole call instead.
                const auto tagId = row->find("tag_id");
                if (tagId == row->end() || tagId->is_null())
                    continue;
                if (!tagId->is_number_integer())
                    throw std::runtime_error("tag id is not an integer");
                SkillTag tag;
                for (const SkillTag& cached : *tagCache)
                    if (cached->id == tagId->get<int>())
                        tag = cached;
                if (!tag)
                    throw std::runtime_error("skill tag " + std::to_string(tagId->get<int>()) + " is unknown");
                loop.tags.push_back(std::move(tag));
            }
            loops.push_back(std::move(loop));
        }
        result = std::move(loops);
    }
    catch (const std::exception& error)
    {
        qDebug().noquote() << "Error retrieving tags: " + QString::fromUtf8(error.what());
    }
    co_return result;
}

QCoro::Task<Course> CourseModel::loadMetalCourse()
{
    if (std::optional<Course> listed = courseWithId(courseList, metalCourseId))
        co_return *listed;
    const QPointer<CourseModel> self(this);
    // The service is given this model to deliver the list to, so the list is searched again after
    // the wait.
    co_await CoursesApiService::getCourses(*this);
    // A course has to be returned, so a deleted model ends in an exception here, where the other
    // coroutines just return.
    if (!self)
        throw std::runtime_error("the course model went while the course list was fetched");
    if (std::optional<Course> fetched = courseWithId(courseList, metalCourseId))
        co_return *fetched;
    throw std::runtime_error("the course list has no course 25");
}

QCoro::Task<std::vector<ProfileCourseAchievements>> CourseModel::getProfileAchievements(std::optional<QString> userId,
    std::optional<std::vector<ProfileCourseAchievements>> achievements)
{
    // A list that was handed in is returned without a request, even when it is empty.
    if (achievements)
        co_return std::move(*achievements);
    co_return co_await CoursesApiService::getAllCourseChapters(std::move(userId));
}
