#pragma once

#include "models/database/Course.h"
#include "models/database/Tooltip.h"
#include "models/enums/ChapterLevel.h"
#include "utils/LocalizationHelperStateful.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class ChapterItemWidget;
class ChapterPopoverFrame;
class ChapterPopoverWidget;
class ChapterProgressWidget;
class CourseModel;
class DrumKeyBottomWidget;
class OutsideClickWatcher;
class PageScaffold;
class QLabel;
class QScrollArea;
class SampleModel;
class SettingsStore;
class SongLoadingModel;
class TooltipWidget;
class Tween;
class UserModel;

// The page of one course: its description, the chapters as a winding path of drum heads and the drum-key
// panel at the end. A chapter opens the pop-up under it; after a run of the course the page shows the
// rewards one after the other, runs the path on to a newly opened chapter and reloads the chapters.
class CourseDetailScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    static inline const QString gettingStartedShownKey = QStringLiteral("showed_getting_started_tutorial");
    static inline const QString courseTutorialShownKey = QStringLiteral("showed_course_tutorial");
    static constexpr int descriptionGap = 48;
    static constexpr int endSpace = 32;
    static constexpr int extraEndSpace = 500;
    static constexpr int popoverTop = 172;
    static constexpr int scrollMs = 200;
    static constexpr int rewardDelayMs = 300;
    static constexpr int unlockWaitMs = 2000;

    struct Models
    {
        CourseModel* courses = nullptr;
        SampleModel* samples = nullptr;
        SongLoadingModel* loading = nullptr;
        UserModel* user = nullptr;         // none: signed out
        SettingsStore* settings = nullptr; // none: the process's store
    };

    // The page reads its texts while it is built: give it a parent below the window's text catalogue.
    CourseDetailScreen(Course course, std::vector<Tooltip> tooltips, std::optional<int> chapterIndex,
        std::optional<QString> levelName, Models models, QWidget* parent);
    ~CourseDetailScreen() override;

    // The shared models from the registry (none for those it does not offer).
    static Models sharedModels();

    const Course& course() const { return shownCourse; }
    bool popoverOpen() const { return isPopoverOpen; }
    bool extraBottomSpace() const { return extraSpace; }
    int openChapterIndex() const { return openIndex; }
    std::optional<int> unlockAnimationIndex() const { return unlockIndex; }
    std::optional<ChapterLevel> selectedLevel() const { return chosenLevel; }

    PageScaffold* scaffold() const { return frame; }
    QScrollArea* path() const { return scroll; }
    TooltipWidget* description() const { return descriptionView; }
    const std::vector<ChapterItemWidget*>& items() const { return chapterItems; }
    DrumKeyBottomWidget* drumKeys() const { return keyPanel; }
    ChapterProgressWidget* progress() const { return progressView; }
    ChapterPopoverFrame* popoverFrame() const { return popoverPanel; }
    ChapterPopoverWidget* popover() const { return popoverContent; }
    QWidget* tapLayer() const { return outsideLayer; }
    QString chaptersTitle() const;
    // The height of the column the path scrolls, end space included.
    int pathHeight() const;
    int descriptionHeight() const;

    // A tap on a chapter of the path.
    void tapChapter(int index);
    QCoro::Task<> showPopover(int index);
    void closePopover();
    QCoro::Task<> drawAchievements();

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void layoutBody();
    void layoutPath();
    void placePopover();
    void stopPreview(bool notify);
    void selectChapter(int index);
    void openAtStart();
    void modelChanged();
    QCoro::Task<> walkThrough();
    QWidget* bubbleContext();
    SettingsStore& store() const;

    Course shownCourse;
    std::vector<Tooltip> tooltips;
    std::optional<int> startIndex;
    std::optional<QString> startLevel;
    Models models;
    std::unique_ptr<SampleModel> ownSamples;

    bool isPopoverOpen = false;
    bool extraSpace = false;
    int openIndex = 0;
    std::optional<int> unlockIndex;
    std::optional<ChapterLevel> chosenLevel;
    bool layoutKnown = false;

    PageScaffold* frame = nullptr;
    QWidget* body = nullptr;
    QLabel* headerTitle = nullptr;
    ChapterProgressWidget* progressView = nullptr;
    QWidget* line = nullptr;
    QScrollArea* scroll = nullptr;
    QWidget* column = nullptr;
    TooltipWidget* descriptionView = nullptr;
    std::vector<ChapterItemWidget*> chapterItems;
    DrumKeyBottomWidget* keyPanel = nullptr;
    QWidget* outsideLayer = nullptr;
    QPointer<OutsideClickWatcher> outsideWatcher;
    ChapterPopoverWidget* popoverContent = nullptr;
    ChapterPopoverFrame* popoverPanel = nullptr;
    Tween* scrollTween = nullptr;
    int scrollFrom = 0;
    int scrollTo = 0;
};
