#include "StandardEngineParts.h"

#include "Bluetooth/BleMidiLink.h"
#include "DrumKitConfiguratorEngineAdapter.h"
#include "JuceAudioOutput.h"
#include "MidiHandlerEngineAdapter.h"
#include "MusicHandlerEngineAdapter.h"
#include "RecorderEngineAdapter.h"
#include "SampleLoaderEngineAdapter.h"
#include "TambrixSynthEngineAdapter.h"

namespace {

// The parts reach each other through the facade's interfaces; the ones made here are known to be ours.
TambrixSynthEngineAdapter& madeHere(EngineSynthesiser& synthesiser)
{
    auto* ours = dynamic_cast<TambrixSynthEngineAdapter*>(&synthesiser);
    jassert(ours != nullptr);
    return *ours;
}

} // namespace

StandardEngineParts::StandardEngineParts() : StandardEngineParts(tambrix::MidiDeviceHandler::getInstance())
{
    // Second-generation systems on the machine's ports open their direct link over its Bluetooth adapter.
    devices.handler().setDirectLinkFactory(&tambrix::BleMidiLink::createForEntry);
}

StandardEngineParts::StandardEngineParts(tambrix::MidiDeviceHandler& handler) : devices(handler) {}

EngineDeviceHandler& StandardEngineParts::deviceHandler() { return devices; }

std::unique_ptr<EngineRecorder> StandardEngineParts::createRecorder()
{
    return std::make_unique<RecorderEngineAdapter>();
}

std::unique_ptr<EngineSynthesiser> StandardEngineParts::createSynthesiser(EngineRecorder& recorder)
{
    // A recorder that takes no rendered blocks leaves the synthesiser without one.
    return std::make_unique<TambrixSynthEngineAdapter>(devices.handler(), dynamic_cast<RenderedAudioSink*>(&recorder));
}

std::unique_ptr<EngineDrumKitConfigurator> StandardEngineParts::createDrumKitConfigurator()
{
    return std::make_unique<DrumKitConfiguratorEngineAdapter>(devices.handler());
}

std::unique_ptr<EngineSampleLoader> StandardEngineParts::createSampleLoader(EngineSynthesiser& synthesiser)
{
    return std::make_unique<SampleLoaderEngineAdapter>(madeHere(synthesiser).synth());
}

std::unique_ptr<EngineSongPlayer> StandardEngineParts::createSongPlayer(EngineSynthesiser& synthesiser)
{
    return std::make_unique<MusicHandlerEngineAdapter>(synthesiser);
}

std::unique_ptr<EngineMidiFileLoader> StandardEngineParts::createMidiFileLoader()
{
    return std::make_unique<MidiHandlerEngineAdapter>();
}

std::unique_ptr<EngineAudioOutput> StandardEngineParts::createAudioOutput()
{
    return std::make_unique<JuceAudioOutput>();
}
