#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include <functional>

// Gathers the MIDI input's messages between two audio blocks and hands each block its own, placed in the
// block by their time of arrival, so hits keep their spacing. A block that comes late (a device that stalls,
// the silent output after a busy moment, the first block after a device (re)starts) still gets every message
// that came since the last one: those it has no room to space out start at its first sample. Only a message
// older than maximumLatenessSeconds is dropped, a hit that late being no longer the player's.
class InputMidiCollector
{
public:
    // seconds, on the clock the messages are stamped with
    using Clock = std::function<double()>;
    // the millisecond counter in seconds: what the MIDI input stamps its messages with
    static double millisecondCounterSeconds();

    static constexpr double maximumLatenessSeconds = 1.0;
    // a message stamped further than this from now is on another clock (see add)
    static constexpr double maximumStampSkewSeconds = 1.0;
    // a late block spaces out at most this many blocks' worth of the time before it, for a timing that
    // stays within 1/32 of the real one; what came earlier starts at its first sample
    static constexpr int maximumSpacedBlocks = 32;

    explicit InputMidiCollector(double sampleRate, Clock clock = millisecondCounterSeconds);

    double now() const { return clock(); }

    // From the MIDI input's thread. A message stamped on another clock (0, a device's own clock, a replay)
    // would land far outside any block; it is stamped on arrival instead, so it plays in the next block.
    void add(const juce::MidiMessage& message);
    // the message as add keeps it: stamped on arrival when its stamp is not on this clock
    juce::MidiMessage onClock(const juce::MidiMessage& message) const;

    // A device (re)starts: what came while none ran plays in the first block of the new one.
    void restart();

    // From the audio thread: appends the messages for a block of `numSamples` that starts now.
    void removeNextBlockOfMessages(juce::MidiBuffer& block, int numSamples);

private:
    // the sample a message stamped `stamp` starts at, in a block of `numSamples` played at `blockTime`
    // after `elapsedSamples` since the one before
    int placeInBlock(double stamp, double blockTime, int numSamples, double elapsedSamples) const;
    void dropTooLate(double currentTime);

    const double sampleRate;
    const Clock clock;
    juce::CriticalSection lock;
    // positions: samples after pendingOrigin
    juce::MidiBuffer pending;
    double pendingOrigin = 0.0;
    double lastBlockTime = 0.0;
};
