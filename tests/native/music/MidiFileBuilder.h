#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <cstdint>
#include <vector>

namespace tambrix::test {

// Writes standard MIDI files in code, with times in ticks of 960 per quarter note.
class MidiFileBuilder
{
public:
    static constexpr int ticksPerQuarter = 960;

    MidiFileBuilder& tempo(int track, double tick, double beatsPerMinute);
    MidiFileBuilder& timeSignature(int track, double tick, int numerator, int denominator);
    MidiFileBuilder& note(int track, int channel, int noteNumber, int velocity, double startTick, double endTick);
    MidiFileBuilder& event(int track, juce::MidiMessage message, double tick);

    std::vector<std::uint8_t> bytes() const;

private:
    juce::MidiMessageSequence& track(int index);
    std::vector<juce::MidiMessageSequence> tracks;
};

} // namespace tambrix::test
