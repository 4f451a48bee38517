#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

#include <atomic>

// Runs an audio callback on the device's thread and notes when blocks begin and where sound first comes
// out. Armed at a moment (a key press), it notes the first block that began after it and the first block
// holding a non-zero sample, with that sample's place. Times are milliseconds of juce's high-resolution
// counter; a sample's time is its block's start plus its place in the block.
class FirstSoundWatch : public juce::AudioIODeviceCallback
{
public:
    struct Heard
    {
        double armedAtMs = 0;
        // the start of the first block that began after the arming
        double nextBlockAtMs = 0;
        // 0: the sound is in that block
        juce::int64 blocksAfterNextBlock = 0;
        double soundAtMs = 0;

        double latencyMs() const { return soundAtMs - armedAtMs; }
        double waitForNextBlockMs() const { return nextBlockAtMs - armedAtMs; }
        // how far past the start of the next block the sound comes out
        double lateByMs() const { return soundAtMs - nextBlockAtMs; }
    };

    void setTarget(juce::AudioIODeviceCallback* callback) { target = callback; }

    // Notes from now on; the earlier sound is forgotten.
    void arm();
    bool heard() const { return soundBlock.load(std::memory_order_acquire) >= 0; }
    // Valid once heard().
    Heard result() const;

    // Waits (on the calling thread) until a whole block has come out silent after the call; false after
    // the limit.
    bool waitForSilentBlock(int timeoutMs) const;
    double blockMs() const { return 1000.0 * blockSize.load() / sampleRate.load(); }
    double lastBlockStartMs() const { return lastBlockStart.load(); }

    void audioDeviceIOCallbackWithContext(const float* const* inputs, int numInputs, float* const* outputs,
                                          int numOutputs, int numSamples,
                                          const juce::AudioIODeviceCallbackContext& context) override;
    void audioDeviceAboutToStart(juce::AudioIODevice* device) override;
    void audioDeviceStopped() override;

private:
    juce::AudioIODeviceCallback* target = nullptr;
    std::atomic<double> sampleRate { 44100.0 };
    std::atomic<int> blockSize { 512 };
    std::atomic<juce::int64> blocks { 0 };
    std::atomic<juce::int64> lastSilentBlock { -1 };
    std::atomic<double> lastBlockStart { 0 };

    std::atomic<double> armedAt { 0 };
    std::atomic<bool> armed { false };
    std::atomic<juce::int64> nextBlock { -1 };
    std::atomic<double> nextBlockAt { 0 };
    std::atomic<juce::int64> soundBlock { -1 };
    std::atomic<double> soundAt { 0 };
};
