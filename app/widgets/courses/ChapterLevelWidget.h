#pragma once

#include "models/database/Chapter.h"
#include "models/database/Course.h"
#include "models/enums/ChapterLevel.h"
#include "models/enums/PlayAlongMode.h"
#include "models/responses/HighscoreEntryResponse.h"
#include "utils/LocalizationHelperStateful.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class HighscoreChapterWidget;
class LevelLoadingBar;
class SettingsStore;
class SongLoadingModel;
class StyledText;
class TambrixButton;
class UserModel;

// One playable level of the chapter pop-up: the level's reward, the practice and perform buttons (a single
// start button in the tutorial course), the loading bar while a run is being prepared, and the leaderboard
// row. Its buttons start the run, open the run or practice screen and give the user's kit back afterwards.
class ChapterLevelWidget : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    using Leaderboard = std::optional<std::vector<HighscoreEntryResponse>>;
    static inline const QString practiceModeKey = QStringLiteral("practiceMode");

    struct Models
    {
        SongLoadingModel* loading = nullptr;
        UserModel* user = nullptr;       // none: signed out
        SettingsStore* settings = nullptr; // none: the process's store
    };

    ChapterLevelWidget(Course course, Chapter chapter, ChapterLevel level, Leaderboard leaderboard, Models models,
        QWidget* parent = nullptr);

    void setLeaderboard(Leaderboard leaderboard);
    ChapterLevel level() const { return shownLevel; }
    bool tutorial() const { return course.isTutorial == 1; }
    bool loadingShown() const;

    TambrixButton* startButton() const { return start; }
    TambrixButton* practiceButton() const { return practice; }
    TambrixButton* performButton() const { return perform; }
    LevelLoadingBar* loadingBar() const { return bar; }
    HighscoreChapterWidget* leaderboardRow() const { return highscores; }
    QWidget* reward() const { return rewardView; }

    QCoro::Task<> playSong(PlayAlongMode mode);

private:
    void refresh();
    SettingsStore& store() const;

    Course course;
    Chapter chapter;
    ChapterLevel shownLevel;
    Models models;
    std::optional<PlayAlongMode> lastMode;
    QWidget* rewardView = nullptr;
    TambrixButton* start = nullptr;
    TambrixButton* practice = nullptr;
    TambrixButton* perform = nullptr;
    QWidget* buttons = nullptr;
    StyledText* hint = nullptr;
    QWidget* hintArea = nullptr;
    LevelLoadingBar* bar = nullptr;
    HighscoreChapterWidget* highscores = nullptr;
};
