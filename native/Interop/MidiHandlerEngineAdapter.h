#pragma once

#include "EngineMidiFileLoader.h"
#include "Music/MidiHandler.h"

// The song MIDI-file loader as the facade drives it; its listeners hear it on the loader thread.
class MidiHandlerEngineAdapter : public EngineMidiFileLoader
{
public:
    bool isLoading() const { return loader.isLoading(); }

    void addListener(MidiFileLoaderListener* listener) override { loader.addListener(listener); }
    void loadMidiFile(EngineBuffer file) override;

private:
    MidiHandler loader;
};
