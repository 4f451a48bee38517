#include "JuceAudioOutput.h"

void JuceAudioOutput::initialise()
{
    // No inputs, two outputs, no saved state, the default device when the requested one fails. Without an
    // output device the engine still runs; the error text tells nothing the application could act on.
    manager.initialise(0, 2, nullptr, true, {}, nullptr);
}

void JuceAudioOutput::addAudioCallback(juce::AudioIODeviceCallback* callback)
{
    if (callback != nullptr)
        manager.addAudioCallback(callback);
}

void JuceAudioOutput::removeAudioCallback(juce::AudioIODeviceCallback* callback)
{
    if (callback != nullptr)
        manager.removeAudioCallback(callback);
}

void JuceAudioOutput::addChangeListener(juce::ChangeListener* listener) { manager.addChangeListener(listener); }

void JuceAudioOutput::removeChangeListener(juce::ChangeListener* listener) { manager.removeChangeListener(listener); }

bool JuceAudioOutput::hasOpenDevice() const { return manager.getCurrentAudioDevice() != nullptr; }

juce::AudioDeviceManager::AudioDeviceSetup JuceAudioOutput::getAudioDeviceSetup() const
{
    return manager.getAudioDeviceSetup();
}

void JuceAudioOutput::setAudioDeviceSetup(const juce::AudioDeviceManager::AudioDeviceSetup& setup)
{
    manager.setAudioDeviceSetup(setup, true);
}

std::vector<juce::StringArray> JuceAudioOutput::outputDeviceNamesByType()
{
    std::vector<juce::StringArray> names;
    for (auto* type : manager.getAvailableDeviceTypes())
        names.push_back(type->getDeviceNames(false));
    return names;
}

juce::Array<int> JuceAudioOutput::availableBufferSizes() const
{
    if (auto* device = manager.getCurrentAudioDevice())
        return device->getAvailableBufferSizes();
    return {};
}

void JuceAudioOutput::closeAudioDevice() { manager.closeAudioDevice(); }

void JuceAudioOutput::restartLastAudioDevice() { manager.restartLastAudioDevice(); }
