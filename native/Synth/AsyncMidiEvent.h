#pragma once

#include "Sensor/MidiDeviceEntry.h"

#include <juce_core/juce_core.h>

using tambrix::MidiDeviceEntry;

// One input event on its way from the MIDI input thread to the message thread.
struct AsyncMidiEvent
{
    enum Kind { noteOn = 0, controllerChange = 1, hoverChange = 2 };

    int kind = noteOn;
    juce::String deviceName;  // empty for hover states
    int channel = 0;          // 1 to 16; 0 for hover states
    double timeStamp = 0.0;   // seconds, as the MIDI input delivered it
    int note = 0;
    float velocity = 0.0f;    // the received velocity, 1 to 127
    int controller = 0;
    int controllerValue = 0;
    // Hover states only. A counted reference: the device list may drop the entry before the message thread
    // drains the queue. Taking it costs an atomic increment on the MIDI input thread, no lock or allocation.
    MidiDeviceEntry::Ptr device;
    int hoverValue = 0;
    int hoverStateValue = 0;
};
