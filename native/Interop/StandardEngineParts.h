#pragma once

#include "EngineParts.h"
#include "MidiDeviceHandlerEngineAdapter.h"

// The parts the host program builds its engine from: the sampler, its loader and the drum-kit
// configurator, the recorder, the song player and MIDI-file loader, the audio output, all joined to the
// process-wide MIDI device handler.
class StandardEngineParts : public EngineParts
{
public:
    // The machine's MIDI ports.
    StandardEngineParts();
    // Tests run the engine on a device handler of their own.
    explicit StandardEngineParts(tambrix::MidiDeviceHandler& devices);

    EngineDeviceHandler& deviceHandler() override;
    std::unique_ptr<EngineRecorder> createRecorder() override;
    std::unique_ptr<EngineSynthesiser> createSynthesiser(EngineRecorder& recorder) override;
    std::unique_ptr<EngineDrumKitConfigurator> createDrumKitConfigurator() override;
    std::unique_ptr<EngineSampleLoader> createSampleLoader(EngineSynthesiser& synthesiser) override;
    std::unique_ptr<EngineSongPlayer> createSongPlayer(EngineSynthesiser& synthesiser) override;
    std::unique_ptr<EngineMidiFileLoader> createMidiFileLoader() override;
    std::unique_ptr<EngineAudioOutput> createAudioOutput() override;

private:
    MidiDeviceHandlerEngineAdapter devices;
};
