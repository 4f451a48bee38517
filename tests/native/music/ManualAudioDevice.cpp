/*
 * Supplies JUCE's AudioDeviceManager with a stereo output device that has no hardware, so audio is
 * made when renderBlocks is called and on the caller's thread. ManualAudioSetup registers the
 * device type with a manager, lets the manager open a device through createDevice and keeps a
 * borrowed pointer to it. The callback handed to start is what renderBlocks then pulls from.
 */
#include "ManualAudioDevice.h"

namespace tambrix::test {

ManualAudioDevice::ManualAudioDevice(double sampleRate, int blockSize)
    : juce::AudioIODevice(ManualAudioDeviceType::deviceName, "Manual"), rate(sampleRate), block(blockSize),
      output(2, blockSize)
{
}

juce::String ManualAudioDevice::open(const juce::BigInteger&, const juce::BigInteger&, double, int)
{
    // The requested channels, rate and size are ignored in favour of the constructor's values; the
    // empty string tells JUCE that opening worked.
    opened = true;
    return {};
}

void ManualAudioDevice::start(juce::AudioIODeviceCallback* callback)
{
    // The callback is prepared before it becomes current, so renderBlocks never reaches it
    // unprepared.
    if (callback != nullptr)
        callback->audioDeviceAboutToStart(this);
    current = callback;
}

void ManualAudioDevice::stop()
{
    // Clearing current first makes isPlaying false during audioDeviceStopped and turns a second
    // stop into a no-op.
    if (auto* previous = std::exchange(current, nullptr))
        previous->audioDeviceStopped();
}

bool ManualAudioDevice::renderBlocks(int count)
{
    if (current == nullptr)
        return false;
    for (int i = 0; i < count; ++i)
    {
        // Without this, a callback that leaves a channel untouched would repeat the previous
        // block.
        output.clear();
        current->audioDeviceIOCallbackWithContext(nullptr, 0, output.getArrayOfWritePointers(), 2, block, {});
        for (int ch = 0; ch < 2; ++ch)
            history[static_cast<size_t>(ch)].insert(history[static_cast<size_t>(ch)].end(), output.getReadPointer(ch),
                output.getReadPointer(ch) + block);
    }
    return true;
}

ManualAudioDeviceType::ManualAudioDeviceType(double sampleRate, int blockSize)
    : juce::AudioIODeviceType("Manual"), rate(sampleRate), block(blockSize)
{
}

juce::StringArray ManualAudioDeviceType::getDeviceNames(bool wantInputNames) const
{
    if (wantInputNames)
        return {};
    return { deviceName };
}

int ManualAudioDeviceType::getIndexOfDevice(juce::AudioIODevice* device, bool asInput) const
{
    return device != nullptr && !asInput ? 0 : -1;
}

juce::AudioIODevice* ManualAudioDeviceType::createDevice(const juce::String& outputDeviceName, const juce::String&)
{
    if (outputDeviceName.isNotEmpty() && outputDeviceName != deviceName)
        return nullptr;
    // The caller owns the device; lastDevice dangles once it is deleted.
    lastDevice = new ManualAudioDevice(rate, block);
    return lastDevice;
}

ManualAudioSetup::ManualAudioSetup(double sampleRate, int blockSize)
{
    auto type = std::make_unique<ManualAudioDeviceType>(sampleRate, blockSize);
    // Taken before the move, which gives the type to the manager.
    auto* typePointer = type.get();
    manager.addAudioDeviceType(std::move(type));
    manager.setCurrentAudioDeviceType("Manual", true);
    juce::AudioDeviceManager::AudioDeviceSetup setup;
    setup.outputDeviceName = ManualAudioDeviceType::deviceName;
    setup.sampleRate = sampleRate;
    setup.bufferSize = blockSize;
    setup.useDefaultOutputChannels = true;
    setup.useDefaultInputChannels = false;
    setup.inputChannels = 0;
    manager.initialise(0, 2, nullptr, false, ManualAudioDeviceType::deviceName, &setup);
    device = typePointer->lastDevice;
}

ManualAudioSetup::~ManualAudioSetup()
{
    manager.closeAudioDevice();
}

} // namespace tambrix::test
