#pragma once

#include "Audio/OutputLimiter.h"

#include <juce_audio_devices/juce_audio_devices.h>

#include <array>

// The one callback the audio device calls: it sums the engine's callbacks (the synthesiser and the song's
// track slots) into the device's buffer and passes the sum through the output limiter, which the device
// manager's own summing leaves no place for. Its list changes under the device manager's callback lock,
// which the manager already holds while a block renders, so the audio thread takes no lock of its own.
class OutputMix : public juce::AudioIODeviceCallback
{
public:
    static constexpr int capacity = 8;

    explicit OutputMix(const juce::CriticalSection& callbackLock);

    // As the device manager does: a callback added while a device runs is told first, one removed is told
    // after. A callback already present, or one over capacity, is not added.
    void add(juce::AudioIODeviceCallback* callback, juce::AudioIODevice* runningDevice);
    void remove(juce::AudioIODeviceCallback* callback, juce::AudioIODevice* runningDevice);
    int size() const;

    const OutputLimiter& getLimiter() const { return limiter; }
    void resetLimiterMeasures();

    void audioDeviceIOCallbackWithContext(const float* const* inputChannelData, int numInputChannels,
                                          float* const* outputChannelData, int numOutputChannels, int numSamples,
                                          const juce::AudioIODeviceCallbackContext& context) override;
    void audioDeviceAboutToStart(juce::AudioIODevice* device) override;
    void audioDeviceStopped() override;
    void audioDeviceError(const juce::String& message) override;

private:
    void renderChunk(const float* const* inputChannelData, int numInputChannels, float* const* output,
                     int numOutputChannels, int numSamples, const juce::AudioIODeviceCallbackContext& context);

    const juce::CriticalSection& lock;
    std::array<juce::AudioIODeviceCallback*, capacity> callbacks{};
    int count = 0;
    // where the second and later callbacks render before they are added; sized when the device starts
    juce::AudioBuffer<float> scratch;
    std::array<float*, 16> chunkChannels{};
    OutputLimiter limiter;
};
