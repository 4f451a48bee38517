// What one "drum_hit" event costs the main thread: the helper, the sender's account test and Yes/No pass,
// and the local sink's queueing (the writing happens on its own thread). Goal: at most 10 µs median.
#include "services/analytics/AnalyticsSink.h"
#include "services/analytics/FreePlayAnalytics.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

void BM_DrumHitEventOnTheMainThread(benchmark::State& state)
{
    QTemporaryDir folder;
    auto sink = std::make_unique<LocalAnalyticsSink>(folder.filePath("events.jsonl"));
    LocalAnalyticsSink* local = sink.get();
    AnalyticsSink::install(std::move(sink));
    int velocity = 0;
    for (auto _ : state)
    {
        FreePlayAnalytics::logDrumHit(QStringLiteral("snare"), std::nullopt, DrumHitLocation::stick, velocity);
        velocity = (velocity + 1) % 127;
    }
    // After the timed loop: the writer catches up before the sink goes.
    local->flush();
    AnalyticsSink::install(nullptr);
}
BENCHMARK(BM_DrumHitEventOnTheMainThread)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
