#pragma once

#include "models/classes/ConnectedSensors.h"
#include "models/database/Chapter.h"
#include "models/database/Course.h"
#include "models/database/Difficulty.h"
#include "models/enums/ChapterLevel.h"
#include "models/enums/PlayAlongMode.h"
#include "models/enums/TrackingPlayMode.h"
#include "models/run/Midi.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class AudioTarget;
class DurationModel;
class PlaybackModel;
class CourseTarget;
class NotesTarget;
class PlayAlongModel;
class PlayAlongScreen;
class Scheduler;
class SettingsStore;
class SongLoadingModel;
class TambrixInteropSender;
class QWidget;

// The one entry that starts a play-along run of a chapter level: it prepares the level's difficulty row, a
// fresh copy of the chapter, the run's drum kit, the song's files and the three run models, hands the song
// to the engine, waits until the engine has sent the song's notes back, tells the host window which mode is
// played, opens activity tracking and returns the run's page for the caller to push. After a failure it
// returns nothing and the user has seen the start error.
class PlayAlongPresenter
{
public:
    // Everything the start reaches beyond its arguments. Each member left empty takes the application's own
    // piece; a piece that does not exist (yet) makes its step a no-op.
    struct Services
    {
        std::function<std::optional<Difficulty>(int chapterId, ChapterLevel level)> readDifficulty;
        std::function<QCoro::Task<>(int courseId, int chapterId)> refreshChapter;
        std::function<QCoro::Task<>(int kitPosition)> loadDrumKit;
        std::function<QCoro::Task<>(QString scaleFolder)> loadHighwayAnimations;
        std::function<bool()> verifiedUser;
        std::function<CourseTarget*()> course;
        std::function<NotesTarget*()> notes;
        std::function<ConnectedSensors()> sensors;
        std::function<AudioTarget*()> audio;
        std::function<SongLoadingModel*()> loading;
        std::function<void(PlayAlongModel*, DurationModel*, PlaybackModel*)> setSongModels;
        std::function<void()> resetSongModels;
        // The start error on the caller's page.
        std::function<void(QWidget* context)> showError;
        std::function<void(const QString& message)> reportError;
        TambrixInteropSender* sender = nullptr; // none: the process bridge's
        SettingsStore* settings = nullptr;      // none: the process's store
        Scheduler* scheduler = nullptr;         // none: the process's
        // The engine has this long to send the song's notes back.
        std::chrono::milliseconds songWaitLimit { std::chrono::seconds(30) };
    };

    static inline const QString showedPracticeTutorialKey = QStringLiteral("showed_practice_tutorial");
    static inline const QString showPracticeTutorialKey = QStringLiteral("show_practice_tutorial");

    // Tests put their services in place; an empty set restores the application's.
    static void setServices(Services services);

    static QCoro::Task<PlayAlongScreen*> loadSong(QWidget* context, PlayAlongMode mode, Course course, Chapter chapter,
        ChapterLevel level, std::optional<Midi> section);

    // Courses 6, 20 and 21 name their sections in jazz terms and, for a verified user, play on the kit at
    // position 4.
    static bool jazzSectionNames(std::optional<int> courseId);
    static int kitPosition(std::optional<int> courseId, bool pageShown, bool verifiedUser);
    // The user's own kit around the run pages: a run selects its own kit, and every road that leaves a run
    // page (its close, or the summary taking its place) selects the kit from before again and stores it.
    // The selected kit's position in the kit list (0 when none is selected or there is no kit model), and
    // selecting the kit at a position again, not animated; its failures stay with the kit model.
    static int userKitPosition();
    static QCoro::Task<> restoreUserKit(int position);
    // "/courses/{course}/chapters/{chapter}".
    static QString songPath(const Chapter& chapter);
};
