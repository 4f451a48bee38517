/*
 * Gives the device manager an output: the system's default device if it opens, otherwise a silent
 * one registered beside the system's types. The returned text concerns the system's device only.
 */
#include "AudioOutputSetup.h"

#include "Audio/SilentAudioIODevice.h"
#include "Audio/SilentAudioIODeviceType.h"

bool AudioOutputSetup::silentOutputForced()
{
    // Spaces around the value and its letter case do not matter: " Silent " counts too.
    return juce::SystemStats::getEnvironmentVariable("TAMBRIX_AUDIO", {}).trim().equalsIgnoreCase("silent");
}

juce::String AudioOutputSetup::initialise(juce::AudioDeviceManager& manager)
{
    // the system's types are made on first use; ours must come after them, not in their place
    manager.getAvailableDeviceTypes();
    manager.addAudioDeviceType(std::make_unique<SilentAudioIODeviceType>());

    juce::String systemError;
    if (!silentOutputForced()) {
        // The manager can report no error and still hold no device, so success needs both tests
        // below; the second case gets its own error text.
        systemError = manager.initialise(0, 2, nullptr, true);
        if (systemError.isEmpty() && manager.getCurrentAudioDevice() != nullptr)
            return {};
        if (systemError.isEmpty())
            systemError = "no audio output device";
    }
    manager.setCurrentAudioDeviceType(SilentAudioIODeviceType::typeName, true);
    juce::AudioDeviceManager::AudioDeviceSetup setup = manager.getAudioDeviceSetup();
    setup.outputDeviceName = juce::String(SilentAudioIODevice::deviceName);
    setup.inputDeviceName = {};
    setup.sampleRate = 44100.0;
    setup.useDefaultInputChannels = false;
    setup.useDefaultOutputChannels = true;
    // A failure here is only logged, as the caller is told about the system's device. With silence
    // forced, the returned error stays empty.
    const juce::String silentError = manager.setAudioDeviceSetup(setup, true);
    if (silentError.isNotEmpty())
        juce::Logger::writeToLog("AudioOutputSetup: the silent output did not open: " + silentError);
    return systemError;
}
