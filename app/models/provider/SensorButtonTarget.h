#pragma once

class DrumKitTarget;
class DurationTarget;
class PlayAlongTarget;
class PlaybackTarget;
class VolumeTarget;

// The buttons of the motion sensors: double presses that play and pause, mute the metronome or swap a pedal.
// One handler serves the whole process; it is installed once and reads as none before that.
class SensorButtonTarget
{
public:
    virtual ~SensorButtonTarget() = default;

    // The run's models are none while no run is open.
    virtual void handleButtonPress(int sensorId, int button, bool pressed, PlaybackTarget* playback,
        DurationTarget* duration, PlayAlongTarget* playAlong, DrumKitTarget* drumKit, VolumeTarget* volume) = 0;

    static SensorButtonTarget* shared();
    // Not owned: the handler outlives every caller.
    static void install(SensorButtonTarget* handler);
};
