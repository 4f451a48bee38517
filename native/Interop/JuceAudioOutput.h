#pragma once

#include "EngineAudioOutput.h"

#include "Audio/OutputMix.h"

// The engine's audio output over JUCE's device manager (ALSA on this platform). The engine's callbacks
// play through the output mix, whose limiter keeps their sum under full scale.
class JuceAudioOutput : public EngineAudioOutput
{
public:
    JuceAudioOutput();
    ~JuceAudioOutput() override;

    void initialise() override;

    void addAudioCallback(juce::AudioIODeviceCallback* callback) override;
    void removeAudioCallback(juce::AudioIODeviceCallback* callback) override;
    void addChangeListener(juce::ChangeListener* listener) override;
    void removeChangeListener(juce::ChangeListener* listener) override;

    bool hasOpenDevice() const override;
    juce::AudioDeviceManager::AudioDeviceSetup getAudioDeviceSetup() const override;
    void setAudioDeviceSetup(const juce::AudioDeviceManager::AudioDeviceSetup& setup) override;
    std::vector<juce::StringArray> outputDeviceNamesByType() override;
    juce::Array<int> availableBufferSizes() const override;

    void closeAudioDevice() override;
    void restartLastAudioDevice() override;

private:
    juce::AudioDeviceManager manager;
    OutputMix mix{manager.getAudioCallbackLock()};
};
