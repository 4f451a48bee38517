#pragma once

#include "EngineAudioOutput.h"
#include "EngineDeviceHandler.h"
#include "EngineDrumKitConfigurator.h"
#include "EngineMidiFileLoader.h"
#include "EngineRecorder.h"
#include "EngineSampleLoader.h"
#include "EngineSongPlayer.h"
#include "EngineSynthesiser.h"

#include <memory>

// Makes the parts of the engine for the facade, which creates them in its fixed order. Wiring between two
// parts that the facade does not take part in is done here, at creation.
class EngineParts
{
public:
    virtual ~EngineParts() = default;

    // The process-wide device handler; it outlives the facade.
    virtual EngineDeviceHandler& deviceHandler() = 0;

    virtual std::unique_ptr<EngineRecorder> createRecorder() = 0;
    // The synthesiser hands every rendered block to the recorder.
    virtual std::unique_ptr<EngineSynthesiser> createSynthesiser(EngineRecorder& recorder) = 0;
    virtual std::unique_ptr<EngineDrumKitConfigurator> createDrumKitConfigurator() = 0;
    // The loaded sounds and the progress go to the synthesiser.
    virtual std::unique_ptr<EngineSampleLoader> createSampleLoader(EngineSynthesiser& synthesiser) = 0;
    // The synthesiser plays the metronome's clicks.
    virtual std::unique_ptr<EngineSongPlayer> createSongPlayer(EngineSynthesiser& synthesiser) = 0;
    virtual std::unique_ptr<EngineMidiFileLoader> createMidiFileLoader() = 0;
    virtual std::unique_ptr<EngineAudioOutput> createAudioOutput() = 0;
};
