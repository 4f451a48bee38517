#pragma once

#include "EngineParts.h"

// The parts the host program builds its engine from. Each real part plugs in here as it comes.
class StandardEngineParts : public EngineParts
{
public:
    EngineDeviceHandler& deviceHandler() override;
    std::unique_ptr<EngineRecorder> createRecorder() override;
    std::unique_ptr<EngineSynthesiser> createSynthesiser(EngineRecorder& recorder) override;
    std::unique_ptr<EngineDrumKitConfigurator> createDrumKitConfigurator() override;
    std::unique_ptr<EngineSampleLoader> createSampleLoader(EngineSynthesiser& synthesiser) override;
    std::unique_ptr<EngineSongPlayer> createSongPlayer(EngineSynthesiser& synthesiser) override;
    std::unique_ptr<EngineMidiFileLoader> createMidiFileLoader() override;
    std::unique_ptr<EngineAudioOutput> createAudioOutput() override;
};
