// The drum notation's costs. The layout of a 300-bar, 6,000-note song through the run model (goal: under
// 30 ms), and one frame of the notation painter at 1440 × 900 with three bars a row mid-song, six rows and
// more in view and 5,000 judged hits behind (goal: under 6 ms of CPU), in a release build. And a frame of the
// run's view as the display asks for them: the cursor a sixtieth of a second further, the notes it passed
// judged (goal: under 3 ms of CPU).
#include "models/provider/PlayAlongModel.h"
#include "utils/painters/SheetMusicIndex.h"
#include "utils/painters/SheetMusicInputs.h"
#include "utils/painters/SheetMusicPainter.h"
#include "utils/styles/Theme.h"
#include "widgets/playalong/SheetMusicWidget.h"

#include "AppLocalizations.h"
#include "LocalizationScope.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int bars = 300;
constexpr double barSeconds = 2; // 4/4 at 120 bpm

// Sixteenth hi-hats with kick and snare on the beats: 20 notes a bar, with section markers every 8 bars and
// a crescendo in every fourth bar.
std::unique_ptr<PlayAlongModel> longSong()
{
    auto run = std::make_unique<PlayAlongModel>(false, nullptr, Chapter {}, Course {}, Difficulty {}, false, PlayAlongMode::practice);
    run->startSendingMidi();
    int index = 0;
    for (int bar = 0; bar < bars; ++bar)
    {
        const double start = bar * barSeconds;
        if (bar % 8 == 0)
            run->addMidiData({ .index = index++, .timestamp = start, .duration = 8 * barSeconds, .note = bar % 16 == 0 ? 4 : 10, .velocity = 100 });
        for (int k = 0; k < 16; ++k)
            run->addMidiData({ .index = index++, .timestamp = start + k * 0.125, .duration = 0.1, .note = k % 4 == 2 ? 46 : 42,
                .velocity = bar % 4 == 0 ? 60 + 2 * k : 80 });
        for (int beat = 0; beat < 4; ++beat)
            run->addMidiData({ .index = index++, .timestamp = start + beat * 0.5, .duration = 0.1, .note = beat % 2 == 0 ? 36 : 38,
                .velocity = beat == 3 ? 110 : 90 });
    }
    run->startSendingTimeSignatures();
    run->addTimeSignature(0, 4, 4);
    run->startSendingTempos();
    run->addTempo(0, 120);
    run->temposSent();
    run->createBarTimestamps(bars * barSeconds);
    return run;
}

void BM_LayoutOfALongSong(benchmark::State& state)
{
    const auto run = longSong();
    for (auto _ : state)
        benchmark::DoNotOptimize(run->calculateSheetMusic());
    state.counters["items"] = double(run->sheetMusicItems()->size());
}
BENCHMARK(BM_LayoutOfALongSong)->Unit(benchmark::kMillisecond);

void BM_NotationFrame(benchmark::State& state)
{
    Theme::registerFonts();
    QWidget host;
    new LocalizationScope(&host, { "en" });
    const auto run = longSong();
    (void)run->calculateSheetMusic();

    // 5,000 judged hits over the first 250 bars.
    std::vector<NoteHit> hits;
    const auto& notes = run->midiNotes();
    for (size_t k = 0; hits.size() < 5000 && k < notes.size(); ++k)
        if (notes[k].isDrumNote())
        {
            NoteHit hit;
            hit.timingAccuracy = k % 5 == 0 ? TimingAccuracy::late : TimingAccuracy::perfect;
            hit.midi = notes[k];
            hits.push_back(hit);
        }
    const std::vector<Midi> markers = run->sectionMidiNotes();
    SheetMusicIndex index;
    index.rebuild({ .items = *run->sheetMusicItems(), .barTimestamps = run->barTimestamps(), .sectionMarkers = markers, .jazzCourse = false });
    index.updateHits(hits);

    SheetMusicInputs inputs;
    inputs.index = &index;
    inputs.texts = AppLocalizations::of(&host);
    inputs.timeSignatures = run->timeSignatures();
    inputs.tempos = run->tempos();
    inputs.barTimestamps = run->barTimestamps();
    inputs.barsPerRow = 3;
    inputs.currentBar = 150;
    inputs.position = 4 * 150.5;
    inputs.bpm = 120;
    inputs.timeSignature = run->timeSignatures().front();
    inputs.shownRow = 50;
    inputs.targetRow = 50;
    inputs.beatPulse = -0.5;

    QImage image(1440, 900, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
    {
        image.fill(Qt::white);
        QPainter painter(&image);
        SheetMusicPainter(inputs).paint(painter, QSizeF(1440, 900));
    }
}
BENCHMARK(BM_NotationFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_RunFrame(benchmark::State& state)
{
    Theme::registerFonts();
    QWidget window;
    new LocalizationScope(&window, { "en" });
    window.resize(1440, 900);
    const auto run = longSong();
    (void)run->calculateSheetMusic();
    double songTime = 150 * barSeconds;
    const auto frame = [&] {
        return SheetMusicWidget::Frame { .songTime = songTime, .countdownNumber = std::nullopt, .clockRunning = true };
    };
    SheetMusicWidget view({ .run = run.get() }, frame, &window);
    view.resize(window.size());
    window.show();
    QCoreApplication::processEvents();
    const auto& notes = run->midiNotes();
    size_t next = 0;
    while (next < notes.size() && notes[next].timestamp < songTime)
        ++next;
    for (auto _ : state)
    {
        songTime += 1.0 / 60;
        for (; next < notes.size() && notes[next].timestamp <= songTime; ++next)
            if (notes[next].isDrumNote())
                run->addPerfectHit(notes[next], nullptr);
        view.rebuild();
        QCoreApplication::processEvents();
    }
    state.counters["judged"] = double(run->noteHits().size());
}
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(1200);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
