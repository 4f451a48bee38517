/*
 * Passes the device callback on to whichever track fills the slot, with one lock guarding both the
 * track and the running device. A track gets its start when it joins a running device or the
 * device starts under it, and its stop when it leaves or the device stops.
 */
#include "TrackOutput.h"

#include "TambrixAudioPlayer.h"

TrackOutput::~TrackOutput()
{
    setTrack(nullptr);
}

void TrackOutput::setTrack(TambrixAudioPlayer* track)
{
    const juce::ScopedLock sl(slotLock);
    // Setting the same track again must not stop and restart it in the middle of playback.
    if (track == current)
        return;
    if (current != nullptr && runningDevice != nullptr)
        current->getAudioCallback().audioDeviceStopped();
    current = track;
    if (current != nullptr && runningDevice != nullptr)
        current->getAudioCallback().audioDeviceAboutToStart(runningDevice);
}

bool TrackOutput::hasTrack() const
{
    const juce::ScopedLock sl(slotLock);
    return current != nullptr;
}

bool TrackOutput::isAttachedToDevice() const
{
    const juce::ScopedLock sl(slotLock);
    return runningDevice != nullptr;
}

void TrackOutput::audioDeviceIOCallbackWithContext(const float* const* inputChannelData, int numInputChannels,
    float* const* outputChannelData, int numOutputChannels, int numSamples,
    const juce::AudioIODeviceCallbackContext& context)
{
    // The audio thread never waits for a swap: a block that meets one stays silent.
    const juce::ScopedTryLock sl(slotLock);
    if (sl.isLocked() && current != nullptr)
    {
        current->getAudioCallback().audioDeviceIOCallbackWithContext(inputChannelData, numInputChannels,
            outputChannelData, numOutputChannels, numSamples, context);
        return;
    }
    // The output buffers may hold stale data, so silence has to be written; a channel pointer can
    // be null.
    for (int ch = 0; ch < numOutputChannels; ++ch)
        if (outputChannelData[ch] != nullptr)
            juce::FloatVectorOperations::clear(outputChannelData[ch], numSamples);
}

void TrackOutput::audioDeviceAboutToStart(juce::AudioIODevice* device)
{
    const juce::ScopedLock sl(slotLock);
    // Kept even while the slot is empty, so that setTrack can prepare a later track for this
    // device.
    runningDevice = device;
    if (current != nullptr)
        current->getAudioCallback().audioDeviceAboutToStart(device);
}

void TrackOutput::audioDeviceStopped()
{
    const juce::ScopedLock sl(slotLock);
    if (current != nullptr)
        current->getAudioCallback().audioDeviceStopped();
    runningDevice = nullptr;
}
