/*
 * Starts one engine per process on fake MIDI ports and a temporary home folder, and lets the
 * wiring tests drive and observe it. Messages accumulate in the port; a test takes a mark, acts,
 * then runs the main loop until a message after that mark arrives. Sound is judged by the peak of
 * a recording, on which loading the kit and waiting for silence also depend. Since the engine is
 * shared, its kit, gains and messages carry over between tests.
 */
#include "WiredEngine.h"

#include "Interop/EngineBridge.h"
#include "Interop/StandardEngineParts.h"
#include "Interop/TambrixExports.h"
#include "catalogue/SampleCatalogue.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cstdlib>
#include <cstring>

namespace tambrix::test {

char* heapText(const std::string& text) { return strdup(text.c_str()); }

uint8_t* heapBytes(const std::vector<uint8_t>& bytes)
{
    // Allocates at least one byte, as malloc(0) may return null even for a valid empty input.
    auto* copy = static_cast<uint8_t*>(std::malloc(std::max<size_t>(bytes.size(), 1)));
    if (!bytes.empty())
        std::memcpy(copy, bytes.data(), bytes.size());
    return copy;
}

WiredEngine& WiredEngine::get()
{
    // Never destroyed: the engine it drives lives until the process ends.
    static auto* engine = new WiredEngine();
    return *engine;
}

WiredEngine::WiredEngine()
    : home(juce::File::createTempFile("engine-wiring-home"))
{
    home.createDirectory();
    home.getChildFile("Documents").createDirectory();
    // Set before the engine starts, so that recordings land in the temporary Documents folder.
    setenv("HOME", home.getFullPathName().toRawUTF8(), 1);

    auto provider = std::make_unique<FakeMidiPortProvider>();
    ports = provider.get();
    sensor = std::make_unique<FakeFirstGenerationSensor>(*ports->registry, "20-0",
                                                         FakeFirstGenerationSensor::Identity {}, midiThread);
    // Installed before the handler takes the provider, so no output can open without the sensor
    // being offered it.
    ports->onOutputOpened = [this](FakeMidiOutput& output) { sensor->attachIfMine(output); };
    devices = new MidiDeviceHandler(std::move(provider));

    EngineBridge::instance().setPartsFactory([this] { return std::make_unique<StandardEngineParts>(*devices); });
    InitializeEngineApi(const_cast<TambrixNativeApi*>(PortRegistry::api()));
    SetEngineMessagePort(port.port.id());
    waitFor("setupComplete", 0);
}

std::vector<NativeValue::Array> WiredEngine::messagesSince(size_t from, const std::string& name) const
{
    std::vector<NativeValue::Array> found;
    for (size_t i = from; i < port.messages.size(); ++i)
        if (!port.messages[i].empty() && port.messages[i].front().as<std::string>() == name)
            found.push_back(port.messages[i]);
    return found;
}

std::optional<NativeValue::Array> WiredEngine::waitFor(const std::string& name, size_t from)
{
    if (!runMainLoopUntil([&] { return !messagesSince(from, name).empty(); }, 10000))
        return std::nullopt;
    // Gives the earliest match after the mark, not the latest.
    return messagesSince(from, name).front();
}

void WiredEngine::loadStandardKit()
{
    if (standardKitLoaded)
        return;
    // Marked before loading, so a final 1.0 from an earlier list is not taken for this one.
    const auto from = mark();
    loadInstruments(heapText(SampleCatalogue::instrumentListJson(SampleCatalogue::Kit::standard)));
    runMainLoopUntil(
        [&] {
            const auto progress = messagesSince(from, "handleDrumkitLoaded");
            return !progress.empty() && progress.back()[1].as<double>() == 1.0;
        },
        20000);
    // The clicks follow the last progress report; a click that sounds shows they are in. The metronome is
    // silent at start and is made so again.
    setVolume(2, 1.0);
    // Stays false if no click is heard in time, so the next call loads again.
    standardKitLoaded = runMainLoopUntil([&] { return recordPeak([] { playNote(76); }, 50) > 0.0f; }, 10000);
    setVolume(2, 0.0);
}

// Returns -1 when no recording can be read, which keeps a failure from passing as silence.
float WiredEngine::recordPeak(const std::function<void()>& during, int milliseconds)
{
    const auto from = mark();
    prepareRecording();
    startRecording();
    during();
    runMainLoopFor(milliseconds);
    stopRecording();
    const auto stopped = waitFor("stoppedAudioRecording", from);
    if (!stopped)
        return -1.0f;
    const juce::File file(juce::String(stopped->at(1).as<std::string>()));

    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatReader> reader(wav.createReaderFor(file.createInputStream().release(), true));
    if (reader == nullptr)
        return -1.0f;
    juce::AudioBuffer<float> samples(static_cast<int>(reader->numChannels), static_cast<int>(reader->lengthInSamples));
    reader->read(&samples, 0, static_cast<int>(reader->lengthInSamples), 0, true, true);
    // Closes the reader's file before it is deleted.
    reader.reset();
    file.deleteFile();
    return samples.getNumSamples() > 0 ? samples.getMagnitude(0, samples.getNumSamples()) : 0.0f;
}

bool WiredEngine::waitForSilence()
{
    // Up to 40 recordings of 250 ms, about 10 seconds; only a peak of exactly 0 counts, so a
    // failed recording is tried again.
    for (int attempt = 0; attempt < 40; ++attempt)
        if (recordPeak([] {}, 250) == 0.0f)
            return true;
    return false;
}

} // namespace tambrix::test
