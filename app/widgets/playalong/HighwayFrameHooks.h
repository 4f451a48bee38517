#pragma once

#include "models/enums/ColoredDrumKitItemType.h"
#include "models/enums/PauseDialogType.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>
#include <vector>

// The pieces the highway's side panel shows but other parts of the application build: the pause and
// disconnection popups, the connection screen, the transport controls, the scrubber, and the pause button. Each is reached through one hook here, filled by the code that builds it; while a hook is
// empty the panel shows a labelled stand-in.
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

    // A plain labelled stand-in of the size, named so tests find it, for a piece that is not built yet.
    static QWidget* standIn(const QString& name, QSize size, const QString& label = {});

    // The hooks' pieces, or their stand-ins.
    static QWidget* makePauseDialog(PauseDialogType type, PauseActions actions);
    static QWidget* makeSensorDisconnectedDialog(DisconnectActions actions);
    static QWidget* makePauseButton(bool big);
    static QWidget* makePlaybackControls();
    static QWidget* makeSongScrubber();
};
