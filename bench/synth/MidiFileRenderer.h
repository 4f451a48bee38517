#pragma once

#include <juce_core/juce_core.h>

// Renders the drum part of a standard MIDI file (channel 10, General MIDI notes) through the synthesiser
// with the "Standard" kit into a 44,100 Hz stereo 16-bit WAV file, as fast as it can.
class MidiFileRenderer
{
public:
    // 0 on success; the error is written to stderr
    static int render(const juce::File& midiFile, const juce::File& wavFile);
    // writes a one-minute groove to play with when no file is at hand
    static int writeDemoGroove(const juce::File& midiFile);
    // writes 34 s of kick, snare, closed hi-hat and crash together at velocity 127 on every beat: the
    // loudest the kit is ever played, to check its headroom
    static int writeLoudGroove(const juce::File& midiFile);
};
