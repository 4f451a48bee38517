#include "StandardEngineParts.h"

#include "JuceAudioOutput.h"

EngineDeviceHandler& StandardEngineParts::deviceHandler()
{
    static EngineDeviceHandler noDevices;
    return noDevices;
}

std::unique_ptr<EngineRecorder> StandardEngineParts::createRecorder() { return std::make_unique<EngineRecorder>(); }

std::unique_ptr<EngineSynthesiser> StandardEngineParts::createSynthesiser(EngineRecorder&)
{
    return std::make_unique<EngineSynthesiser>();
}

std::unique_ptr<EngineDrumKitConfigurator> StandardEngineParts::createDrumKitConfigurator()
{
    return std::make_unique<EngineDrumKitConfigurator>();
}

std::unique_ptr<EngineSampleLoader> StandardEngineParts::createSampleLoader(EngineSynthesiser&)
{
    return std::make_unique<EngineSampleLoader>();
}

std::unique_ptr<EngineSongPlayer> StandardEngineParts::createSongPlayer(EngineSynthesiser&)
{
    return std::make_unique<EngineSongPlayer>();
}

std::unique_ptr<EngineMidiFileLoader> StandardEngineParts::createMidiFileLoader()
{
    return std::make_unique<EngineMidiFileLoader>();
}

std::unique_ptr<EngineAudioOutput> StandardEngineParts::createAudioOutput()
{
    return std::make_unique<JuceAudioOutput>();
}
