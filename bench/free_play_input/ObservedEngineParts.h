#pragma once

#include "FirstSoundWatch.h"
#include "RecordingEngineParts.h"

#include <memory>

class StandardEngineParts;

// The engine the host program builds (the real sampler, its loader and the audio output, silent under
// TAMBRIX_AUDIO=silent), with two places to look from: every call the synthesiser takes is written to the
// log, and the synthesiser's audio callback runs inside a watch that sees each rendered block.
class ObservedEngineParts : public EngineParts
{
public:
    ObservedEngineParts(EngineCallLog& log, FirstSoundWatch& watch);
    ~ObservedEngineParts() override;

    EngineDeviceHandler& deviceHandler() override;
    std::unique_ptr<EngineRecorder> createRecorder() override;
    std::unique_ptr<EngineSynthesiser> createSynthesiser(EngineRecorder& recorder) override;
    std::unique_ptr<EngineDrumKitConfigurator> createDrumKitConfigurator() override;
    std::unique_ptr<EngineSampleLoader> createSampleLoader(EngineSynthesiser& synthesiser) override;
    std::unique_ptr<EngineSongPlayer> createSongPlayer(EngineSynthesiser& synthesiser) override;
    std::unique_ptr<EngineMidiFileLoader> createMidiFileLoader() override;
    std::unique_ptr<EngineAudioOutput> createAudioOutput() override;

    // The engine's audio output, once the facade made it; its device set-up is what the user's audio
    // settings change.
    EngineAudioOutput* audioOutput() const { return output; }
    // Every voice of the sampler stops at once, without its tail.
    void stopAllSounds();

private:
    // Kept apart from this header: the engine's headers and Qt's keywords do not mix.
    std::unique_ptr<StandardEngineParts> standard;
    EngineCallLog& log;
    FirstSoundWatch& watch;
    EngineSynthesiser* realSynthesiser = nullptr;
    EngineAudioOutput* output = nullptr;
};
