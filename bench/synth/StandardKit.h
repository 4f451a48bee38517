#pragma once

#include "Configuration/SampleLoader.h"
#include "Synth/TambrixSynth.h"
#include "catalogue/SampleCatalogue.h"

// A synthesiser with its voices and the "Standard" kit, loaded through the real sample loader.
inline void loadStandardKit(TambrixSynth& synth)
{
    synth.initialize();
    synth.setCurrentPlaybackSampleRate(TambrixSynth::renderSampleRate);
    SampleLoader loader;
    loader.addListener(&synth);
    loader.loadInstruments(SampleCatalogue::instrumentListJson(SampleCatalogue::Kit::standard));
    loader.waitUntilIdle(60000);
}
