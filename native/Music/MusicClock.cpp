#include "MusicClock.h"

#include "HighResolutionTickTimer.h"

#include <juce_core/juce_core.h>

MusicClock MusicClock::realTime()
{
    MusicClock clock;
    clock.nowMs = [] { return juce::Time::getMillisecondCounterHiRes(); };
    clock.sleepMs = [](int ms) {
        // Waits until the counter has passed the mark, as the spacing of the loader's messages needs.
        juce::Time::waitForMillisecondCounter(juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(ms));
    };
    clock.makeGuideTimer = HighResolutionTickTimer::factory("MidiGuidePlayer");
    clock.makeMetronomeTimer = HighResolutionTickTimer::factory("Metronome");
    return clock;
}
