#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

namespace tambrix::test {

// The rate and block size a manual set-up runs at unless told otherwise.
inline constexpr double manualRate = 44100.0;
inline constexpr int manualBlockSize = 512;

// An output-only audio device without hardware whose blocks the test renders on demand, so that the real
// path through JUCE's AudioDeviceManager runs deterministically and without a sound card.
class ManualAudioDevice final : public juce::AudioIODevice
{
public:
    ManualAudioDevice(double sampleRate, int blockSize);

    // Renders blocks through the registered callback and keeps the last one; returns false when stopped.
    bool renderBlocks(int count);
    const juce::AudioBuffer<float>& lastBlock() const { return output; }
    // Everything rendered since the last clear, per channel.
    const std::vector<std::vector<float>>& rendered() const { return history; }
    void clearRendered() { history.assign(2, {}); }

    juce::StringArray getOutputChannelNames() override { return { "Left", "Right" }; }
    juce::StringArray getInputChannelNames() override { return {}; }
    juce::Array<double> getAvailableSampleRates() override { return { rate }; }
    juce::Array<int> getAvailableBufferSizes() override { return { block }; }
    int getDefaultBufferSize() override { return block; }
    juce::String open(const juce::BigInteger&, const juce::BigInteger&, double, int) override;
    void close() override { opened = false; }
    bool isOpen() override { return opened; }
    void start(juce::AudioIODeviceCallback* callback) override;
    void stop() override;
    bool isPlaying() override { return current != nullptr; }
    juce::String getLastError() override { return {}; }
    int getCurrentBufferSizeSamples() override { return block; }
    double getCurrentSampleRate() override { return rate; }
    int getCurrentBitDepth() override { return 32; }
    juce::BigInteger getActiveOutputChannels() const override { return 3; }
    juce::BigInteger getActiveInputChannels() const override { return 0; }
    int getOutputLatencyInSamples() override { return 0; }
    int getInputLatencyInSamples() override { return 0; }

private:
    const double rate;
    const int block;
    bool opened = false;
    juce::AudioIODeviceCallback* current = nullptr;
    juce::AudioBuffer<float> output;
    std::vector<std::vector<float>> history { 2 };
};

// The device type that makes it; the last device made is reachable for the test.
class ManualAudioDeviceType final : public juce::AudioIODeviceType
{
public:
    ManualAudioDeviceType(double sampleRate, int blockSize);

    void scanForDevices() override {}
    juce::StringArray getDeviceNames(bool wantInputNames) const override;
    int getDefaultDeviceIndex(bool) const override { return 0; }
    int getIndexOfDevice(juce::AudioIODevice* device, bool asInput) const override;
    bool hasSeparateInputsAndOutputs() const override { return true; }
    juce::AudioIODevice* createDevice(const juce::String& outputDeviceName, const juce::String& inputDeviceName) override;

    ManualAudioDevice* lastDevice = nullptr;

    static constexpr const char* deviceName = "Manual Output";

private:
    const double rate;
    const int block;
};

// An AudioDeviceManager running the manual device.
struct ManualAudioSetup
{
    explicit ManualAudioSetup(double sampleRate = manualRate, int blockSize = manualBlockSize);
    ~ManualAudioSetup();
    juce::AudioDeviceManager manager;
    ManualAudioDevice* device = nullptr;
};

} // namespace tambrix::test
