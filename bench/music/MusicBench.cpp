// Cost of the song engine on the audio thread and of getting a song ready to play.
#include "ManualAudioDevice.h"
#include "Mp3Encoder.h"
#include "Music/MusicHandler.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

using namespace tambrix::test;

namespace {

constexpr int blockSize = 512;

// Counts the notes instead of playing them.
class CountingNoteSink : public NoteSink
{
public:
    void noteOn(int, int, float) override { ++count; }
    // Atomic, so that notes can be counted on one thread and read on another.
    std::atomic<int> count { 0 };
};

// Gives the guide notes a receiver, so that their delivery belongs to the load; the time reports
// are ignored.
class GuideNoteCounter : public MusicHandler::Listener
{
public:
    void musicTimeUpdated(double, double, double, double) override {}
    void processMidiMessage(const juce::MidiMessage&) override { ++count; }
    std::atomic<int> count { 0 };
};

// Encodes a song on the first request for its length and keeps it, so repeated runs do not pay for
// the encoding again. Entries of a std::map stay in place when others are added, so returned
// references remain valid.
const std::vector<std::uint8_t>& song(double seconds)
{
    static std::map<double, std::vector<std::uint8_t>> songs;
    auto& bytes = songs[seconds];
    if (bytes.empty())
        bytes = Mp3Encoder::encode(static_cast<int>(seconds * 44100), 2, 44100, [](int channel, int frame) {
            // The left channel carries 220 Hz and the right 330 Hz. At amplitude 0.3, two such
            // tracks added together peak near 0.6, below full scale.
            return 0.3f * static_cast<float>(std::sin(2.0 * M_PI * (220.0 + 110.0 * channel) * frame / 44100.0));
        });
    return bytes;
}

// Gives up its time slice between checks and has no time limit: it returns only once isLoading
// turns false.
void waitUntilLoaded(MusicHandler& handler)
{
    while (handler.isLoading())
        std::this_thread::yield();
}

// One note-on every 0.125 s, a sixteenth at 120 bpm: 60 s give 480 notes, the last at 59.875 s.
// The step is exact in binary, so adding it up does not drift.
juce::MidiMessageSequence drumPart(double seconds)
{
    juce::MidiMessageSequence sequence;
    for (double t = 0.0; t < seconds; t += 0.125)
        sequence.addEvent(juce::MidiMessage::noteOn(10, 42, static_cast<juce::uint8>(90)), t);
    return sequence;
}

} // namespace

// One 512-frame block with both tracks playing at a speed that resamples, the guide notes ticking on
// their timer and the metronome following the instrumental track.
static void BM_RenderBlockBothTracksGuideAndMetronome(benchmark::State& state)
{
    MusicHandler handler;
    CountingNoteSink synth;
    GuideNoteCounter guide;
    handler.addListener(&guide);
    handler.addMetronomeListener(&synth);
    const auto& bytes = song(60.0);
    handler.loadMusicFiles(HandedOverBuffer(bytes.data(), static_cast<int>(bytes.size())),
        HandedOverBuffer(bytes.data(), static_cast<int>(bytes.size())));
    // Loading must be over before the loop starts, or decoding would compete with the measured
    // blocks.
    waitUntilLoaded(handler);
    handler.setSequence(std::make_unique<juce::MidiMessageSequence>(drumPart(60.0)));
    handler.setTempos({ { 0.0, 120.0 } });

    ManualAudioSetup audio { 48000.0, blockSize };
    for (auto* callback : handler.getAudioCallbacks())
        audio.manager.addAudioCallback(callback);
    // The argument is a percentage: 125 becomes 1.25. Even at 100 the 44.1 kHz tracks play on a 48
    // kHz device.
    handler.setPlaybackSpeed(state.range(0) / 100.0);
    handler.playSong();

    int blocks = 0;
    for (auto _ : state)
    {
        // Counts device frames, not song time: block 4688 brings the total to 2,400,256, past the
        // 2,400,000 frames of 50 s, and the song is sent back to its start.
        if (++blocks * blockSize > 50 * 48000)
        {
            // The seek and the wait for its preloading stay out of the measured time.
            state.PauseTiming();
            handler.setSongPosition(0.0);
            while (handler.isPreloading())
                std::this_thread::yield();
            blocks = 0;
            state.ResumeTiming();
        }
        audio.device->renderBlocks(1);
        benchmark::DoNotOptimize(audio.device->lastBlock().getReadPointer(0)[0]);
    }
    // The time a real device allows for one block, 1000 × 512 / 48000 = 10.67 ms, to set against
    // the measured time.
    state.counters["block_ms_budget"] = 1000.0 * blockSize / 48000.0;
    state.counters["clicks"] = synth.count.load();
    for (auto* callback : handler.getAudioCallbacks())
        audio.manager.removeAudioCallback(callback);
    handler.stopSong();
}
BENCHMARK(BM_RenderBlockBothTracksGuideAndMetronome)->Arg(100)->Arg(125)->Arg(75)->Unit(benchmark::kMicrosecond);

// From handing a 3-minute song's two MP3 tracks over to the first rendered block that plays them.
static void BM_HandOverToFirstPlayableBlock3MinuteSong(benchmark::State& state)
{
    const auto& bytes = song(180.0);
    // The device runs at the tracks' own 44.1 kHz and is shared by all iterations.
    ManualAudioSetup audio { 44100.0, blockSize };
    for (auto _ : state)
    {
        state.PauseTiming();
        // A new handler each time, so nothing loaded in an earlier iteration shortens this one.
        auto handler = std::make_unique<MusicHandler>();
        state.ResumeTiming();

        handler->loadMusicFiles(HandedOverBuffer(bytes.data(), static_cast<int>(bytes.size())),
            HandedOverBuffer(bytes.data(), static_cast<int>(bytes.size())));
        waitUntilLoaded(*handler);
        for (auto* callback : handler->getAudioCallbacks())
            audio.manager.addAudioCallback(callback);
        handler->playSong();
        audio.device->renderBlocks(1);
        benchmark::DoNotOptimize(audio.device->lastBlock().getReadPointer(0)[0]);

        state.PauseTiming();
        // The device manager outlives the handler, so the callbacks must be removed before reset
        // destroys it.
        for (auto* callback : handler->getAudioCallbacks())
            audio.manager.removeAudioCallback(callback);
        handler->stopSong();
        handler.reset();
        state.ResumeTiming();
    }
}
// The count is fixed because the library would otherwise choose it from measured time, which
// leaves out the paused set-up and teardown.
BENCHMARK(BM_HandOverToFirstPlayableBlock3MinuteSong)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv)
{
    // Has to live as long as the benchmarks run, since they use JUCE objects.
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the flags it knows, so whatever is left is an error.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
