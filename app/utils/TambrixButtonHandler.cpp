/*
 * Turns button releases into actions on the targets passed in: a foot sensor switches its pedal's
 * assignment, and a stick toggles playback or the metronome's mute. Each action goes as a callback
 * to one of four click handlers, which share one clock and scheduler.
 */
#include "TambrixButtonHandler.h"

#include "Clock.h"
#include "models/provider/DrumKitTarget.h"
#include "models/provider/PlaybackTarget.h"
#include "models/provider/VolumeTarget.h"

namespace {

// Sensor roles and button numbers of the sensor system.
constexpr int firstStick = 1;
constexpr int secondStick = 2;
constexpr int leftFootSensor = 3;
constexpr int rightFootSensor = 4;
constexpr int playPauseButton = 1;
constexpr int metronomeButton = 2;

} // namespace

TambrixButtonHandler::TambrixButtonHandler(Clock& clock, Scheduler& scheduler)
    : playPause(clock, scheduler), metronome(clock, scheduler), leftFoot(clock, scheduler),
      rightFoot(clock, scheduler)
{
}

TambrixButtonHandler& TambrixButtonHandler::instance()
{
    static SystemClock systemClock;
    static auto* handler = [] {
        auto* created = new TambrixButtonHandler(systemClock, Scheduler::shared()); // lives as long as the process
        SensorButtonTarget::install(created);
        return created;
    }();
    return *handler;
}

void TambrixButtonHandler::handleButtonPress(int sensorId, int button, bool pressed, PlaybackTarget* playback,
    DurationTarget* duration, PlayAlongTarget* playAlong, DrumKitTarget* drumKit, VolumeTarget* volume)
{
    // Only a release goes further, and both the volume and drum kit targets must be present, even
    // for play/pause.
    if (volume == nullptr || drumKit == nullptr || pressed)
        return;

    // Foot sensors are matched before the button number is looked at, so any button on them
    // counts.
    if (sensorId == leftFootSensor)
    {
        leftFoot.handleButtonClick([drumKit] { togglePedal(*drumKit, PedalAssignmentDirection::left); });
        return;
    }
    if (sensorId == rightFootSensor)
    {
        rightFoot.handleButtonClick([drumKit] { togglePedal(*drumKit, PedalAssignmentDirection::right); });
        return;
    }
    if (sensorId != firstStick && sensorId != secondStick)
        return;
    if (button == playPauseButton)
    {
        // Both sticks feed the same handler: button 1 on sensor 1 and on sensor 2 both arrive
        // here.
        playPause.handleButtonClick([playback, duration, playAlong] {
            if (playback != nullptr && duration != nullptr && playAlong != nullptr)
                playback->togglePressed(*duration, *playAlong);
        });
    }
    else if (button == metronomeButton)
    {
        // The mute state is read when the callback runs, not when it is handed over.
        metronome.handleButtonClick([volume] { volume->muteMetronome(!volume->metronomeMuted()); });
    }
}

void TambrixButtonHandler::togglePedal(DrumKitTarget& drumKit, PedalAssignmentDirection pedal)
{
    // Kick becomes hi-hat and any other item becomes kick; without a current assignment an empty
    // value is sent.
    std::optional<PedalAssignmentItem> next;
    if (const auto current = drumKit.pedalAssignmentItem(pedal))
        next = *current == PedalAssignmentItem::kick ? PedalAssignmentItem::hiHat : PedalAssignmentItem::kick;
    drumKit.sendPedalAssignment(next, pedal);
}
