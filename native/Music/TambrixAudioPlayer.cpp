/*
 * Streams a decoded file to the audio device at a variable speed. Each block tops up a ring buffer
 * with file frames and then steps through it with linear interpolation, low-pass filtering before
 * or after depending on the direction of the rate change. Seeks and section changes move the
 * shared read position and empty the ring under trackLock, which the audio thread only tries to
 * take. A seek far enough into the file also starts a short thread that moves the decoder ahead of
 * the next block. The read position counts frames read into the ring, so it runs slightly ahead of
 * what is heard.
 */
#include "TambrixAudioPlayer.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double unfilteredBelow = 0.9999; // between these two ratios no filtering is needed
constexpr double unfilteredAbove = 1.0001;
constexpr int ringChannels = 2;
}

// With takeOwnership false the reader stays the caller's and must outlive this player. A null
// reader gives length 0 and silence.
TambrixAudioPlayer::TambrixAudioPlayer(juce::AudioFormatReader* formatReader, bool takeOwnership, int channels,
    double outputRate)
    : juce::Thread("PreloadAudio"),
      ownedReader(takeOwnership ? formatReader : nullptr),
      reader(formatReader),
      totalLength(formatReader != nullptr ? formatReader->lengthInSamples : 0),
      numChannels(std::clamp(channels, 1, ringChannels)),
      outputSampleRate(outputRate),
      ring(ringChannels, 0),
      preloadScratch(ringChannels, preloadFrames),
      filterStates(static_cast<size_t>(ringChannels))
{
    sourcePlayer.setSource(this);
}

TambrixAudioPlayer::~TambrixAudioPlayer()
{
    signalThreadShouldExit();
    waitForThreadToExit(-1); // a preload reads only 515 frames; the reader must outlive it
    // The source player may call releaseResources on the source it lets go, so this happens while
    // the ring still exists.
    sourcePlayer.setSource(nullptr);
}

void TambrixAudioPlayer::updateEffectiveRatio(double outputRate)
{
    // File frames used up per output frame. With a track rate of 44100 and a device at 48000,
    // speed 1 gives 0.91875 and speed 2 gives 1.8375. A device rate of 0 or a negative speed gives
    // 0, at which nothing is played.
    const double ratio = outputRate > 0.0 ? std::max(0.0, userRatio.load() * trackSampleRate / outputRate) : 0.0;
    const juce::SpinLock::ScopedLockType sl(ratioLock);
    effectiveRatio = ratio;
}

double TambrixAudioPlayer::getEffectiveRatio() const
{
    const juce::SpinLock::ScopedLockType sl(ratioLock);
    return effectiveRatio;
}

void TambrixAudioPlayer::play()
{
    playing = true;
    updateEffectiveRatio(outputSampleRate.load());
}

void TambrixAudioPlayer::pause()
{
    playing = false;
    // Gives a preload up to 250 ms to finish; after that it simply runs on.
    waitForThreadToExit(250);
}

void TambrixAudioPlayer::stop()
{
    playing = false;
    // Only the buffered audio is dropped. The read position stays, so a later play goes on from
    // there.
    flushBuffers();
}

void TambrixAudioPlayer::setPosition(double seconds)
{
    {
        const juce::ScopedLock sl(trackLock);
        // A position before the start is kept: the track plays silence until it reaches frame 0, in step
        // with the metronome and the guide notes, which take the same position.
        readPosition = static_cast<juce::int64>(seconds * trackSampleRate);
        flushBuffers(); // what the ring held belongs to the old position
    }
    // Started after the lock is released, because the preload thread needs the same lock.
    startPreload();
}

void TambrixAudioPlayer::setSectionPosition(double seconds)
{
    {
        const juce::ScopedLock sl(trackLock);
        // Setting the start of a section is also a seek to it, so the ring is emptied as in
        // setPosition.
        readPosition = static_cast<juce::int64>(seconds * trackSampleRate);
        flushBuffers();
        sectionStart = seconds;
    }
    startPreload();
}

void TambrixAudioPlayer::setSectionDuration(double seconds)
{
    const juce::ScopedLock sl(trackLock);
    sectionDuration = seconds;
}

void TambrixAudioPlayer::removeSection()
{
    const juce::ScopedLock sl(trackLock);
    sectionStart = 0.0;
    sectionDuration = 0.0;
}

void TambrixAudioPlayer::setUserResamplingRatio(double ratio)
{
    userRatio = ratio;
    // While paused the new speed is only stored; play works the ratio out again.
    if (playing)
        updateEffectiveRatio(outputSampleRate.load());
}

void TambrixAudioPlayer::setSampleRate(double rate)
{
    outputSampleRate = rate; // the ratio follows at the next play, prepareToPlay or speed change
}

void TambrixAudioPlayer::setGain(double newGain)
{
    gain = newGain;
    sourcePlayer.setGain(static_cast<float>(newGain)); // ramps from the previous gain over the next block
}

double TambrixAudioPlayer::getCurrentPosition() const
{
    return static_cast<double>(readPosition.load()) / trackSampleRate;
}

double TambrixAudioPlayer::getTotalDuration() const
{
    return static_cast<double>(totalLength) / trackSampleRate;
}

double TambrixAudioPlayer::getSectionPosition() const
{
    return sectionStart.load();
}

double TambrixAudioPlayer::getSectionDuration() const
{
    return sectionDuration.load();
}

void TambrixAudioPlayer::addListener(AudioPlayerListener* listener)
{
    const juce::ScopedLock sl(trackLock);
    if (listener != nullptr && std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

void TambrixAudioPlayer::removeListener(AudioPlayerListener* listener)
{
    const juce::ScopedLock sl(trackLock);
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

void TambrixAudioPlayer::prepareToPlay(int samplesPerBlockExpected, double sampleRate)
{
    // Waited for before taking trackLock, since a preload needs that lock to finish.
    waitForThreadToExit(1000);
    outputSampleRate = sampleRate;
    updateEffectiveRatio(sampleRate);
    const double ratio = getEffectiveRatio();
    const juce::ScopedLock sl(trackLock);
    // Sized so that a block of the expected length needs no growth in the audio callback: 512
    // samples at ratio 0.91875 give 470 + 32 = 502 frames, and getNextAudioBlock asks for at least
    // 481.
    ring.setSize(ringChannels, juce::roundToInt(samplesPerBlockExpected * ratio) + 32);
    filterStates.assign(static_cast<size_t>(ringChannels), FilterState {});
    filter = createLowPass(ratio);
    lastFilterRatio = ratio;
    flushBuffers();
}

void TambrixAudioPlayer::releaseResources()
{
    const juce::ScopedLock sl(trackLock);
    ring.setSize(ringChannels, 0);
    ringReadIndex = 0;
    framesHeld = 0;
    subSampleOffset = 0.0;
}

void TambrixAudioPlayer::flushBuffers()
{
    // The lock is re-entrant, so callers may already hold it; stop does not.
    const juce::ScopedLock sl(trackLock);
    ring.clear();
    ringReadIndex = 0;
    framesHeld = 0;
    subSampleOffset = 0.0;
    std::fill(filterStates.begin(), filterStates.end(), FilterState {});
}

void TambrixAudioPlayer::setNextReadPosition(juce::int64 newPosition)
{
    const juce::ScopedLock sl(trackLock);
    // Unlike setPosition, this does not keep a position before the start.
    readPosition = std::max<juce::int64>(0, newPosition);
}

juce::int64 TambrixAudioPlayer::getNextReadPosition() const
{
    const juce::int64 position = readPosition.load();
    const juce::int64 end = sectionEndFrames();
    return end > 0 ? position % end : position;
}

juce::int64 TambrixAudioPlayer::getTotalLength() const
{
    return totalLength;
}

juce::int64 TambrixAudioPlayer::sectionEndFrames() const
{
    // A result of 0 means that no section is set; readFromFile and getNextReadPosition test for
    // it.
    if (sectionDuration.load() == 0.0)
        return 0;
    return static_cast<juce::int64>((sectionStart.load() + sectionDuration.load()) * trackSampleRate);
}

juce::int64 TambrixAudioPlayer::sectionStartFrames() const
{
    return static_cast<juce::int64>(sectionStart.load() * trackSampleRate);
}

void TambrixAudioPlayer::getNextAudioBlock(const juce::AudioSourceChannelInfo& info)
{
    if (!playing)
        return; // adds nothing, and nothing advances

    // The audio thread never waits: while a seek or a preload holds the track, this block stays silent
    // and the track does not advance.
    const juce::ScopedTryLock sl(trackLock);
    if (!sl.isLocked())
    {
        info.clearActiveBufferRegion();
        return;
    }

    double ratio;
    {
        const juce::SpinLock::ScopedLockType rl(ratioLock);
        ratio = effectiveRatio;
    }
    // Written as a negation so that a ratio that is not a number is turned away as well.
    if (!(ratio > 0.0) || info.numSamples <= 0)
        return;

    if (readPosition.load() > totalLength && looping)
        readPosition = 0; // whole-track loop; nothing to preload at frame 0

    // The coefficients depend only on the ratio, so they are rebuilt on a change of speed or rate.
    // The filter states are kept, which carries the signal on across the change.
    if (ratio != lastFilterRatio)
    {
        filter = createLowPass(ratio);
        lastFilterRatio = ratio;
    }

    // The extra frames cover the fraction carried over, the right-hand neighbour of the
    // interpolation and the rounding. 512 samples at 0.91875 ask for 473 frames, of which the loop
    // touches at most 472.
    const int framesNeeded = juce::roundToInt(info.numSamples * ratio) + 3;
    int ringSize = ring.getNumSamples();
    if (ringSize < framesNeeded + 8)
    {
        ringReadIndex = ringSize > 0 ? ringReadIndex % ringSize : 0;
        ringSize = framesNeeded + 32;
        ring.setSize(ringChannels, ringSize, true, true);
    }
    ringReadIndex %= ringSize;

    const int channelsToProcess = std::min(numChannels, info.buffer->getNumChannels());
    fillRing(framesNeeded, channelsToProcess, ratio);

    float* destination[ringChannels] = {};
    const float* source[ringChannels] = {};
    for (int ch = 0; ch < channelsToProcess; ++ch)
    {
        destination[ch] = info.buffer->getWritePointer(ch, info.startSample);
        source[ch] = ring.getReadPointer(ch);
    }

    int nextIndex = (ringReadIndex + 1) % ringSize;
    for (int m = 0; m < info.numSamples; ++m)
    {
        // The fraction between two neighbouring frames: at offset 0.25, the values 0.2 and 0.6
        // give 0.3.
        const auto alpha = static_cast<float>(subSampleOffset);
        for (int ch = 0; ch < channelsToProcess; ++ch)
            destination[ch][m] = source[ch][ringReadIndex] + alpha * (source[ch][nextIndex] - source[ch][ringReadIndex]);

        subSampleOffset += ratio;
        // Above ratio 1 a step may use up several frames: from offset 0.5 at ratio 1.8375 it
        // reaches 2.3375, drops two frames and keeps 0.3375. The remainder carries over into the
        // next block, so block borders leave no jump.
        while (subSampleOffset >= 1.0)
        {
            if (++ringReadIndex >= ringSize)
                ringReadIndex = 0;
            --framesHeld;
            nextIndex = (ringReadIndex + 1) % ringSize;
            subSampleOffset -= 1.0;
        }
    }

    // When the signal is stretched, the filter runs on the output and removes the images that
    // interpolation adds. When it is compressed, fillRing filters before the interpolation
    // instead, because aliasing cannot be removed afterwards.
    if (ratio < unfilteredBelow)
    {
        for (int ch = 0; ch < channelsToProcess; ++ch)
            applyFilter(filter, destination[ch], info.numSamples, filterStates[static_cast<size_t>(ch)]);
    }
    else if (ratio <= unfilteredAbove)
    {
        // Keep the filter primed with the last samples, so switching it on later starts without a click.
        for (int ch = 0; ch < channelsToProcess; ++ch)
        {
            auto& state = filterStates[static_cast<size_t>(ch)];
            const float last = destination[ch][info.numSamples - 1];
            if (info.numSamples > 1)
                state.x2 = state.y2 = destination[ch][info.numSamples - 2];
            else
            {
                // A one-sample block has no second-last sample, so the previous last one moves
                // back a place.
                state.x2 = state.x1;
                state.y2 = state.y1;
            }
            state.x1 = state.y1 = last;
        }
    }

    const double seconds = static_cast<double>(readPosition.load()) / trackSampleRate;
    // Runs on the audio thread with trackLock held, so a listener that takes long delays the
    // audio.
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it)
        (*it)->timestampUpdated(seconds);
}

void TambrixAudioPlayer::fillRing(int framesNeeded, int channelsToProcess, double ratio)
{
    const int ringSize = ring.getNumSamples();
    while (framesHeld < framesNeeded)
    {
        // New frames go behind the held ones, split where the ring ends. With size 502, read index
        // 480, 3 frames held and 473 needed, the first pass writes 19 frames at 483 and the second
        // 451 at 0.
        const int writeIndex = (ringReadIndex + framesHeld) % ringSize;
        const int count = std::min(framesNeeded - framesHeld, ringSize - writeIndex);
        readFromFile(writeIndex, count);
        if (ratio > unfilteredAbove)
            for (int ch = 0; ch < channelsToProcess; ++ch)
                applyFilter(filter, ring.getWritePointer(ch, writeIndex), count, filterStates[static_cast<size_t>(ch)]);
        framesHeld += count;
    }
}

void TambrixAudioPlayer::readFromFile(int ringOffset, int count)
{
    const juce::int64 end = sectionEndFrames();
    const juce::int64 start = sectionStartFrames();
    // Without a usable section the position simply counts on, even past the end of the file, which
    // is how the whole-track loop and the end of the song are noticed.
    if (end <= 0 || end <= start)
    {
        readFramesAt(readPosition.load(), ringOffset, count);
        readPosition += count;
        return;
    }
    // Within a section, reading wraps from its end to its start without a gap.
    juce::int64 position = readPosition.load() % end;
    int done = 0;
    while (done < count)
    {
        // For a section from frame 441000 to 661500, a read of 473 frames at 661400 takes 100
        // frames up to the end and then 373 from 441000.
        const int chunk = static_cast<int>(std::min<juce::int64>(count - done, end - position));
        readFramesAt(position, ringOffset + done, chunk);
        done += chunk;
        position += chunk;
        if (position >= end)
            position = start;
    }
    readPosition = position;
}

void TambrixAudioPlayer::readFramesAt(juce::int64 fileFrame, int ringOffset, int count)
{
    float* channels[ringChannels] = { ring.getWritePointer(0, ringOffset), ring.getWritePointer(1, ringOffset) };
    if (reader == nullptr || !reader->read(channels, ringChannels, fileFrame, count))
    {
        // Reads past the end give silence; a decoder that fails gives silence as well.
        for (auto* channel : channels)
            juce::FloatVectorOperations::clear(channel, count);
        return;
    }
    // A mono file fills only the first channel; the copy makes it sound on both sides.
    if (reader->numChannels == 1)
        juce::FloatVectorOperations::copy(channels[1], channels[0], count);
}

void TambrixAudioPlayer::startPreload()
{
    // This close to the start there is no full run of frames before the position to read, so the
    // audio thread reads there directly.
    if (readPosition.load() <= preloadFrames)
        return;
    preloadWanted = true; // a preload under way looks again before it ends
    if (!isThreadRunning())
        startThread();
}

void TambrixAudioPlayer::run()
{
    // Moves the decoder to the new position off the audio thread: after reading the frames that end at
    // the read position, the audio thread reads on sequentially.
    while (preloadWanted.exchange(false) && !threadShouldExit())
    {
        // Held during the read, because the decoder serves one reader at a time; audio blocks that
        // fall into it stay silent. The position is fetched under the lock, so the latest seek
        // counts.
        const juce::ScopedLock sl(trackLock);
        const juce::int64 position = readPosition.load();
        if (position <= preloadFrames || reader == nullptr)
            continue;
        float* channels[ringChannels] = { preloadScratch.getWritePointer(0), preloadScratch.getWritePointer(1) };
        // The samples are thrown away; only the decoder's new place matters. For position 441000
        // it reads frames 440485 to 440999.
        reader->read(channels, ringChannels, position - preloadFrames, preloadFrames);
    }
}

TambrixAudioPlayer::FilterCoefficients TambrixAudioPlayer::createLowPass(double ratio)
{
    // The cutoff as a share of the rate at which the filter runs, placed at half the lower of the
    // two rates. Ratio 2 filters file frames and ratio 0.5 filters output frames, and both give
    // 0.25.
    double proportion = ratio > 1.0 ? 0.5 / ratio : 0.5 * ratio;
    // Keeps the tangent below away from 0, so n stays finite at very small or very large ratios.
    proportion = std::max(proportion, 0.001);
    const double n = 1.0 / std::tan(juce::MathConstants<double>::pi * proportion);
    const double nSquared = n * n;
    const double c1 = 1.0 / (1.0 + juce::MathConstants<double>::sqrt2 * n + nSquared);
    return { c1, 2.0 * c1, c1, 1.0, 2.0 * c1 * (1.0 - nSquared), c1 * (1.0 - juce::MathConstants<double>::sqrt2 * n + nSquared) };
}

void TambrixAudioPlayer::applyFilter(const FilterCoefficients& c, float* samples, int count, FilterState& state)
{
    for (int i = 0; i < count; ++i)
    {
        const double in = samples[i];
        double out = c.b0 * in + c.b1 * state.x1 + c.b2 * state.x2 - c.a1 * state.y1 - c.a2 * state.y2;
        // Tiny values are set to zero so that the feedback does not decay into denormal numbers,
        // which are slow to compute.
        if (std::abs(out) <= 1.0e-8)
            out = 0.0;
        state.x2 = state.x1;
        state.x1 = in;
        state.y2 = state.y1;
        state.y1 = out;
        samples[i] = static_cast<float>(out);
    }
}
