#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

#include <atomic>

// An output device without hardware: a thread of its own calls the audio callback block by block, paced
// in real time like a sound card (or as fast as it can, for measurements), and throws the sound away. It
// lets the engine run its real render path where no sound card exists.
class SilentAudioIODevice : public juce::AudioIODevice, private juce::Thread
{
public:
    static constexpr const char* deviceName = "Silent output";

    SilentAudioIODevice();
    ~SilentAudioIODevice() override;

    juce::StringArray getOutputChannelNames() override;
    juce::StringArray getInputChannelNames() override;
    juce::Array<double> getAvailableSampleRates() override;
    juce::Array<int> getAvailableBufferSizes() override;
    int getDefaultBufferSize() override;

    juce::String open(const juce::BigInteger& inputChannels, const juce::BigInteger& outputChannels, double sampleRate,
                      int bufferSizeSamples) override;
    void close() override;
    bool isOpen() override;
    void start(juce::AudioIODeviceCallback* callback) override;
    void stop() override;
    bool isPlaying() override;
    juce::String getLastError() override;

    int getCurrentBufferSizeSamples() override;
    double getCurrentSampleRate() override;
    int getCurrentBitDepth() override;
    juce::BigInteger getActiveOutputChannels() const override;
    juce::BigInteger getActiveInputChannels() const override;
    int getOutputLatencyInSamples() override;
    int getInputLatencyInSamples() override;

    // false: blocks follow each other without waiting (only while stopped)
    void setPacedInRealTime(bool paced);
    juce::int64 getBlocksRendered() const { return blocksRendered; }

private:
    void run() override;

    bool opened = false;
    bool paced = true;
    double sampleRate = 44100.0;
    int bufferSize = 512;
    juce::BigInteger activeOutputs;
    juce::AudioBuffer<float> outputBuffer;
    juce::AudioIODeviceCallback* callback = nullptr;
    std::atomic<juce::int64> blocksRendered{0};
};
