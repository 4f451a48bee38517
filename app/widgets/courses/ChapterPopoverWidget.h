#pragma once

#include "models/database/Chapter.h"
#include "models/database/Course.h"
#include "models/enums/ChapterLevel.h"
#include "models/enums/ChapterLevelLockedReason.h"
#include "models/responses/HighscoreEntryResponse.h"
#include "utils/LocalizationHelperStateful.h"

#include <QCoroTask>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <array>
#include <optional>
#include <tuple>
#include <vector>

class ChapterLevelWidget;
class CourseModel;
class QScrollArea;
class SettingsStore;
class SongLoadingModel;
class TambrixSegmentedControl;
class Tween;
class UserModel;

// The chapter pop-up's content: the song title with the information button, the level switch and one page
// per level, each either the level row or its locked panel. The course page keeps one pop-up for its
// whole life, so the chosen level and the high scores carry over from one chapter to the next.
class ChapterPopoverWidget : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    static constexpr int titleRowHeight = 52;
    static constexpr int tutorialPageHeight = 280;
    static constexpr int pageHeight = 340;
    static constexpr int pageMs = 200;
    static constexpr int fadeMs = 300;

    struct Inputs
    {
        Course course {};
        Chapter chapter {};
        int chapterIndex = 0;
        bool chapterLocked = false;
        std::optional<ChapterLevel> initialLevel {};
    };
    struct Models
    {
        CourseModel* courses = nullptr; // the path the lock rules read
        SongLoadingModel* loading = nullptr;
        UserModel* user = nullptr;
        SettingsStore* settings = nullptr;
    };

    ChapterPopoverWidget(Models models, QWidget* parent = nullptr);
    ~ChapterPopoverWidget() override;

    // The page's build: new inputs. While the pop-up is closed nothing is requested.
    void setInputs(Inputs inputs);
    void setOpen(bool open);
    bool isOpen() const { return open; }

    int selectedPage() const { return page; }
    void selectPage(int index);
    int levelPageHeight() const { return inputs.course.isTutorial == 1 ? tutorialPageHeight : pageHeight; }
    int contentHeight() const;
    std::optional<ChapterLevel> lastInitialLevel() const { return lastInitial; }
    static QString highscoreKey(int chapterId, ChapterLevel level);
    const QHash<QString, std::vector<HighscoreEntryResponse>>& highscoreCache() const { return cache; }
    // What a level page shows: none for the level row, else the locked panel's reason.
    std::optional<ChapterLevelLockedReason> pageLock(ChapterLevel level) const;
    QWidget* pageWidget(int index) const { return pages[size_t(index)].content; }
    ChapterLevelWidget* levelRow(int index) const;
    TambrixSegmentedControl* levelSwitch() const { return control; }
    QWidget* infoButton() const { return info; }
    bool swipeEnabled() const;

    QCoro::Task<> requestHighscore(ChapterLevel level);
    QCoro::Task<> openInfo();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Page
    {
        QWidget* holder = nullptr;
        QWidget* content = nullptr;
        std::optional<int> chapterId;
        // The chapter's earned rods and drum head the page shows: a run's new totals build it again.
        std::tuple<int, int, int> earned;
        std::optional<ChapterLevelLockedReason> lock;
        bool built = false;
    };

    void rebuildPages();
    void fadeIn(QWidget* content);
    void place();
    void refreshLoading();
    void animateToPage();

    Models models;
    Inputs inputs;
    bool open = false;
    int page = 0;
    std::optional<ChapterLevel> lastInitial;
    QHash<QString, std::vector<HighscoreEntryResponse>> cache;
    QSet<QString> pending;
    QScrollArea* scroll = nullptr;
    QWidget* column = nullptr;
    QWidget* titleRow = nullptr;
    QWidget* title = nullptr;
    QWidget* info = nullptr;
    TambrixSegmentedControl* control = nullptr;
    QWidget* pager = nullptr;
    QWidget* strip = nullptr;
    std::array<Page, 3> pages;
    Tween* slide = nullptr;
    double slideFrom = 0;
    double slideTo = 0;
    std::optional<int> dragStart;
};
