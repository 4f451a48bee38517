#include "InputMidiCollector.h"

#include <algorithm>
#include <cmath>

double InputMidiCollector::millisecondCounterSeconds()
{
    return juce::Time::getMillisecondCounterHiRes() * 0.001;
}

InputMidiCollector::InputMidiCollector(double rate, Clock clockToUse) : sampleRate(rate), clock(std::move(clockToUse))
{
    lastBlockTime = now();
}

juce::MidiMessage InputMidiCollector::onClock(const juce::MidiMessage& message) const
{
    const double arrival = now();
    const double stamp = message.getTimeStamp();
    if (std::isfinite(stamp) && std::abs(stamp - arrival) <= maximumStampSkewSeconds)
        return message;
    juce::MidiMessage stamped(message);
    stamped.setTimeStamp(arrival);
    return stamped;
}

void InputMidiCollector::add(const juce::MidiMessage& message)
{
    const juce::MidiMessage stamped = onClock(message);
    const double arrival = now();
    const juce::ScopedLock sl(lock);
    // what waits longer than a hit may be late goes first: with no device running the queue stays small
    dropTooLate(arrival);
    if (pending.isEmpty())
        pendingOrigin = stamped.getTimeStamp();
    // every stamp kept is within a few seconds of the origin: the position is far from overflowing
    pending.addEvent(stamped, static_cast<int>(std::lround((stamped.getTimeStamp() - pendingOrigin) * sampleRate)));
}

void InputMidiCollector::dropTooLate(double currentTime)
{
    if (pending.isEmpty())
        return;
    const double firstKept = std::ceil((currentTime - maximumLatenessSeconds - pendingOrigin) * sampleRate);
    if (firstKept <= pending.getFirstEventTime())
        return;
    if (firstKept > pending.getLastEventTime()) {
        pending.clear();
        return;
    }
    // the positions count from the first message kept, so they stay small however long no block comes
    const int shift = static_cast<int>(firstKept);
    juce::MidiBuffer kept;
    for (const auto meta : pending)
        if (meta.samplePosition >= shift)
            kept.addEvent(meta.data, meta.numBytes, meta.samplePosition - shift);
    pending.swapWith(kept);
    pendingOrigin += shift / sampleRate;
}

void InputMidiCollector::restart()
{
    const juce::ScopedLock sl(lock);
    lastBlockTime = now();
}

void InputMidiCollector::removeNextBlockOfMessages(juce::MidiBuffer& block, int numSamples)
{
    if (numSamples <= 0)
        return;
    const double blockTime = now();
    const juce::ScopedLock sl(lock);
    const double elapsedSamples = (blockTime - lastBlockTime) * sampleRate;
    lastBlockTime = blockTime;
    for (const auto meta : pending) {
        const double stamp = pendingOrigin + meta.samplePosition / sampleRate;
        if (blockTime - stamp <= maximumLatenessSeconds)
            block.addEvent(meta.data, meta.numBytes, placeInBlock(stamp, blockTime, numSamples, elapsedSamples));
    }
    pending.clear();
}

int InputMidiCollector::placeInBlock(double stamp, double blockTime, int numSamples, double elapsedSamples) const
{
    // The time since the last block, laid onto this one: a message that came just now is at its end. A block
    // that came late squeezes that time, up to the spaced blocks' worth; what came before starts the block.
    const double samples = numSamples;
    const double span = std::clamp(elapsedSamples, samples, samples * maximumSpacedBlocks);
    const double position = samples - (blockTime - stamp) * sampleRate * samples / span;
    return static_cast<int>(std::clamp(std::floor(position), 0.0, samples - 1.0));
}
