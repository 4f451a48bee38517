/*
 * Renders several audio callbacks into one device buffer and limits the sum. A device block is cut
 * into chunks that fit the scratch buffer; in each, the first callback writes to the output
 * directly and the others are rendered into scratch and added. add() and remove() keep the list
 * packed in its first slots under the shared lock, which the render path expects its caller to
 * hold. Device start, stop and error notices are passed on to the callbacks in the list.
 */
#include "OutputMix.h"

#include <algorithm>

namespace {

// a device whose blocks outgrow this is served in chunks of it
constexpr int largestPreparedBlock = 8192;

} // namespace

// The lock is kept by reference, so its owner has to outlive this object. The sizes and rate set
// here hold until a device starts.
OutputMix::OutputMix(const juce::CriticalSection& callbackLock) : lock(callbackLock)
{
    scratch.setSize(2, largestPreparedBlock);
    limiter.prepare(44100.0);
}

void OutputMix::add(juce::AudioIODeviceCallback* callback, juce::AudioIODevice* runningDevice)
{
    if (callback == nullptr)
        return;
    {
        const juce::ScopedLock sl(lock);
        if (count == capacity || std::find(callbacks.begin(), callbacks.begin() + count, callback) != callbacks.begin() + count)
            return;
    }
    // Runs before the callback is in the list, so it is not asked to render unprepared, and
    // outside the lock, so a slow preparation does not hold up the audio thread.
    if (runningDevice != nullptr)
        callback->audioDeviceAboutToStart(runningDevice);
    const juce::ScopedLock sl(lock);
    callbacks[static_cast<std::size_t>(count++)] = callback;
}

void OutputMix::remove(juce::AudioIODeviceCallback* callback, juce::AudioIODevice* runningDevice)
{
    bool removed = false;
    {
        const juce::ScopedLock sl(lock);
        const auto end = callbacks.begin() + count;
        const auto found = std::find(callbacks.begin(), end, callback);
        if (found != end) {
            // Moves the later entries down by one, keeping order and leaving no gap: removing B
            // from A, B, C leaves A, C. If the first one goes, the next becomes the one that
            // writes directly to the output.
            std::copy(found + 1, end, found);
            --count;
            removed = true;
        }
    }
    // Told only once it is out of the list, so no block renders through it while it lets go of its
    // resources. A callback that was not in the list is not told.
    if (removed && runningDevice != nullptr)
        callback->audioDeviceStopped();
}

int OutputMix::size() const
{
    const juce::ScopedLock sl(lock);
    return count;
}

void OutputMix::resetLimiterMeasures()
{
    const juce::ScopedLock sl(lock);
    limiter.resetMeasures();
}

void OutputMix::audioDeviceIOCallbackWithContext(const float* const* inputChannelData, int numInputChannels,
                                                 float* const* outputChannelData, int numOutputChannels,
                                                 int numSamples, const juce::AudioIODeviceCallbackContext& context)
{
    // the device manager holds the lock while it calls here
    const int channels = std::min(numOutputChannels, static_cast<int>(chunkChannels.size()));
    // With 8192 samples of scratch, a block of 20000 is served as 8192, 8192 and 3616.
    for (int done = 0; done < numSamples;) {
        const int chunk = std::min(numSamples - done, scratch.getNumSamples());
        for (int c = 0; c < channels; ++c)
            chunkChannels[static_cast<std::size_t>(c)] = outputChannelData[c] != nullptr ? outputChannelData[c] + done : nullptr;
        renderChunk(inputChannelData, numInputChannels, chunkChannels.data(), channels, chunk, context);
        done += chunk;
    }
}

void OutputMix::renderChunk(const float* const* inputChannelData, int numInputChannels, float* const* output,
                            int numOutputChannels, int numSamples, const juce::AudioIODeviceCallbackContext& context)
{
    // Without this a device with no callbacks would play whatever its buffer held before.
    for (int c = 0; c < numOutputChannels; ++c)
        if (output[c] != nullptr)
            juce::FloatVectorOperations::clear(output[c], numSamples);
    if (count == 0)
        return;
    callbacks[0]->audioDeviceIOCallbackWithContext(inputChannelData, numInputChannels, output, numOutputChannels,
                                                   numSamples, context);
    // Scratch can have fewer channels than the output; the second and later callbacks then reach
    // only those.
    const int mixedChannels = std::min(numOutputChannels, scratch.getNumChannels());
    float* const* temporary = scratch.getArrayOfWritePointers();
    // Scratch is not cleared between callbacks, so each one has to write all its samples, or the
    // previous one's sound is added again.
    for (int i = 1; i < count; ++i) {
        callbacks[static_cast<std::size_t>(i)]->audioDeviceIOCallbackWithContext(
            inputChannelData, numInputChannels, temporary, mixedChannels, numSamples, context);
        for (int c = 0; c < mixedChannels; ++c)
            if (output[c] != nullptr)
                juce::FloatVectorOperations::add(output[c], temporary[c], numSamples);
    }
    // The limiter's envelope carries on from chunk to chunk, so cutting a block does not change
    // the result.
    limiter.process(output, numOutputChannels, numSamples);
}

void OutputMix::audioDeviceAboutToStart(juce::AudioIODevice* device)
{
    const juce::ScopedLock sl(lock);
    if (device != nullptr) {
        // At least two channels and at most as many as there are chunk pointers: six active
        // outputs with blocks of 512 give six channels of 8192 samples. Allocating here spares the
        // render path from it.
        const int outputs = std::max(2, device->getActiveOutputChannels().countNumberOfSetBits());
        scratch.setSize(std::min(outputs, static_cast<int>(chunkChannels.size())),
                        std::max(largestPreparedBlock, device->getCurrentBufferSizeSamples()));
        limiter.prepare(device->getCurrentSampleRate());
    }
    for (int i = count; --i >= 0;)
        callbacks[static_cast<std::size_t>(i)]->audioDeviceAboutToStart(device);
}

void OutputMix::audioDeviceStopped()
{
    const juce::ScopedLock sl(lock);
    for (int i = count; --i >= 0;)
        callbacks[static_cast<std::size_t>(i)]->audioDeviceStopped();
}

void OutputMix::audioDeviceError(const juce::String& message)
{
    const juce::ScopedLock sl(lock);
    for (int i = count; --i >= 0;)
        callbacks[static_cast<std::size_t>(i)]->audioDeviceError(message);
}
