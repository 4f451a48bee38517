#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

#include <vector>

// The audio device manager as the facade drives it (no inputs, two outputs, the default device).
class EngineAudioOutput
{
public:
    virtual ~EngineAudioOutput() = default;

    // Opens the default output; a failure (no output device) is not reported.
    virtual void initialise() = 0;

    virtual void addAudioCallback(juce::AudioIODeviceCallback* callback) = 0;
    virtual void removeAudioCallback(juce::AudioIODeviceCallback* callback) = 0;
    virtual void addChangeListener(juce::ChangeListener* listener) = 0;
    virtual void removeChangeListener(juce::ChangeListener* listener) = 0;

    virtual bool hasOpenDevice() const = 0;
    virtual juce::AudioDeviceManager::AudioDeviceSetup getAudioDeviceSetup() const = 0;
    // Applies the set-up as the user's chosen device; a failure is not reported.
    virtual void setAudioDeviceSetup(const juce::AudioDeviceManager::AudioDeviceSetup& setup) = 0;
    // The output device names of every device type, type by type in the manager's order.
    virtual std::vector<juce::StringArray> outputDeviceNamesByType() = 0;
    // The buffer sizes the open device offers, in its order.
    virtual juce::Array<int> availableBufferSizes() const = 0;

    virtual void closeAudioDevice() = 0;
    virtual void restartLastAudioDevice() = 0;
};
