#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

// The device type of the silent output, added beside the system's types of the audio device manager.
class SilentAudioIODeviceType : public juce::AudioIODeviceType
{
public:
    static constexpr const char* typeName = "Silent";

    SilentAudioIODeviceType();

    void scanForDevices() override;
    juce::StringArray getDeviceNames(bool wantInputNames) const override;
    int getDefaultDeviceIndex(bool forInput) const override;
    int getIndexOfDevice(juce::AudioIODevice* device, bool asInput) const override;
    bool hasSeparateInputsAndOutputs() const override;
    juce::AudioIODevice* createDevice(const juce::String& outputDeviceName, const juce::String& inputDeviceName) override;
};
