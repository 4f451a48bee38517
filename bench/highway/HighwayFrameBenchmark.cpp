// The CPU cost of one highway frame at 1440 × 900: 200 notes in view (chords, soft, hard, open hi-hats), a
// running flash and ghost on every lane, a run's worth of completed hits, bar lines and the streak text. The
// goal is under 4 ms per frame in a release build.
// And of one whole frame of a run page: the run's driver, the highway, the live score and everything else
// that changed, painted into the window.
#include "FakeEngine.h"
#include "InProcessMessenger.h"
#include "MethodChannel.h"
#include "RunPageOnScreen.h"
#include "models/provider/DurationModel.h"
#include "screens/playalong/PlayAlongScreen.h"
#include "services/TambrixInteropSender.h"
#include "widgets/playalong/NoteHighwayWidget.h"
#include "utils/painters/NoteHighwayCache.h"
#include "utils/painters/NoteHighwayPainter.h"
#include "utils/painters/NoteHighwayProjection.h"
#include "utils/WorkerPool.h"
#include "utils/styles/Theme.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <time.h>

#include <vector>

namespace {

// The CPU time of the calling thread: the frame's own work, without what the raster engine hands to its
// worker threads and the cost of waking them.
double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

struct Song
{
    std::vector<Midi> notes;
    std::vector<HighwayHit> hits;
    std::vector<double> bars;
};

Song denseSong()
{
    Song song;
    const int lanesNotes[] = { 49, 42, 38, 36, 50, 45, 41, 51, 46, 44 };
    // 100 moments a sixteenth apart at 120 bpm, two notes each: 200 notes within the band's 2.4 s.
    for (int i = 0; i < 100; ++i)
    {
        const double t = i * 0.023;
        const int first = lanesNotes[i % 10];
        const int second = i % 3 == 0 ? 36 : 38;
        song.notes.push_back(Midi { static_cast<int>(song.notes.size()), t, 0.05, first, 60 + (i * 7) % 67 });
        song.notes.push_back(Midi { static_cast<int>(song.notes.size()), t, 0.05, second, 100 });
    }
    for (int bar = 0; bar < 20; ++bar)
        song.bars.push_back(bar * 2.0);
    // A long run behind: 600 completed hits, and one running per lane.
    for (int i = 0; i < 600; ++i)
    {
        HighwayHit hit;
        hit.timingAccuracy = TimingAccuracy::perfect;
        hit.midi = Midi { 1000 + i, -100.0 + i * 0.1, 0.05, 38, 100 };
        hit.animationCompleted = true;
        hit.animationValue = 1;
        song.hits.push_back(hit);
    }
    for (int lane = 0; lane < 8; ++lane)
    {
        HighwayHit hit;
        hit.timingAccuracy = lane % 3 == 0 ? TimingAccuracy::perfect : lane % 3 == 1 ? TimingAccuracy::early : TimingAccuracy::missed;
        hit.position = lane;
        hit.color = QColor(0xFF00D900);
        hit.midi = song.notes[static_cast<size_t>(lane)];
        hit.animationRunning = true;
        hit.animationValue = 0.3;
        song.hits.push_back(hit);
    }
    return song;
}

void HighwayFrameAt1440x900(benchmark::State& state)
{
    const Song song = denseSong();
    NoteHighwayCache cache;
    QImage window(1440, 900, QImage::Format_ARGB32_Premultiplied);
    const double tilt = NoteHighwayProjection::tilt(1440, 900);
    const QTransform view = NoteHighwayProjection::transform(1440, QPointF(720, 560), tilt);
    double seconds = 0;
    const auto paintFrame = [&] {
        NoteHighwayInputs inputs;
        inputs.seconds = seconds;
        inputs.songTime = seconds;
        inputs.secondsToBeats = [](double t) { return t * 2; };
        inputs.getCurrentSongBpm = [](double) { return 120.0; };
        inputs.notes = song.notes;
        inputs.noteHits = song.hits;
        inputs.noteHitsIdentity = &song.hits;
        inputs.barTimestamps = song.bars;
        inputs.greyPlayedNotes = true;
        inputs.greyPlayedChords = true;
        inputs.streak = 12;
        inputs.streakLabel = QStringLiteral("STREAK");
        inputs.nearClipY = NoteHighwayProjection::nearestVisibleY(tilt);
        inputs.cache = &cache;
        window.fill(QColor(0xFFEFEFEF));
        QPainter painter(&window);
        painter.setTransform(view);
        NoteHighwayPainter(std::move(inputs)).paint(painter, QSizeF(1440, 1200));
        painter.end();
    };
    const double cpuAtStart = threadCpuMs();
    for (auto _ : state)
    {
        paintFrame();
        benchmark::DoNotOptimize(window.constBits());
        seconds = seconds > 0.02 ? 0 : seconds + 0.001; // moving, with every note still in view
    }
    state.counters["main_thread_ms"] = (threadCpuMs() - cpuAtStart) / static_cast<double>(state.iterations());
    // One frame at a fixed time, to compare the pictures of two builds.
    seconds = 0.01;
    paintFrame();
    const QString shots = QDir::currentPath() + "/bench-screens";
    QDir().mkpath(shots);
    window.save(shots + "/highway-frame.png");
}
BENCHMARK(HighwayFrameAt1440x900)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// A sender bound to the fake engine and already set up: the run's engine calls are recorded, not played.
struct FakeEngineSender
{
    FakeEngineSender()
    {
        fake_engine::reset();
        host.setMethodCallHandler([](const tambrix::MethodCall&, auto result) { result->success(); });
        sender.initializeLookupFunctions([](const char* name) { return dlsym(RTLD_DEFAULT, name); });
        sender.setupCompleted();
    }

    tambrix::InProcessMessenger messenger;
    tambrix::MethodChannel host { messenger.hostSide(), TambrixInteropSender::channelName };
    TambrixInteropSender sender { messenger.applicationSide() };
};

// Frames come as the display asks for them; an iteration lasts until the highway has painted one more, and
// its CPU time is the whole process's (the idle wait for the display costs none). The song plays in real
// time, with the engine's position report every 200 ms.
void PlayAlongFrameAt1440x900(benchmark::State& state)
{
    FakeEngineSender engine;
    RunPageOnScreen run(engine.sender);
    if (!run.waitUntilPlaying(20000))
    {
        state.SkipWithError("the run did not start playing");
        return;
    }
    NoteHighwayWidget& highway = run.highway();
    const double startedAt = run.page().durationModel().currentTime();
    QElapsedTimer playing;
    playing.start();
    qint64 lastReportMs = -1000;
    const double cpuAtStart = threadCpuMs();
    for (auto _ : state)
    {
        if (playing.elapsed() - lastReportMs >= 200)
        {
            lastReportMs = playing.elapsed();
            run.reportPosition(startedAt + lastReportMs / 1000.0);
        }
        const int painted = highway.paintedFrames();
        while (highway.paintedFrames() == painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    state.counters["main_thread_ms"] = (threadCpuMs() - cpuAtStart) / static_cast<double>(state.iterations());
    const double songTime = run.page().durationModel().currentTime();
    state.counters["notes_in_view"] = run.notesInView(songTime);
    state.counters["song_s"] = songTime - startedAt;
    const QString shots = QDir::currentPath() + "/bench-screens";
    QDir().mkpath(shots);
    run.window().grab().save(shots + "/run-page-frame.png");
}
BENCHMARK(PlayAlongFrameAt1440x900)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->MinTime(5.0);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the application library sets up its start.
    keepRasterFillsOnOneThread();
    Theme::registerFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
