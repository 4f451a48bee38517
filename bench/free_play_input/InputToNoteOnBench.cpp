// From an input to the synthesiser's note-on, through the real engine receiver, sender and exports: a mouse
// press on the on-screen kit, and a host key event of the finger-drumming keyboard (the host's method call
// as the window sends it). Goal: a median under 1 ms and a 99th percentile under 3 ms.
// And from that key to the first sound: the engine is the one the host builds, with the "Standard" kit in
// its sampler, rendering block by block on the silent output. Goal: the key's sound comes out in the first
// block that begins after the key, at most 0.5 ms into it, for 99.9 % of the keys.
// And what the process holds with that engine and a run page open. Goal: under 200 MB.
#include "FirstSoundWatch.h"
#include "InProcessMessenger.h"
#include "Interop/EngineBridge.h"
#include "MethodChannel.h"
#include "ObservedEngineParts.h"
#include "Platform/JuceQtEventLoop.h"
#include "PortRegistry.h"
#include "ProcessStatus.h"
#include "RunPageOnScreen.h"
#include "catalogue/SampleCatalogue.h"
#include "models/provider/DrumKitModel.h"
#include "models/provider/DurationModel.h"
#include "models/provider/NotesModel.h"
#include "models/provider/Providers.h"
#include "models/provider/UserModel.h"
#include "services/TambrixInterop.h"
#include "screens/playalong/PlayAlongScreen.h"
#include "services/database/DatabaseHandler.h"
#include "utils/Clock.h"
#include "utils/Scheduler.h"
#include "utils/SettingsStore.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "widgets/drum_kit/DrumKitItemWidgetState.h"
#include "widgets/drum_kit/DrumKitWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <qcorotask.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

namespace {

using Stopwatch = std::chrono::steady_clock;

// The application's models and the bridge to the engine, set up once for every benchmark.
struct Road
{
    Road()
    {
        EngineBridge::instance().setPartsFactory([this] {
            auto observed = std::make_unique<ObservedEngineParts>(log, watch);
            parts = observed.get();
            return observed;
        });
        settings = std::make_unique<SettingsStore>(folder.path() + "/settings.ini");
        DatabaseHandler::Options database;
        database.path = folder.path() + "/database.db";
        database.settings = settings.get();
        DatabaseHandler::setupDatabase(database);

        TambrixInterop::Environment environment;
        environment.nativeApi = tambrix::PortRegistry::api();
        environment.messenger = &messenger.applicationSide();
        environment.settings = settings.get();
        environment.instrumentList = []() -> QCoro::Task<QString> {
            co_return QString::fromStdString(SampleCatalogue::instrumentListJson(SampleCatalogue::Kit::standard));
        };
        TambrixInterop::setEnvironment(std::move(environment));
        TambrixInteropSender& sender = TambrixInterop::instance().sender();
        waitFor([&] { return sender.initialized(); });

        DrumKitModel::Services services;
        services.settings = settings.get();
        services.scheduler = &Scheduler::shared();
        services.engine = []() -> TambrixInteropSender& { return TambrixInterop::instance().sender(); };
        auto providers = std::make_unique<Providers>();
        providers->provide(std::make_unique<UserModel>(std::nullopt));
        providers->provideAs<DrumKitTarget>(QCoro::waitFor(DrumKitModel::create(services)));
        providers->provideAs<NotesTarget>(std::make_unique<NotesModel>(::Clock::shared()));
        Providers::install(std::move(providers));
        NavigatorKeys::applicationKey() = &root;
        waitFor([this] { return kit().progress() >= 1.0; });
    }

    ~Road()
    {
        Providers::install(nullptr);
        NavigatorKeys::applicationKey() = nullptr;
    }

    static void waitFor(const std::function<bool()>& done)
    {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    // Runs the event loop until the engine's parts took one more call: nothing but the note-on is sent
    // while a benchmark runs (checked once at its end).
    void untilNoteOn(size_t before)
    {
        while (log.size() <= before)
            QCoreApplication::processEvents();
    }

    size_t noteOns() const { return log.size(); }

    bool onlyNoteOnsSince(size_t first) const
    {
        const auto entries = log.entries();
        return std::all_of(entries.begin() + static_cast<std::ptrdiff_t>(first), entries.end(),
            [](const std::string& entry) { return entry.rfind("synth.noteOn(", 0) == 0; });
    }

    DrumKitModel& kit() { return Providers::of<DrumKitModel>(); }

    // As the user's audio settings set it; the device restarts with it.
    void setBlockSize(int samples)
    {
        EngineAudioOutput& output = *parts->audioOutput();
        auto setup = output.getAudioDeviceSetup();
        setup.bufferSize = samples;
        output.setAudioDeviceSetup(setup);
    }

    int blockSize() const { return parts->audioOutput()->getAudioDeviceSetup().bufferSize; }

    QTemporaryDir folder;
    EngineCallLog log;
    FirstSoundWatch watch;
    ObservedEngineParts* parts = nullptr;
    std::unique_ptr<SettingsStore> settings;
    tambrix::InProcessMessenger messenger;
    Navigator root;
};

Road& road()
{
    static Road shared;
    return shared;
}

// As the window's key handler sends a finger-drumming key.
void hostKeyPress(tambrix::MethodChannel& host)
{
    const PadTriggerGate::Opening keyOnItsWay(EngineBridge::instance().padTriggerGate());
    host.invokeMethodAtOnce("keyboardMac", tambrix::EncodableMap { { "value", std::string("g") } });
}

// values must not be empty
double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(fraction * values.size()))];
}

void reportLatencies(benchmark::State& state, const std::vector<double>& microseconds)
{
    if (microseconds.empty())
        return;
    state.counters["median_us"] = percentile(microseconds, 0.5);
    state.counters["p99_us"] = percentile(microseconds, 0.99);
    state.counters["max_us"] = percentile(microseconds, 1.0);
}

void MousePressOnTheKitToNoteOn(benchmark::State& state)
{
    Road& r = road();
    r.kit().toggleFingerDrummingWithValue(false);
    QWidget window;
    auto* view = new DrumKitWidget(DrumKitWidget::Inputs::atScale(1.0), &window);
    window.resize(900, 400);
    window.show();
    QCoreApplication::processEvents();
    const DrumKitItemWidgetState* snare = nullptr;
    for (const auto& item : view->itemStates())
        if (item->item().name == "Snare" && item->hitMask())
            snare = item.get();
    if (snare == nullptr)
    {
        state.SkipWithError("the kit has no snare to press");
        return;
    }
    const QPointF at = DrumKitWidget::itemOrigin(snare->item(), r.kit().leftHanded())
        + QPointF(snare->hitMask()->width() / 2.0, 40) - QPointF(view->stripOffset(), 0);
    std::vector<double> latencies;
    const size_t first = r.noteOns();
    for (auto _ : state)
    {
        const size_t before = r.noteOns();
        const auto start = Stopwatch::now();
        QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(view, &press);
        r.untilNoteOn(before);
        latencies.push_back(std::chrono::duration<double, std::micro>(Stopwatch::now() - start).count());
        QMouseEvent release(QEvent::MouseButtonRelease, at, view->mapToGlobal(at), Qt::LeftButton, {}, {});
        QApplication::sendEvent(view, &release);
    }
    if (!r.onlyNoteOnsSince(first))
        state.SkipWithError("the engine took other calls than note-ons");
    reportLatencies(state, latencies);
}
BENCHMARK(MousePressOnTheKitToNoteOn)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void HostKeyEventToNoteOn(benchmark::State& state)
{
    Road& r = road();
    r.kit().toggleFingerDrummingWithValue(true);
    // The host window's side of the method channel, as its key handler calls it.
    tambrix::MethodChannel host(r.messenger.hostSide(), TambrixInteropSender::channelName);
    std::vector<double> latencies;
    const size_t first = r.noteOns();
    for (auto _ : state)
    {
        const size_t before = r.noteOns();
        const auto start = Stopwatch::now();
        hostKeyPress(host);
        r.untilNoteOn(before);
        latencies.push_back(std::chrono::duration<double, std::micro>(Stopwatch::now() - start).count());
    }
    if (!r.onlyNoteOnsSince(first))
        state.SkipWithError("the engine took other calls than note-ons");
    reportLatencies(state, latencies);
    r.kit().toggleFingerDrummingWithValue(false);
}
BENCHMARK(HostKeyEventToNoteOn)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// Each key comes at a random moment of a block, after a silent block: the sound of the one before has
// been stopped. The iteration's time is the latency; the counters put it beside the block.
void HostKeyEventToFirstSound(benchmark::State& state)
{
    Road& r = road();
    r.setBlockSize(static_cast<int>(state.range(0)));
    r.kit().toggleFingerDrummingWithValue(true);
    // The device's restart and the kit's change are handled first: a key waits behind them, rightly, and
    // would measure them instead of its own road.
    QElapsedTimer settling;
    settling.start();
    Road::waitFor([&] { return settling.elapsed() >= 300; });
    tambrix::MethodChannel host(r.messenger.hostSide(), TambrixInteropSender::channelName);
    std::mt19937 random(41);
    std::vector<double> latencies;
    std::vector<double> lateBy;
    int inNextBlock = 0;
    for (auto _ : state)
    {
        r.parts->stopAllSounds();
        if (!r.watch.waitForSilentBlock(5000))
        {
            state.SkipWithError("the output did not fall silent");
            break;
        }
        const double blockStart = r.watch.lastBlockStartMs();
        const double pressAt = blockStart + std::uniform_real_distribution<double>(0, r.watch.blockMs())(random);
        while (juce::Time::getMillisecondCounterHiRes() < pressAt)
            ;
        r.watch.arm();
        hostKeyPress(host);
        Road::waitFor([&] { return r.watch.heard(); });
        if (!r.watch.heard())
        {
            state.SkipWithError("the key was not heard");
            break;
        }
        const FirstSoundWatch::Heard heard = r.watch.result();
        state.SetIterationTime(heard.latencyMs() / 1000.0);
        latencies.push_back(heard.latencyMs());
        lateBy.push_back(heard.lateByMs());
        inNextBlock += heard.blocksAfterNextBlock == 0 ? 1 : 0;
    }
    r.kit().toggleFingerDrummingWithValue(false);
    if (latencies.empty())
        return;
    state.counters["block_samples"] = r.blockSize();
    state.counters["block_ms"] = r.watch.blockMs();
    state.counters["latency_median_ms"] = percentile(latencies, 0.5);
    state.counters["latency_p99_ms"] = percentile(latencies, 0.99);
    // Past the start of the first block after the key: the goal is at most 0.5 ms.
    state.counters["late_by_median_ms"] = percentile(lateBy, 0.5);
    state.counters["late_by_p99_ms"] = percentile(lateBy, 0.99);
    state.counters["late_by_max_ms"] = percentile(lateBy, 1.0);
    state.counters["late_by_p999_ms"] = percentile(lateBy, 0.999);
    state.counters["in_next_block"] = static_cast<double>(inNextBlock) / static_cast<double>(latencies.size());
    // The goal: 0.999 of the keys heard at most 0.5 ms into the first block after them.
    const auto onTime = std::count_if(lateBy.begin(), lateBy.end(), [](double ms) { return ms <= 0.5; });
    state.counters["within_0.5ms_of_next_block"] = static_cast<double>(onTime) / static_cast<double>(lateBy.size());
    state.counters["goal_within"] = 0.999;
}
// Enough keys for the 99.9th percentile to rest on more than one of them.
BENCHMARK(HostKeyEventToFirstSound)->Arg(128)->Arg(512)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Resident memory once the run has played for a few seconds (its hits judged, its pictures made), and the
// peak until then. Run it on its own (--benchmark_filter=ResidentMemory) so that nothing the other
// benchmarks made is counted.
void ResidentMemoryWithTheStandardKitAndARunOpen(benchmark::State& state)
{
    Road& r = road();
    state.counters["kit_loaded_resident_MB"] = processStatusMegabytes("self", "VmRSS:");
    for (auto _ : state)
    {
        RunPageOnScreen run(TambrixInterop::instance().sender());
        if (!run.waitUntilPlaying(20000))
        {
            state.SkipWithError("the run did not start playing");
            break;
        }
        const double startedAt = run.page().durationModel().currentTime();
        QElapsedTimer playing;
        playing.start();
        while (playing.elapsed() < 3000)
        {
            run.reportPosition(startedAt + playing.elapsed() / 1000.0);
            Road::waitFor([&, until = playing.elapsed() + 200] { return playing.elapsed() >= until; });
        }
        state.counters["resident_MB"] = processStatusMegabytes("self", "VmRSS:");
        state.counters["goal_MB"] = 200;
        state.counters["peak_resident_MB"] = processStatusMegabytes("self", "VmHWM:");
    }
    state.counters["kit_progress"] = r.kit().progress();
}
BENCHMARK(ResidentMemoryWithTheStandardKitAndARunOpen)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TAMBRIX_AUDIO", "silent");
    QApplication application(argc, argv);
    JuceQtEventLoop juceLoop;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    juceLoop.shutdown();
    return 0;
}
