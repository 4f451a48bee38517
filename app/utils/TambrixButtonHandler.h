#pragma once

#include "ButtonDoubleClickListener.h"
#include "models/provider/SensorButtonTarget.h"

#include <optional>

class Clock;
enum class PedalAssignmentDirection;

// The sensors' buttons: a double press plays or pauses the open run, mutes or unmutes the metronome, or
// switches a foot sensor between hi-hat and kick. One listener per action, so presses of different buttons
// never pair up.
class TambrixButtonHandler : public SensorButtonTarget
{
public:
    TambrixButtonHandler(Clock& clock, Scheduler& scheduler);

    // The process's handler, created at the first use and installed as the receiver's button handler.
    static TambrixButtonHandler& instance();

    void handleButtonPress(int sensorId, int button, bool pressed, PlaybackTarget* playback,
        DurationTarget* duration, PlayAlongTarget* playAlong, DrumKitTarget* drumKit, VolumeTarget* volume) override;

    const ButtonDoubleClickListener& playPauseListener() const { return playPause; }
    const ButtonDoubleClickListener& metronomeListener() const { return metronome; }
    const ButtonDoubleClickListener& leftFootListener() const { return leftFoot; }
    const ButtonDoubleClickListener& rightFootListener() const { return rightFoot; }

private:
    static void togglePedal(DrumKitTarget& drumKit, PedalAssignmentDirection pedal);

    ButtonDoubleClickListener playPause;
    ButtonDoubleClickListener metronome;
    ButtonDoubleClickListener leftFoot;
    ButtonDoubleClickListener rightFoot;
};
