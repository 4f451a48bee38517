#pragma once

#include "SongTimingEvents.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <memory>
#include <vector>

// What the MIDI-file loader reports, on its own thread, while it reads a song's file.
class MidiFileLoaderListener
{
public:
    virtual ~MidiFileLoaderListener() = default;

    virtual void startSendingMidi() = 0;
    virtual void sentAllMidi() = 0;
    virtual void addMidiData(int index, double start, double duration, int note, int velocity) = 0;
    virtual void addTimeSignatures(std::vector<SongTempoEvent> tempos,
                                   std::vector<SongTimeSignatureEvent> timeSignatures) = 0;
    virtual void sequenceLoaded(std::unique_ptr<juce::MidiMessageSequence> sequence) = 0;
};
