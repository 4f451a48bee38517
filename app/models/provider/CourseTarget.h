#pragma once

#include "models/classes/ChapterLoop.h"
#include "models/classes/ConnectedSensors.h"
#include "models/database/Chapter.h"
#include "models/database/Course.h"
#include "models/enums/ChapterLevel.h"
#include "models/run/NoteHit.h"
#include "services/api/services/CourseModelUpdates.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class NotesTarget;
struct NoteHighwaySummary;

// The courses model as the run and the engine's messages reach it: the learner's sheet-music choice, the
// level a run plays, and the rewards of a finished run. The course service and the practice tracking feed it
// through `CourseModelUpdates`.
class CourseTarget : public QObject, public CourseModelUpdates
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Drum notation instead of the note highway during runs ("sheetMusicEnabled").
    virtual bool sheetMusicEnabled() const = 0;
    // The developer switch that makes a run play every expected note itself as a perfect hit.
    virtual bool perfectHits() const = 0;

    // The open chapter (its id) and the level a run plays; the start of a run writes the level.
    virtual std::optional<int> selectedChapterId() const = 0;
    virtual std::optional<ChapterLevel> selectedLevel() const = 0;
    virtual void setSelectedLevel(std::optional<ChapterLevel> level) = 0;

    // Ends the run's activity tracking and keeps the rewards of the server's answer as one-shot values; a
    // failed upload gives no rewards and no error.
    virtual QCoro::Task<> calculateAchievements(NotesTarget* notes, std::shared_ptr<std::vector<NoteHit>> validHits,
        const NoteHighwaySummary* summary, std::optional<ChapterLevel> level, std::optional<Chapter> chapter,
        ConnectedSensors sensors) = 0;
    // Sets the song-ended flag and notifies; the open course page shows the rewards.
    virtual void songEnded() = 0;

    // Replaces the open course's chapters and notifies.
    virtual void updateChapters(std::vector<Chapter> chapters) = 0;
    // The metal course (id 25), fetched from the server first when it is not stored.
    virtual QCoro::Task<std::optional<Course>> loadMetalCourse() = 0;
    // The practice loops of a level's chapter part; empty when it has none or on any error.
    virtual QCoro::Task<std::vector<ChapterLoop>> getTagsForChapterPart(int chapterId, const QString& difficulty) = 0;

signals:
    void changed();
};
