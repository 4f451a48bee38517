#pragma once

#include "EngineBuffer.h"
#include "MidiFileLoaderListener.h"

// The song MIDI-file loader as the facade drives it. The defaults do nothing.
class EngineMidiFileLoader
{
public:
    virtual ~EngineMidiFileLoader() = default;

    virtual void addListener(MidiFileLoaderListener*) {}
    // Queued for the loader thread, which copies the file when it takes it.
    virtual void loadMidiFile(EngineBuffer) {}
};
