/*
 * Stands in for a sound card: a thread of its own asks the audio callback for block after block
 * and drops the result. open() fixes the rate, block size and channels, start() prepares the
 * callback and then launches the thread, and stop() ends the thread before it tells the callback.
 * The callback pointer doubles as the playing flag, so it is set before the thread starts and
 * cleared after the stop.
 */
#include "SilentAudioIODevice.h"

#include <algorithm>

SilentAudioIODevice::SilentAudioIODevice()
    : juce::AudioIODevice(deviceName, "Silent"), juce::Thread("Silent audio device")
{
}

SilentAudioIODevice::~SilentAudioIODevice()
{
    // The thread uses members of this object and has to end before they go.
    close();
}

juce::StringArray SilentAudioIODevice::getOutputChannelNames()
{
    return {"Output 1", "Output 2"};
}

juce::StringArray SilentAudioIODevice::getInputChannelNames()
{
    return {};
}

juce::Array<double> SilentAudioIODevice::getAvailableSampleRates()
{
    return {44100.0, 48000.0};
}

juce::Array<int> SilentAudioIODevice::getAvailableBufferSizes()
{
    return {64, 128, 256, 512, 1024};
}

int SilentAudioIODevice::getDefaultBufferSize()
{
    return 512;
}

juce::String SilentAudioIODevice::open(const juce::BigInteger&, const juce::BigInteger& outputChannels,
                                       double newSampleRate, int bufferSizeSamples)
{
    // Reopening while playing ends the thread first, so the buffer is not resized while a block is
    // rendered into it.
    close();
    sampleRate = newSampleRate > 0 ? newSampleRate : 44100.0;
    bufferSize = bufferSizeSamples > 0 ? bufferSizeSamples : getDefaultBufferSize();
    activeOutputs = outputChannels;
    // Clears the bits from the third output up: a request for outputs 0 to 3 keeps 0 and 1. With
    // no bit set the highest is -1, so the range is empty.
    activeOutputs.setRange(2, activeOutputs.getHighestBit() + 1, false);  // two outputs exist
    // the buffer is made here, so the render thread never allocates
    outputBuffer.setSize(std::max(1, activeOutputs.countNumberOfSetBits()), bufferSize);
    opened = true;
    return {};
}

void SilentAudioIODevice::close()
{
    stop();
    opened = false;
}

bool SilentAudioIODevice::isOpen()
{
    return opened;
}

void SilentAudioIODevice::start(juce::AudioIODeviceCallback* newCallback)
{
    if (!opened || newCallback == nullptr)
        return;
    // A callback that is still playing gets its stop notice before the new one is prepared.
    stop();
    newCallback->audioDeviceAboutToStart(this);
    // Has to be set before the thread starts, as run() uses the pointer without testing it.
    callback = newCallback;
    startThread(juce::Thread::Priority::highest);
}

void SilentAudioIODevice::stop()
{
    // Nothing is playing, so a repeated stop, such as the one in close(), sends no second notice.
    if (callback == nullptr)
        return;
    // Waits up to two seconds for the block in progress; the pointer is cleared only afterwards
    // because run() still needs it.
    stopThread(2000);
    auto* stopped = callback;
    callback = nullptr;
    // By now isPlaying() is false, and a stop() made from within this notice returns at once.
    stopped->audioDeviceStopped();
}

bool SilentAudioIODevice::isPlaying()
{
    return callback != nullptr;
}

juce::String SilentAudioIODevice::getLastError()
{
    return {};
}

int SilentAudioIODevice::getCurrentBufferSizeSamples()
{
    return bufferSize;
}

double SilentAudioIODevice::getCurrentSampleRate()
{
    return sampleRate;
}

int SilentAudioIODevice::getCurrentBitDepth()
{
    return 32;
}

juce::BigInteger SilentAudioIODevice::getActiveOutputChannels() const
{
    return activeOutputs;
}

juce::BigInteger SilentAudioIODevice::getActiveInputChannels() const
{
    return {};
}

int SilentAudioIODevice::getOutputLatencyInSamples()
{
    return 0;
}

int SilentAudioIODevice::getInputLatencyInSamples()
{
    return 0;
}

void SilentAudioIODevice::setPacedInRealTime(bool shouldPace)
{
    // The thread reads the flag without a lock, so it may change only while nothing plays.
    jassert(callback == nullptr);
    paced = shouldPace;
}

void SilentAudioIODevice::run()
{
    // 512 samples at 44100 Hz last about 11.61 ms.
    const double blockMs = 1000.0 * bufferSize / sampleRate;
    double nextBlockAt = juce::Time::getMillisecondCounterHiRes();
    const juce::AudioIODeviceCallbackContext context;
    while (!threadShouldExit()) {
        // Unpaced, blocks follow each other as fast as the callback renders them.
        if (paced) {
            // The first block is due at once. Waits are cut to whole milliseconds, but the due
            // time keeps the fraction, so the rounding does not add up.
            const double waitMs = nextBlockAt - juce::Time::getMillisecondCounterHiRes();
            if (waitMs > 1.0)
                wait(static_cast<int>(waitMs));  // wakes early when asked to stop
            if (threadShouldExit())
                break;
            // After a stall the blocks that were due are lost, as on a sound card: rendering the backlog
            // at full speed would put later events seconds away from the moment they were played.
            const double now = juce::Time::getMillisecondCounterHiRes();
            // With blocks of 10 ms due at 100, a wake at 103 sets the next to 110, so a small
            // delay is made up. A wake at 500 sets it to 500: one block follows at once, and the
            // rest of the backlog is dropped.
            nextBlockAt = std::max(nextBlockAt, now - blockMs) + blockMs;
        }
        callback->audioDeviceIOCallbackWithContext(nullptr, 0, outputBuffer.getArrayOfWritePointers(),
                                                   outputBuffer.getNumChannels(), bufferSize, context);
        ++blocksRendered;
    }
}
