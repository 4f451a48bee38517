/*
 * Moves the caller's file buffer through handOverEngineBuffer into the MIDI-file loader.
 */
#include "MidiHandlerEngineAdapter.h"

#include "HandedOverEngineBuffer.h"

void MidiHandlerEngineAdapter::loadMidiFile(EngineBuffer file)
{
    loader.loadMidiFile(handOverEngineBuffer(std::move(file)));
}
