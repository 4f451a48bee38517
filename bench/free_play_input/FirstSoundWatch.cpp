/*
 * Hands each device block to the target callback, then scans the output for its first non-zero
 * sample. The audio callback writes the block numbers and times, and another thread arms the
 * watch, polls heard() and then reads result(). They share atomics without a lock, so the order of
 * the stores matters.
 */
#include "FirstSoundWatch.h"

#include <thread>

void FirstSoundWatch::arm()
{
    // Disarmed while the fields are reset, so a block that starts meanwhile does not watch; armed
    // is set last, once armedAt is in place.
    armed.store(false, std::memory_order_release);
    nextBlock = -1;
    soundBlock.store(-1, std::memory_order_release);
    armedAt = juce::Time::getMillisecondCounterHiRes();
    armed.store(true, std::memory_order_release);
}

FirstSoundWatch::Heard FirstSoundWatch::result() const
{
    Heard heard;
    heard.armedAtMs = armedAt;
    heard.nextBlockAtMs = nextBlockAt;
    heard.blocksAfterNextBlock = soundBlock - nextBlock;
    heard.soundAtMs = soundAt;
    return heard;
}

bool FirstSoundWatch::waitForSilentBlock(int timeoutMs) const
{
    // The block with this number may already be running, so it does not count: if 7 is read here,
    // only a silent block 8 or later ends the wait.
    const juce::int64 from = blocks;
    const double until = juce::Time::getMillisecondCounterHiRes() + timeoutMs;
    while (lastSilentBlock <= from)
    {
        if (juce::Time::getMillisecondCounterHiRes() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

void FirstSoundWatch::audioDeviceIOCallbackWithContext(const float* const* inputs, int numInputs,
                                                       float* const* outputs, int numOutputs, int numSamples,
                                                       const juce::AudioIODeviceCallbackContext& context)
{
    const double startedAt = juce::Time::getMillisecondCounterHiRes();
    const juce::int64 block = ++blocks;
    lastBlockStart = startedAt;
    // Only a block that began after the arming can carry what was played at that moment.
    const bool watching = armed.load(std::memory_order_acquire) && startedAt >= armedAt;
    if (watching && nextBlock < 0)
    {
        nextBlockAt = startedAt;
        nextBlock = block;
    }

    if (target != nullptr)
        target->audioDeviceIOCallbackWithContext(inputs, numInputs, outputs, numOutputs, numSamples, context);

    // Later channels are scanned only up to the earliest sound so far: after a hit at sample 40,
    // the next channel is read from 0 to 39.
    int firstSound = -1;
    for (int channel = 0; channel < numOutputs; ++channel)
        if (outputs[channel] != nullptr)
            for (int i = 0; i < (firstSound < 0 ? numSamples : firstSound); ++i)
                if (outputs[channel][i] != 0.0f)
                {
                    firstSound = i;
                    break;
                }
    if (firstSound < 0)
    {
        lastSilentBlock = block;
        return;
    }
    if (watching && soundBlock.load(std::memory_order_relaxed) < 0)
    {
        // Sample 441 at 44100 Hz lies 10 ms after the block's start. The time is stored before
        // soundBlock, whose release store lets a reader that sees heard() also see it.
        soundAt = startedAt + 1000.0 * firstSound / sampleRate;
        soundBlock.store(block, std::memory_order_release);
    }
}

void FirstSoundWatch::audioDeviceAboutToStart(juce::AudioIODevice* device)
{
    sampleRate = device->getCurrentSampleRate();
    blockSize = device->getCurrentBufferSizeSamples();
    if (target != nullptr)
        target->audioDeviceAboutToStart(device);
}

void FirstSoundWatch::audioDeviceStopped()
{
    if (target != nullptr)
        target->audioDeviceStopped();
}
