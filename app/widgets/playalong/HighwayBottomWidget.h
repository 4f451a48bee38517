#pragma once

#include "HighwayFrameHooks.h"
#include "models/enums/ColoredDrumKitItemType.h"
#include "models/enums/PauseDialogType.h"
#include "models/run/Midi.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class CourseTarget;
class DrumKitTarget;
class DrumKitWidget;
class QScrollArea;
class DurationTarget;
class NotesTarget;
class PlayAlongModel;
class PlaybackTarget;
class SensorsTarget;

// The bottom block of the run's side panel: the small kit (lighting the next note's drums in a tutorial),
// the scrubber and the transport controls. It also owns two pieces of the run's behaviour: the pause popup
// when the run pauses, and pausing the run and asking what to do when an input device goes away.
class HighwayBottomWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr double bandHeight = 199.5;
    static constexpr double kitBoxWidth = 318.5;
    static constexpr double kitBoxHeight = 198.8;

    struct Models
    {
        PlayAlongModel* run = nullptr;
        PlaybackTarget* playback = nullptr;
        DurationTarget* duration = nullptr;
        SensorsTarget* sensors = nullptr;
        CourseTarget* course = nullptr;
        NotesTarget* notes = nullptr;
        DrumKitTarget* drumKit = nullptr;
    };

    // Models left out are the shared ones of the registry, read now.
    explicit HighwayBottomWidget(Models models, QWidget* parent = nullptr);
    ~HighwayBottomWidget() override;

    // The kit drum a note lights; none for a side stick and every number without a drum of its own.
    static std::optional<ColoredDrumKitItemType> litDrumOf(int note);
    // The drums of the first drum note at or after the position (all notes of that moment).
    static std::vector<ColoredDrumKitItemType> nextNoteDrums(const std::vector<Midi>& notes, double position);

    bool dialogOpen() const { return dialogIsOpen; }
    int numberOfSensors() const { return sensorCount; }
    DrumKitWidget* kit() const { return kitView; }

    // Shows the pause popup of the type and completes when it has closed.
    QCoro::Task<> showPauseDialog(PauseDialogType type);

private:
    void playbackModelListener();
    void sensorsListener();
    void refreshKit();
    QCoro::Task<> showSensorDisconnectedDialog();
    // Exit of the pause popup and Quit of the disconnection popup: rewards, then the run starts over and
    // its screen closes.
    QCoro::Task<> leaveRun(bool guided);
    void endTrackingQuietly();
    bool popupOnScreen() const;
    void closePopup();
    void closeRunScreen();
    bool isTutorial() const;
    bool isGuided() const;

    Models models;
    bool dialogIsOpen = false;
    int sensorCount = 0;
    QScrollArea* kitBox = nullptr;
    DrumKitWidget* kitView = nullptr;
    QPointer<QWidget> popup;
};
