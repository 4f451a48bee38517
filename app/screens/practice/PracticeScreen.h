#pragma once

#include "models/classes/ChapterLoop.h"
#include "models/classes/ConnectedSensors.h"
#include "models/database/Chapter.h"
#include "models/database/Course.h"
#include "models/database/Difficulty.h"
#include "models/enums/ChapterLevel.h"
#include "models/enums/PracticeMode.h"
#include "models/run/GuidedPracticeOptions.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class CourseTarget;
class NotesTarget;
class PlayAlongScreen;
class QLabel;
class QVBoxLayout;
class SettingsStore;
class TambrixButton;
class TambrixSegmentedControl;
class TambrixStepSlider;
class TambrixSwitch;
class VolumeModel;

// The page between a chapter level and its practice runs: guided practice (the song's loops one at a time)
// or free practice (the whole song), its options, and the starts. Each run opens over this page and returns
// to it; the first start opens the run page it was given, later ones load a new run.
class PracticeScreen : public QWidget
{
    Q_OBJECT
public:
    static inline const QString practiceModeKey = QStringLiteral("practiceMode");
    static inline const QString adaptiveTempoKey = QStringLiteral("adaptiveTempo");
    static inline const QString autoPauseKey = QStringLiteral("autoPause");
    static inline const QString tempoPercentageKey = QStringLiteral("tempoPercentage");

    // What the page reaches beyond its inputs; each member left empty takes the application's own.
    struct Dependencies
    {
        SettingsStore* settings = nullptr;
        std::function<CourseTarget*()> course;
        std::function<VolumeModel*()> mixer;
        std::function<NotesTarget*()> notes;
        std::function<ConnectedSensors()> sensors;
        std::function<bool()> verifiedUser;
        // The course model's selected chapter id and level, for the reset of the progress.
        std::function<std::pair<int, ChapterLevel>()> selectedChapterLevel;
        std::function<QCoro::Task<PlayAlongScreen*>(QWidget* context, Course, Chapter, ChapterLevel)> loadSong;
        // Pushes the run page over the window; completes when it closes.
        std::function<QCoro::Task<>(QWidget* context, PlayAlongScreen* run)> pushRun;
        // Asks whether to remove the progress; true to remove.
        std::function<QCoro::Task<bool>(QWidget* context)> confirmReset;
        std::function<QCoro::Task<>(int chapterId, ChapterLevel level)> clearChapterProgress;
        std::function<void(const std::vector<ChapterLoop>&)> clearTagProcess;
        // The offer to keep the progress with an account, after a run of a learner without one.
        std::function<QCoro::Task<>(QWidget* context)> offerAccount;
        // An option's explanation bubble over or under its icon (see PracticeRules::infoBubble).
        std::function<QCoro::Task<>(bool above, double gap, double arrowX, QString title, QString text)> showExplanation;
    };

    PracticeScreen(PlayAlongScreen* run, PracticeMode mode, GuidedPracticeOptions options, QWidget* parent = nullptr);
    PracticeScreen(PlayAlongScreen* run, PracticeMode mode, GuidedPracticeOptions options, Dependencies dependencies,
        QWidget* parent);
    ~PracticeScreen() override;

    QCoro::Task<> startSong(std::optional<std::vector<ChapterLoop>> loops, PracticeMode mode);
    QCoro::Task<std::vector<ChapterLoop>> getData();

    PracticeMode selected() const { return selectedMode; }
    bool isLoading() const { return loading; }
    const std::vector<ChapterLoop>& loops() const { return shownLoops; }
    const GuidedPracticeOptions& options() const { return practiceOptions; }
    TambrixButton* startButton() const { return start; }
    TambrixButton* resetButton() const { return reset; }
    TambrixSegmentedControl* modeControl() const { return modes; }
    TambrixStepSlider* tempoSlider() const { return slider; }
    QLabel* startTempoLabel() const { return startTempo; }
    // One row per loop shown, in order.
    const std::vector<QWidget*>& loopRows() const { return rows; }
    // Whether the row shows its loop as completed.
    static bool rowTicked(const QWidget* row);
    // Opens the explanation of an option for its info icon (nothing while the icon is disabled).
    void openTooltip(QWidget* icon, const QString& title, const QString& body);

private:
    QCoro::Task<> refreshData();
    QCoro::Task<> resetProgress();
    void refresh();
    void rebuildPath();
    bool isShown() const;
    QWidget* pushContext();

    Dependencies deps;
    SettingsStore& settings;
    PracticeMode selectedMode;
    GuidedPracticeOptions practiceOptions;
    QPointer<PlayAlongScreen> runScreen;
    Course referenceCourse;
    Chapter referenceChapter;
    Difficulty referenceDifficulty;
    int referenceNoteCount = 0;
    bool loading = false;
    bool runScreenUsed = false;
    std::vector<ChapterLoop> shownLoops;

    TambrixSegmentedControl* modes = nullptr;
    QLabel* description = nullptr;
    QWidget* optionCard = nullptr;
    TambrixStepSlider* slider = nullptr;
    QLabel* startTempo = nullptr;
    QLabel* autoTempo = nullptr;
    TambrixSwitch* adaptive = nullptr;
    TambrixSwitch* pauses = nullptr;
    QWidget* path = nullptr;
    QVBoxLayout* pathRows = nullptr;
    QLabel* pathHeader = nullptr;
    TambrixButton* start = nullptr;
    TambrixButton* reset = nullptr;
    TambrixButton* freeStart = nullptr;
    std::vector<QWidget*> rows;
};
