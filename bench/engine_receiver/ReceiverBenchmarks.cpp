// The receiver's cost per stick-rotation message, the busiest engine message while sensors are connected
// (two sticks report about a hundred times a second each). Goal: at most 20 µs per message.
#include "models/provider/DrumKitTarget.h"
#include "models/provider/HoverTarget.h"
#include "models/provider/PositionTarget.h"
#include "models/provider/Providers.h"
#include "services/TambrixInteropReceiver.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// Stands at the far end of the receiver with almost no work of its own, so the measured time is
// that of the message's road and not of a real model's reaction.
class CountingPosition final : public PositionTarget
{
public:
    void onRotateEvent(int, HoverTarget* hover, DrumKitTarget*, double a, double b) override
    {
        ++rotations;
        benchmark::DoNotOptimize(hover);
        benchmark::DoNotOptimize(a + b);
    }
    void setPosition(int, int, int, int) override {}
    void onButtonEvent(int, int, bool) override {}
    void onNoteEvent(const std::array<int, 6>&) override {}
    void setupDrumKit(const QString&) override {}

    int64_t rotations = 0;
};

class SilentHover final : public HoverTarget
{
public:
    void handleHoverStateChanged(const QString&, int) override {}
};

void TenThousandRotateEvents(benchmark::State& state)
{
    // The global key points at this local navigator, so it has to be cleared before the function
    // returns or it would dangle.
    Navigator root;
    NavigatorKeys::applicationKey() = &root;
    auto providers = std::make_unique<Providers>();
    auto position = std::make_unique<CountingPosition>();
    // The unique_ptr is moved into the providers below, so this borrowed pointer is the way left
    // to read the count.
    CountingPosition* counted = position.get();
    providers->provideAs<HoverTarget>(std::make_unique<SilentHover>());
    providers->provideAs<PositionTarget>(std::move(position));
    Providers::install(std::move(providers));

    TambrixInteropReceiver receiver([] {});
    std::vector<tambrix::NativeValue> messages;
    messages.reserve(10000);
    // Built before the timed loop, so making the values is not measured. The first argument
    // alternates between 1 and 2: index 3 gives 2, 0.003 and -0.5.
    for (int index = 0; index < 10000; ++index)
        messages.emplace_back(tambrix::NativeValue::Array { "onRotateEvent", 1 + index % 2, 0.001 * index, -0.5 });

    for (auto _ : state)
        for (const auto& message : messages)
            receiver.handleNativeMessage(message);

    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(messages.size()));
    // A rate inverted is seconds per message: 10 iterations are 100000 messages, and if they take
    // 0.5 s the counter shows 5 µs.
    state.counters["per_message"] = benchmark::Counter(static_cast<double>(state.iterations() * messages.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(counted->rotations);

    Providers::install(nullptr);
    NavigatorKeys::applicationKey() = nullptr;
}
BENCHMARK(TenThousandRotateEvents)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform plugin while QApplication is constructed, so this must come first;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
