// bench_sound_balance                    runs the benchmarks (the output mix's cost per block)
// bench_sound_balance figures [folder]   prints the balance of a run; with a folder, writes its runs as WAV
#include "BalanceFigures.h"
#include "RunMix.h"

#include <benchmark/benchmark.h>

namespace {

// One 512-frame block of the full mix: two voices sounding, both song tracks, the limiter at work.
void outputMixBlock(benchmark::State& state)
{
    static RunMix run(SampleCatalogue::Kit::standard);
    run.playBacking(11, true);
    int block = 0;
    for (auto _ : state) {
        if (block++ % 40 == 0) {
            state.PauseTiming();
            run.synth().noteOn(10, 36, 1.0f);
            run.synth().noteOn(10, 49, 1.0f);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(run.render(0.001));
    }
    run.stopBacking();
    state.counters["block_ms_budget"] = 1000.0 * RunMix::blockSize / RunMix::rate;
}
BENCHMARK(outputMixBlock)->Unit(benchmark::kMicrosecond)->Iterations(400);

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && juce::String(argv[1]) == "figures")
        return BalanceFigures::print(argc > 2 ? juce::File::getCurrentWorkingDirectory().getChildFile(argv[2]) : juce::File());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
