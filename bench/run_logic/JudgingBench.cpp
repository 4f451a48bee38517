// The judging cost of a long run: every hit of a 10,000-note song, each followed by one frame's check for
// missed notes, as the run driver calls them. Goal: the whole run in under a second (50 µs a hit and frame).
#include "models/provider/PlayAlongModel.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int songNotes = 10000;
constexpr double noteSpacing = 0.125; // sixteenths at 120 bpm
const int drums[] = { 36, 42, 38, 42 };

std::unique_ptr<PlayAlongModel> loadedRun()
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
    for (auto _ : state)
    {
        state.PauseTiming();
        auto model = loadedRun();
        state.ResumeTiming();
        for (int i = 0; i < songNotes; ++i)
        {
            // Mostly on time, some early, some late, every tenth far off (misplayed, leaving a miss).
            const double offset = (i % 10 == 9) ? 0.06 : ((i % 3) - 1) * 0.02;
            const double at = 1 + i * noteSpacing + offset;
            const Note note { QStringLiteral("Kit"), drums[i % 4], 90.0 + (i % 20), at };
            benchmark::DoNotOptimize(model->checkIfNoteHit(note, nullptr, false, false, at, false));
            for (const Midi& missed : model->checkIfNoteMissed(true, at))
                model->addMissedNote(missed, nullptr, at);
        }
        benchmark::DoNotOptimize(model->noteHits().size());
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * songNotes);
}
BENCHMARK(BM_HitsAndFramesOverALongSong)->Unit(benchmark::kMillisecond);

} // namespace
