/*
 * Offers a single output device under a fixed name and no inputs, and creates it on request.
 */
#include "SilentAudioIODeviceType.h"

#include "Audio/SilentAudioIODevice.h"

SilentAudioIODeviceType::SilentAudioIODeviceType() : juce::AudioIODeviceType(typeName) {}

// The device list is constant, so a scan has nothing to refresh.
void SilentAudioIODeviceType::scanForDevices() {}

juce::StringArray SilentAudioIODeviceType::getDeviceNames(bool wantInputNames) const
{
    if (wantInputNames)
        return {};
    return {SilentAudioIODevice::deviceName};
}

int SilentAudioIODeviceType::getDefaultDeviceIndex(bool forInput) const
{
    return forInput ? -1 : 0;
}

int SilentAudioIODeviceType::getIndexOfDevice(juce::AudioIODevice* device, bool asInput) const
{
    // The cast yields null for a null pointer or another device class, so both give -1.
    return !asInput && dynamic_cast<SilentAudioIODevice*>(device) != nullptr ? 0 : -1;
}

bool SilentAudioIODeviceType::hasSeparateInputsAndOutputs() const
{
    return false;
}

juce::AudioIODevice* SilentAudioIODeviceType::createDevice(const juce::String& outputDeviceName, const juce::String&)
{
    // An empty name also gets the device; an unknown one gives null.
    if (outputDeviceName.isNotEmpty() && outputDeviceName != SilentAudioIODevice::deviceName)
        return nullptr;
    return new SilentAudioIODevice();
}
