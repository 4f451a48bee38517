#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// What the song player reports to the facade: the song's position and the guide notes it plays.
class SongPlayerListener
{
public:
    virtual ~SongPlayerListener() = default;

    virtual void musicTimeUpdated(double position, double total, double sectionStart, double sectionDuration) = 0;
    virtual void processMidiMessage(const juce::MidiMessage& message) = 0;
};
