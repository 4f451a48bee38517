/*
 * Callback interface that keeps the synthesiser apart from its user: TambrixSynthEngineAdapter
 * calls each registered listener in turn, and UserActionHandler implements it to route the reports
 * onwards.
 */
#pragma once

#include "EngineDevice.h"

// What the synthesiser reports to the facade: load progress, device lists, hover and note events.
class SynthesiserListener
{
public:
    virtual ~SynthesiserListener() = default;

    virtual void handleDrumkitLoaded(double progress) = 0;
    virtual void handleAvailableMidiDevicesUpdated(EngineDeviceList devices) = 0;
    virtual void handleDevicesEmpty() = 0;
    // The device pointer is lent for the call: the adapter takes it from a local that goes when
    // its own call ends.
    virtual void handleHoverStateChanged(EngineDevice* device, int a, int b) = 0;
    virtual void handleNoteOn(const juce::String& deviceAddress, int channel, int note, float velocity,
                              double time) = 0;
    virtual void handleControllerMessage(const juce::String& deviceName, int channel, int controller, int value,
                                         double time) = 0;
    virtual void handleLogMessage(const juce::String& message) = 0;
    virtual void handleSampleRateUpdate(double sampleRate) = 0;
};
