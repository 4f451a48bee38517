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

// The pieces of the run page that other parts of the application build: the tutorial bubbles, the views of
// the top overlay, the guided-practice congratulation and the summary page. Each is
// reached through one hook, filled by the code that builds it; while a hook is empty the page shows a
// stand-in (or skips the step, for the bubbles and the sheet music).
struct PlayAlongScreenHooks
{
    // Shows the bubble over the context and completes when it is dismissed; empty: the application's bubbles.
    std::function<QCoro::Task<>(RunTutorialDialog, QWidget* context)> tutorialDialog;
    // The live score of the top overlay, shown in every run; it follows the models itself.
    std::function<QWidget*(const RunOverlayModels& models)> scoringWidget;
    // The overlay that celebrates a passed guided-practice loop, laid over the whole page; none outside
    // guided practice.
    std::function<QWidget*(const RunOverlayModels& models)> congratsOverlay;
    // The page that takes the run page's place at the end of a performance run (no progress for a guest).
    std::function<QWidget*(NoteHighwaySummary, std::optional<std::vector<ChapterProgressResponse>>)> summaryScreen;

    static PlayAlongScreenHooks& shared();
};
