#pragma once

#include "models/classes/ChapterLoop.h"
#include "models/classes/ConnectedSensors.h"
#include "models/classes/ProfileCourseAchievements.h"
#include "models/database/Chapter.h"
#include "models/database/Course.h"
#include "models/database/Tooltip.h"
#include "models/enums/ChapterLevel.h"
#include "models/responses/SkillTagResponse.h"
#include "CourseTarget.h"
#include "services/tracking/ActivityTrackingHandler.h"

#include <QCoroTask>

#include <memory>
#include <optional>
#include <vector>

class SettingsStore;

// The shared state of the courses area: the course list, the chapters of the open course, the chapter and
// level picked last, the tooltips, the skill tags, and the rewards the server granted for the last run,
// held as one-shot values until the course page has shown them.
class CourseModel : public CourseTarget
{
    Q_OBJECT

public:
    using SkillTag = std::shared_ptr<const SkillTagResponse>;

    static inline const QString sheetMusicKey = QStringLiteral("sheetMusicEnabled");
    static constexpr int metalCourseId = 25;

    // The store must outlive the model; none means the process's store. The stored sheet-music choice is
    // read on the event loop's next turn.
    explicit CourseModel(SettingsStore* settings = nullptr);

    const std::vector<Course>& courses() const { return courseList; }
    const std::vector<Chapter>& chapters() const { return chapterList; }
    // The course page raises a chapter's earned counts in place while it shows a reward.
    Chapter* chapterAt(size_t index) { return index < chapterList.size() ? &chapterList[index] : nullptr; }
    const std::vector<Tooltip>& tooltips() const { return tooltipList; }
    const std::optional<std::vector<SkillTag>>& skillTagCache() const { return tagCache; }

    // Written directly by the course page and the run's loading.
    std::optional<Chapter> selectedChapter;
    std::optional<int> selectedChapterIndex;
    std::optional<ChapterLevel> selectedLevel;
    bool chapterLocked = false;
    bool perfectHits = false;

    // One-shot rewards of the last run; the course page sets them back when it has shown them.
    std::optional<int> pendingTensionRods;
    std::optional<int> pendingDrumKeys;
    bool pendingDrumHead = false;
    bool pendingChapterUnlock = false;
    // Cleared by the course page's listener without a notification.
    bool pendingSongEnd = false;

    bool sheetMusicEnabled() const override { return sheetMusic; }
    bool showsPerfectHits() const override { return perfectHits; }
    void selectLevel(ChapterLevel level) override { selectedLevel = level; }
    // The onboarding's explore page switches it off in memory without a notification.
    void setSheetMusicEnabledQuietly(bool enabled) { sheetMusic = enabled; }
    // Flips the switch, notifies and stores it (not waited for); a failed write keeps the new value.
    void toggleSheetMusic();

    // A stored list: shown, and a later refused store is told about again.
    void updateCourses(std::vector<Course> courses) override;
    // The list shown stays (the answer is shown only when there is none yet, so the page is never grey); the
    // first refused store since the last stored list raises `coursesNotStoredOnce`.
    void coursesNotStored(std::vector<Course> answer) override;
    void updateTooltips(std::vector<Tooltip> tooltips) override;
    void notifyListeners() override { emit changed(); }
    // Replaces the chapters and notifies; a selected chapter that is in the new list is taken from it, so
    // the next run's rewards are measured against what is stored now.
    void updateChapters(std::vector<Chapter> chapters) override;
    QCoro::Task<> reloadOpenCourse() override;
    void songEnded() override;

    void earnedTensionRods(int count);
    void earnedDrumKeys(int count);
    void earnedChapter();
    void earnedDrumHead();

    // Ends the run's practice tracking and records the rewards of the server's answer. `summaryCourse` is
    // the course of the run's summary, none when the run left without one. A failed upload records nothing.
    QCoro::Task<> calculateAchievements(ActivityTrackingHandler& tracking, ActivityTrackingHandler::Hits hits,
        std::optional<Course> summaryCourse, std::optional<ChapterLevel> level, std::optional<Chapter> chapter,
        ConnectedSensors sensors) override;
    // Records the rewards of an answer (steps after the upload). Exposed for the run driver's tests.
    void recordAchievements(const std::vector<TrackingSessionResponse>& answer, const std::optional<Course>& summaryCourse);

    // The practice loops of one level of a chapter with their skill tags; never fails (an error is logged
    // and gives an empty list).
    QCoro::Task<std::vector<ChapterLoop>> getTagsForChapterPart(int chapterId, QString difficulty) override;
    // The course with id 25, from the list or, when it is missing, from a fresh server list. Fails when the
    // server's list lacks it too.
    QCoro::Task<Course> loadMetalCourse() override;
    QCoro::Task<std::vector<ProfileCourseAchievements>> getProfileAchievements(std::optional<QString> userId,
        std::optional<std::vector<ProfileCourseAchievements>> achievements);

signals:
    void coursesNotStoredOnce();

private:
    void loadStoredSheetMusic();

    SettingsStore& settings;
    std::vector<Course> courseList;
    std::vector<Chapter> chapterList;
    std::vector<Tooltip> tooltipList;
    std::optional<std::vector<SkillTag>> tagCache;
    bool sheetMusic = false;
    bool storeRefusalTold = false;
};
