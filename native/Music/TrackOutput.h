#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

class TambrixAudioPlayer;

// The audio device callback of one track slot (instrumental or vocal). It stays registered with the
// device while the song player swaps the slot's track, so a track handed over while the callbacks are
// attached is never deleted under the device's feet: the swap waits for the block in progress, and the
// new track is prepared for the running device before it plays.
class TrackOutput : public juce::AudioIODeviceCallback
{
public:
    TrackOutput() = default;
    ~TrackOutput() override;

    // Makes the track (or nothing) the slot's track; returns once the audio thread no longer uses the old one.
    void setTrack(TambrixAudioPlayer* track);
    bool hasTrack() const;
    bool isAttachedToDevice() const;

    void audioDeviceIOCallbackWithContext(const float* const* inputChannelData, int numInputChannels,
        float* const* outputChannelData, int numOutputChannels, int numSamples,
        const juce::AudioIODeviceCallbackContext& context) override;
    void audioDeviceAboutToStart(juce::AudioIODevice* device) override;
    void audioDeviceStopped() override;

private:
    mutable juce::CriticalSection slotLock;
    TambrixAudioPlayer* current = nullptr;
    juce::AudioIODevice* runningDevice = nullptr;
};
