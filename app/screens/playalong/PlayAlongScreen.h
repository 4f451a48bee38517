#pragma once

#include "PlayAlongScreenHooks.h"
#include "models/classes/ConnectedSensors.h"
#include "models/enums/ChapterLevel.h"
#include "models/responses/ChapterProgressResponse.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class CourseTarget;
class DurationModel;
class Navigator;
class NotesTarget;
class PlayAlongModel;
class PlayAlongWidget;
class PlaybackModel;
class Scheduler;
class SensorsTarget;
class SettingsStore;
class TambrixInteropSender;
class Tween;

// The page of one run: it owns the run's three models and offers them to everything on it, lays out the
// left column (a navigator of its own) beside the playing area with its top overlay, narrows and widens the
// column on request, runs the one-time practice tutorial and the tutorial course's dialogs, opens the summary
// when a performance run has ended, and detaches the song from the engine when it closes.
class PlayAlongScreen : public QWidget
{
    Q_OBJECT

public:
    static constexpr double columnWidth = 375;
    static constexpr double narrowColumnWidth = 126;
    static constexpr int columnAnimationMs = 400;
    static constexpr int overlayFadeMs = 300;
    static constexpr int practiceOverlayWidth = 521;
    static constexpr int overlayWidth = 616;
    static constexpr int sheetMusicOffset = 32;
    static constexpr int countInDelayMs = 50;

    // What the page reaches beyond its models; each member left empty takes the application's own.
    struct Dependencies
    {
        SettingsStore* settings = nullptr;      // none: the process's store
        TambrixInteropSender* sender = nullptr; // none: the process bridge's
        Scheduler* scheduler = nullptr;         // none: the process's
        std::function<bool()> verifiedUser;
        std::function<CourseTarget*()> course;
        std::function<NotesTarget*()> notes;
        std::function<ConnectedSensors()> sensors;
        // The list of connected inputs the live score reads; none: the shared one.
        std::function<SensorsTarget*()> sensorsModel;
        std::function<QCoro::Task<std::vector<ChapterProgressResponse>>(int chapterId, ChapterLevel level)> fetchChapterProgress;
    };

    PlayAlongScreen(std::unique_ptr<PlaybackModel> playback, std::unique_ptr<DurationModel> duration,
        std::unique_ptr<PlayAlongModel> run, std::function<void()> resetSongModels, QWidget* parent = nullptr);
    PlayAlongScreen(std::unique_ptr<PlaybackModel> playback, std::unique_ptr<DurationModel> duration,
        std::unique_ptr<PlayAlongModel> run, std::function<void()> resetSongModels, QWidget* parent,
        Dependencies dependencies);
    ~PlayAlongScreen() override;

    // The run page whose models the pause and sensor dialogs read; none while no run page exists.
    static PlayAlongScreen* playAlongKey();
    // The run page that holds the widget, or none.
    static PlayAlongScreen* of(const QWidget* widget);
    // The value the top scrubber shows: the grade over the pass mark in a performance run, the tutorial grade
    // in a tutorial run.
    static double topScrubberValue(const PlayAlongModel& run);
    // The column's width for the column animation's value (0 narrow, 1 wide), through the ease-out curve.
    static double columnWidthFor(double animationValue);

    PlaybackModel& playbackModel() const { return *playback; }
    DurationModel& durationModel() const { return *duration; }
    PlayAlongModel& playAlongModel() const { return *run; }
    PlayAlongWidget* playingArea() const { return area; }
    Navigator* leftColumn() const { return column; }
    QWidget* topOverlay() const { return overlay; }
    QWidget* divider() const { return line; }
    QWidget* playingStage() const { return stage; }
    double currentColumnWidth() const;
    Tween& columnAnimation() const { return *columnTween; }

    // Starts the tutorial course's bubbles for the run's level (nothing for other courses).
    QCoro::Task<> startTutorialIfNeeded();

signals:
    void tutorialDialogClosed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Stage;

    void buildLeftColumn();
    void buildStage();
    void layOutParts();
    void playbackListener();
    void playAlongListener();
    void summaryListener();
    void songFinishedChanged();
    QCoro::Task<> practiceTutorialStep();
    QCoro::Task<> openSummary();
    // The page's tips stand one at a time: one asked for while another is open waits for it to close.
    QCoro::Task<> showTutorialDialog(RunTutorialDialog kind);
    QCoro::Task<> openTutorialDialog(RunTutorialDialog kind);
    // The image of the pause button the page shows, for the pause bubble to point at; none while hidden.
    QWidget* shownPauseButton() const;
    int topOverlayWidth() const;
    void placeOverlay();
    bool isShown() const;
    bool isTutorialCourse() const;
    QWidget* dialogContext();
    void calculateSheetMusic();
    void showCongrats();
    void hideCongrats();
    RunOverlayModels overlayModels() const;

    std::unique_ptr<PlaybackModel> playback;
    std::unique_ptr<DurationModel> duration;
    std::unique_ptr<PlayAlongModel> run;
    std::function<void()> resetSongModels;
    Dependencies deps;
    SettingsStore& settings;
    Scheduler& scheduler;

    Navigator* column = nullptr;
    QWidget* stage = nullptr;
    PlayAlongWidget* area = nullptr;
    QWidget* overlay = nullptr;
    QWidget* line = nullptr;
    Tween* columnTween = nullptr;
    Tween* overlayFade = nullptr;
    QPointer<QWidget> congrats;
    bool summaryOpening = false;
    bool firstFrameSeen = false;
    bool tutorialDialogOpen = false;
    bool tensionRodShown = false;
    bool songPassedShown = false;
    bool allTensionRodsShown = false;
};
