#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

// Opens the engine's output: no inputs, two outputs, the system's default device. Where none opens (no
// sound card), or when TAMBRIX_AUDIO=silent, the silent output takes its place, so the engine always has
// a device that renders.
class AudioOutputSetup
{
public:
    // the error of the system device when the silent output had to take over; empty otherwise
    static juce::String initialise(juce::AudioDeviceManager& manager);
    static bool silentOutputForced();
};
