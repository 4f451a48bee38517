// The cost of one orientation sample in the models it reaches: the stick's window and mean, the nearest of the
// kit's zones, the kit-item search and the hover report with its commit. Sticks report about a hundred times a
// second each, so the whole road must stay far below the receiver's goal of 20 µs per message.
#include "models/provider/DrumKitTarget.h"
#include "models/provider/HoverModel.h"
#include "models/provider/PositionModel.h"
#include "utils/Clock.h"
#include "utils/Scheduler.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <numbers>

namespace {

// A kit of twelve pads: the items the hover report searches.
class BenchKit final : public DrumKitTarget
{
public:
    BenchKit()
    {
        for (int pad = 0; pad < 12; ++pad)
            kitItems.push_back({ pad, "Pad", "Drum", 0, 0, 36 + pad, {}, 0 });
    }
    void drumKitLoaded(double) override {}
    bool fingerDrummingEnabled() const override { return false; }
    QString keyboardKeys() const override { return {}; }
    void keyboardChanged(int) override {}
    std::vector<std::optional<ColoredDrumKitItemType>> getFingerDrummingPads(std::optional<int>) const override
    {
        return {};
    }
    int selectedDrumKitId() const override { return 1; }
    std::optional<int> selectedKitPosition() const override { return 0; }
    const std::vector<DrumKitItem>& items() const override { return kitItems; }
    int getPadId(const DrumKitItem& item) const override { return item.id; }
    QCoro::Task<> loadSelectedDrumKit(int, UserModel*, NotesTarget*, PositionTarget*, bool) override { co_return; }
    std::optional<PedalAssignmentItem> pedalAssignmentItem(PedalAssignmentDirection) const override { return {}; }
    void sendPedalAssignment(std::optional<PedalAssignmentItem>, PedalAssignmentDirection) override {}
    QCoro::Task<> initKorvantaPedalSettings() override { co_return; }
    QCoro::Task<> initKorvantaHapticsSettings() override { co_return; }

    std::vector<DrumKitItem> kitItems;
};

QString twelveZones()
{
    QString description = "[";
    for (int pad = 0; pad < 12; ++pad)
        description += QString(R"(%1{"type":"Drum","pitch":%2,"yaw":%3,"note_normal":%4})")
                           .arg(pad == 0 ? "" : ",")
                           .arg(-60 + pad * 10)
                           .arg(-90 + pad * 15)
                           .arg(36 + pad);
    return description + "]";
}

void TenThousandOrientationSamples(benchmark::State& state)
{
    const QString zones = twelveZones();
    PositionModel position({ [&zones] { return std::optional(zones); }, [](const QString&) {} });
    ManualClock clock;
    ManualScheduler scheduler;
    HoverModel hover(clock, scheduler);
    BenchKit kit;

    for (auto _ : state)
    {
        for (int sample = 0; sample < 10000; ++sample)
        {
            const double angle = 0.0005 * sample;
            position.onRotateEvent(1 + sample % 2, &hover, &kit, std::numbers::pi + angle, angle - 0.5);
            if (sample % 20 == 19)
            {
                // Samples arrive every 10 ms or so: the hover commits run as time passes.
                clock.advance(10);
                scheduler.advance(std::chrono::milliseconds(10));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    state.counters["per_sample"] = benchmark::Counter(static_cast<double>(state.iterations() * 10000),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(hover.committed().size());
}
BENCHMARK(TenThousandOrientationSamples)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
