#include "JuceAudioOutput.h"

#include "Audio/AudioOutputSetup.h"

JuceAudioOutput::JuceAudioOutput() = default;

JuceAudioOutput::~JuceAudioOutput()
{
    // the mix goes before the manager: the manager must no longer call it
    manager.removeAudioCallback(&mix);
}

void JuceAudioOutput::initialise()
{
    // No inputs, two outputs, the default device; without one (or under TAMBRIX_AUDIO=silent) the silent
    // output renders in its place. The error text tells nothing the application could act on.
    AudioOutputSetup::initialise(manager);
    manager.addAudioCallback(&mix);
}

void JuceAudioOutput::addAudioCallback(juce::AudioIODeviceCallback* callback)
{
    mix.add(callback, manager.getCurrentAudioDevice());
}

void JuceAudioOutput::removeAudioCallback(juce::AudioIODeviceCallback* callback)
{
    mix.remove(callback, manager.getCurrentAudioDevice());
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
