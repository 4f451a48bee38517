#pragma once

#include "models/classes/ChapterLoop.h"
#include "models/classes/ConnectedSensors.h"
#include "models/database/Chapter.h"
#include "models/database/Course.h"
#include "models/enums/ChapterLevel.h"
#include "services/api/services/CourseModelUpdates.h"
#include "services/tracking/ActivityTrackingHandler.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <optional>
#include <vector>

// The courses model as the run and the engine's messages reach it: the learner's sheet-music choice and the
// end of a run (its rewards, the song-ended flag). The course service and the practice tracking feed it
// through `CourseModelUpdates`. (`CourseModel` implements it; its signal is this one.)
class CourseTarget : public QObject, public CourseModelUpdates
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Drum notation instead of the note highway during runs ("sheetMusicEnabled").
    virtual bool sheetMusicEnabled() const = 0;

    // Ends the run's practice tracking and keeps the rewards of the server's answer as one-shot values;
    // `summaryCourse` is the course of the run's summary, none without one. A failed upload gives no rewards.
    virtual QCoro::Task<> calculateAchievements(ActivityTrackingHandler& tracking, ActivityTrackingHandler::Hits hits,
        std::optional<Course> summaryCourse, std::optional<ChapterLevel> level, std::optional<Chapter> chapter,
        ConnectedSensors sensors) = 0;
    // Sets the song-ended flag and notifies; the open course page shows the rewards.
    virtual void songEnded() = 0;

    // The developer switch "Show perfect hits": a run created while it is on plays every expected note
    // itself as a perfect hit.
    virtual bool showsPerfectHits() const = 0;
    // The start of a run writes the level of the run's difficulty row; the course page reads it when it
    // shows the run's rewards.
    virtual void selectLevel(ChapterLevel level) = 0;

    // Replaces the open course's chapters and notifies.
    virtual void updateChapters(std::vector<Chapter> chapters) = 0;
    // Fetches the open course's chapters from the server again and shows the stored ones: a sign-in wipes
    // the local copy of the course content under an open course page.
    virtual QCoro::Task<> reloadOpenCourse() = 0;
    // The metal course (id 25), fetched from the server first when it is not stored.
    virtual QCoro::Task<Course> loadMetalCourse() = 0;
    // The practice loops of a level's chapter part; empty when it has none or on any error.
    virtual QCoro::Task<std::vector<ChapterLoop>> getTagsForChapterPart(int chapterId, QString difficulty) = 0;

signals:
    void changed();
};
