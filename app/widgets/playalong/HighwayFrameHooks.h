#pragma once

#include "models/enums/ColoredDrumKitItemType.h"
#include "models/enums/PauseDialogType.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>
#include <vector>

// The pieces of the run page that the highway's side panel shows: the pause and disconnection popups, the
// connection screen, the pause button, the transport controls and the scrubber. The panel's own tests
// replace them; the connection screen is set at start-up, since its pages lead back into the run. The
// run's pieces follow the run page being built and are none outside one.
struct HighwayFrameHooks
{
    // What a popup's buttons do; the popup runs each 100 ms after its press.
    struct PauseActions
    {
        std::function<void()> resume; // offered for performance runs only
        std::function<void()> restart;
        std::function<QCoro::Task<>()> exit;
    };
    struct DisconnectActions
    {
        std::function<QCoro::Task<>()> settings;
        std::function<void()> resume;
        std::function<QCoro::Task<>()> quit;
    };

    std::function<QWidget*(PauseDialogType, PauseActions)> pauseDialog;
    std::function<QWidget*(DisconnectActions)> sensorDisconnectedDialog;
    // Opens the connection screen over the run's side panel (from the onboarding's road) and completes when
    // it closes.
    std::function<QCoro::Task<>(QWidget* context)> showConnectionScreen;
    std::function<QWidget*(bool big)> pauseButton;
    std::function<QWidget*()> playbackControls;
    std::function<QWidget*()> songScrubber;

    static HighwayFrameHooks& shared();
    // Every piece back to the run page's own (tests).
    static void reset();

    // The pieces; the run's own are none outside a run page.
    static QWidget* makePauseDialog(PauseDialogType type, PauseActions actions);
    static QWidget* makeSensorDisconnectedDialog(DisconnectActions actions);
    static QWidget* makePauseButton(bool big);
    static QWidget* makePlaybackControls();
    static QWidget* makeSongScrubber();
};
