#pragma once

#include "models/responses/ChapterProgressResponse.h"
#include "models/run/NoteHighwaySummary.h"

#include <QCoroTask>

#include <functional>
#include <optional>
#include <vector>

class AppearanceModel;
class DurationModel;
class PlayAlongModel;
class PlaybackModel;
class QWidget;
class SensorsTarget;

// The one-time tutorial bubbles that the run page shows itself (the practice run's pause bubble and the
// tutorial course's dialogs).
enum class RunTutorialDialog
{
    pause,
    tempo,
    volume,
    loop,
    realtimeFeedback,
    progress,
    tensionRod,
    songPassed,
    allTensionRods,
};

// What the pieces laid over the playing area read: the run's own three models and the shared ones they
// follow. The run page owns the first three for as long as the pieces live.
struct RunOverlayModels
{
    PlayAlongModel& run;
    PlaybackModel& playback;
    DurationModel& duration;
    SensorsTarget* sensors = nullptr;       // none: nothing is connected
    AppearanceModel* appearance = nullptr;  // none: light
};

// What the run page's tests replace: the tutorial bubbles and the summary page that follows a performance
// run. Empty, the page shows the application's own.
struct PlayAlongScreenHooks
{
    // Shows the bubble over the context and completes when it is dismissed.
    std::function<QCoro::Task<>(RunTutorialDialog, QWidget* context)> tutorialDialog;
    // The page that takes the run page's place at the end of a performance run (no progress for a guest).
    std::function<QWidget*(NoteHighwaySummary, std::optional<std::vector<ChapterProgressResponse>>)> summaryScreen;

    static PlayAlongScreenHooks& shared();
};
