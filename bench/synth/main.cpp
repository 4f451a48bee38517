// bench_synth                          runs the benchmarks
// bench_synth render <in.mid> <out.wav> renders a MIDI drum file through the sampler, as fast as it can
// bench_synth demo-groove <out.mid>     writes a groove to render
// bench_synth loud-groove <out.mid>     writes the loudest groove the kit is played with
#include "MidiFileRenderer.h"

#include <benchmark/benchmark.h>

#include <iostream>

int main(int argc, char** argv)
{
    const juce::String command = argc > 1 ? juce::String(argv[1]) : juce::String();
    auto fileArgument = [&](int index) { return juce::File::getCurrentWorkingDirectory().getChildFile(argv[index]); };
    if (command == "render") {
        if (argc != 4) {
            std::cerr << "usage: " << argv[0] << " render <in.mid> <out.wav>\n";
            return 2;
        }
        return MidiFileRenderer::render(fileArgument(2), fileArgument(3));
    }
    if (command == "demo-groove" || command == "loud-groove") {
        if (argc != 3) {
            std::cerr << "usage: " << argv[0] << " " << command << " <out.mid>\n";
            return 2;
        }
        return command == "demo-groove" ? MidiFileRenderer::writeDemoGroove(fileArgument(2))
                                        : MidiFileRenderer::writeLoudGroove(fileArgument(2));
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
