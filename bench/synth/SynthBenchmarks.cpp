// Costs of the sampler: rendering a block, note-on to sound through the real render path, decoding the
// embedded samples and the memory the "Standard" kit holds.
#include "Audio/SilentAudioIODevice.h"
#include "BinaryData.h"
#include "Configuration/EmbeddedSampleDecoder.h"
#include "StandardKit.h"
#include "Synth/TambrixSamplerSound.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

namespace {

constexpr int blockSize = 128;

// Counted afresh on each call, because voices fall silent by themselves as their samples run out.
int activeVoices(TambrixSynth& synth)
{
    int count = 0;
    for (int i = 0; i < synth.getNumVoices(); ++i)
        count += synth.getVoice(i)->isVoiceActive() ? 1 : 0;
    return count;
}

// Times one render callback while at least the wanted number of voices sound.
void renderBlockWithVoices(benchmark::State& state)
{
    const int wanted = static_cast<int>(state.range(0));
    // Static, so the kit is loaded once and shared by all arguments and by the repeated calls the
    // benchmark library makes to settle its iteration count.
    static TambrixSynth synth;
    static const bool loaded = (loadStandardKit(synth), true);
    (void) loaded;
    // Cuts voices still ringing from an earlier call at once, without a tail; otherwise the run
    // with 0 voices would measure leftovers.
    synth.allNotesOff(0, false);

    juce::AudioBuffer<float> output(2, blockSize);
    const juce::AudioIODeviceCallbackContext context;
    for (auto _ : state) {
        // Voices that ended are replaced with the clock paused, so starting notes does not count
        // as rendering. The loop ends only when enough voices sound, so the synthesiser must own
        // at least as many as the largest argument, 128.
        if (activeVoices(synth) < wanted) {
            state.PauseTiming();
            while (activeVoices(synth) < wanted)
                synth.noteOn(-10, 49, 1.0f);  // crashes ring longest
            state.ResumeTiming();
        }
        synth.audioDeviceIOCallbackWithContext(nullptr, 0, output.getArrayOfWritePointers(), 2, blockSize, context);
        benchmark::DoNotOptimize(output.getReadPointer(0)[0]);
    }
    state.counters["voices"] = activeVoices(synth);
    // The time one block lasts when played: 128 frames at 44,100 Hz are about 2902 microseconds.
    state.counters["block_us_budget"] = 1e6 * blockSize / 44100.0;
}
BENCHMARK(renderBlockWithVoices)->Arg(0)->Arg(16)->Arg(128)->Unit(benchmark::kMicrosecond);

// Wraps the synthesiser on the device thread and notes the first block that carries sound.
class FirstSoundProbe : public juce::AudioIODeviceCallback
{
public:
    explicit FirstSoundProbe(TambrixSynth& s) : synth(s) {}

    void audioDeviceIOCallbackWithContext(const float* const* in, int numIn, float* const* out, int numOut,
                                          int numSamples, const juce::AudioIODeviceCallbackContext& context) override
    {
        // Renders first, so that the scan below sees this block's samples.
        synth.audioDeviceIOCallbackWithContext(in, numIn, out, numOut, numSamples, context);
        ++blocks;
        // A negative heardAtBlock means the probe is armed; the first non-zero sample on the first
        // channel disarms it.
        if (heardAtBlock < 0)
            for (int i = 0; i < numSamples; ++i)
                if (out[0][i] != 0.0f) {
                    // Stored before heardAtBlock, which the benchmark thread waits on. The other
                    // way round, that thread could read the time of the previous hit.
                    heardAt = juce::Time::getMillisecondCounterHiRes();
                    heardAtBlock = blocks.load();
                    break;
                }
    }
    void audioDeviceAboutToStart(juce::AudioIODevice* device) override { synth.audioDeviceAboutToStart(device); }
    void audioDeviceStopped() override {}

    TambrixSynth& synth;
    // Atomic because the device thread counts while the benchmark thread reads.
    std::atomic<juce::int64> blocks{0};
    std::atomic<juce::int64> heardAtBlock{-1};
    std::atomic<double> heardAt{0};
};

// Plays one note per iteration against a running device and takes the time from the probe rather
// than from the benchmark's own clock.
void noteOnToFirstSound(benchmark::State& state)
{
    TambrixSynth synth;
    loadStandardKit(synth);
    FirstSoundProbe probe(synth);
    SilentAudioIODevice device;
    // The 3 is a bit mask that opens output channels 0 and 1; the empty set opens no inputs.
    device.open({}, 3, 44100.0, blockSize);
    device.start(&probe);

    double worstBlocks = 0;
    for (auto _ : state) {
        // Silence comes before arming, since a voice still ringing from the last hit would set the
        // probe off.
        synth.allNotesOff(0, false);
        probe.heardAtBlock = -1;
        const juce::int64 blockAtNoteOn = probe.blocks;
        const double noteOnAt = juce::Time::getMillisecondCounterHiRes();
        synth.noteOn(-10, 38, 1.0f);
        // Waits without a time limit. The time is taken in the callback, so a late wake-up of this
        // thread does not lengthen the result.
        while (probe.heardAtBlock < 0)
            std::this_thread::yield();
        // Milliseconds to the seconds the library expects. The end point is the moment the whole
        // block had been rendered, not the position of the sample within it.
        state.SetIterationTime((probe.heardAt - noteOnAt) / 1000.0);
        // 1 = the block that follows the note-on
        worstBlocks = std::max(worstBlocks, static_cast<double>(probe.heardAtBlock - blockAtNoteOn));
    }
    device.close();
    state.counters["worst_blocks_until_sound"] = worstBlocks;
    state.counters["block_ms"] = 1000.0 * blockSize / 44100.0;
}
BENCHMARK(noteOnToFirstSound)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

// Lists every resource in BinaryData; apart from the resource name the entries are identical.
std::vector<EmbeddedSampleDecoder::Entry> everyEmbeddedSample()
{
    std::vector<EmbeddedSampleDecoder::Entry> entries;
    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
        entries.push_back({"bench", BinaryData::namedResourceList[i], 36, 1, 127});
    return entries;
}

void decodeAllSamples(benchmark::State& state)
{
    const unsigned threadCount = static_cast<unsigned>(state.range(0));
    const auto entries = everyEmbeddedSample();
    for (auto _ : state) {
        // Sized in advance, so the vector never reallocates and each worker writes to slots of its
        // own without a lock.
        std::vector<TambrixSamplerSound::Ptr> sounds(entries.size());
        std::atomic<std::size_t> next{0};
        std::vector<std::thread> threads;
        for (unsigned t = 0; t < threadCount; ++t)
            threads.emplace_back([&] {
                // The shared counter gives each index to one worker. Each worker also takes one
                // index past the end to stop: 2 threads on 5 entries leave next at 7.
                for (std::size_t i = next++; i < entries.size(); i = next++)
                    sounds[i] = EmbeddedSampleDecoder::decode(entries[i]);
            });
        // The workers hold references to this iteration's locals, so they must finish before the
        // sounds are used and the locals go.
        for (auto& thread : threads)
            thread.join();
        benchmark::DoNotOptimize(sounds.data());
    }
    state.counters["samples"] = static_cast<double>(entries.size());
}
// The work happens on other threads, so the CPU time of the main thread would say little.
BENCHMARK(decodeAllSamples)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the loaded "Standard" kit keeps in memory: its decoded audio, 16-bit samples.
void standardKitMemory(benchmark::State& state)
{
    double bytes = 0;
    for (auto _ : state) {
        TambrixSynth synth;
        loadStandardKit(synth);
        bytes = 0;
        // Sounds of another type add nothing to the bytes, though the sounds counter includes
        // them.
        for (int i = 0; i < synth.getNumSounds(); ++i)
            if (auto* sound = dynamic_cast<TambrixSamplerSound*>(synth.getSound(i).get()))
                bytes += static_cast<double>(sound->storedBytes());
        state.counters["sounds"] = synth.getNumSounds();
    }
    state.counters["decoded_MB"] = bytes / (1024.0 * 1024.0);
}
BENCHMARK(standardKitMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
