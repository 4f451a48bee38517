// The judging cost of a long run: every hit of a 10,000- and a 20,000-note song, each followed by one frame's
// check for missed notes, as the run driver calls them. Goal: under 10 µs a hit and frame at either length,
// so the cost of a hit does not grow with the song (the "hit" counter gives the time of one).
#include "models/provider/PlayAlongModel.h"
#include "models/run/HitAnimation.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

constexpr double noteSpacing = 0.125; // sixteenths at 120 bpm
const int drums[] = { 36, 42, 38, 42 };

// A hit animation as the driver makes them: it rings for half a second of the song after its hit.
class RingingAnimation : public HitAnimation
{
public:
    RingingAnimation(const double& songTime, double from) : now(songTime), start(from) {}
    double value() const override { return std::min(1.0, (now - start) / ringSeconds); }
    bool running() const override { return !stopped && now - start < ringSeconds; }
    bool completed() const override { return now - start >= ringSeconds; }
    bool finished() const override { return stopped || completed(); }
    void stop() override { stopped = true; }

private:
    static constexpr double ringSeconds = 0.5;
    const double& now;
    double start;
    bool stopped = false;
};

std::unique_ptr<PlayAlongModel> loadedRun(int songNotes)
{
    auto model = std::make_unique<PlayAlongModel>(false, nullptr, Chapter {}, Course {}, Difficulty {}, false,
        PlayAlongMode::performance);
    model->startSendingMidi();
    for (int i = 0; i < songNotes; ++i)
        model->addMidiData({ i, 1 + i * noteSpacing, 0.1, drums[i % 4], 100 });
    model->startSendingTempos();
    model->addTempo(0, 120);
    model->temposSent();
    model->sentAllMidi();
    return model;
}

void BM_HitsAndFramesOverALongSong(benchmark::State& state)
{
    const int songNotes = static_cast<int>(state.range(0));
    double now = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto model = loadedRun(songNotes);
        state.ResumeTiming();
        for (int i = 0; i < songNotes; ++i)
        {
            // Mostly on time, some early, some late, every tenth far off (misplayed, leaving a miss).
            const double offset = (i % 10 == 9) ? 0.06 : ((i % 3) - 1) * 0.02;
            const double at = 1 + i * noteSpacing + offset;
            now = at;
            const Note note { QStringLiteral("Kit"), drums[i % 4], 90.0 + (i % 20), at };
            benchmark::DoNotOptimize(model->checkIfNoteHit(note, std::make_shared<RingingAnimation>(now, at), false,
                false, at, false));
            for (const Midi& missed : model->checkIfNoteMissed(true, at))
                model->addMissedNote(missed, std::make_shared<RingingAnimation>(now, at), at);
        }
        benchmark::DoNotOptimize(model->noteHits().size());
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * songNotes);
    state.counters["hit"] = benchmark::Counter(static_cast<double>(state.iterations()) * songNotes,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HitsAndFramesOverALongSong)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
