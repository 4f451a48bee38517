// The cost of one update of the guided hit test's scene: the page rebuilds it on every notification of the
// sticks' model, which arrive with each motion sample, so one update and the repaint it causes must stay
// well under 3 ms.
#include "models/enums/AssignmentStepType.h"
#include "utils/animation/ConfettiController.h"
#include "widgets/hit_test/HitTestStickLayer.h"
#include "widgets/hit_test/OnboardingPlayDrumScene.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

void sceneUpdate(benchmark::State& state)
{
    int argc = 1;
    char name[] = "bench";
    char* argv[] = { name };
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ConfettiController confetti;
    OnboardingPlayDrumScene scene([] { return 41; }, &confetti);
    QImage frame(scene.size(), QImage::Format_ARGB32_Premultiplied);
    double yaw = 0;
    for (auto _ : state)
    {
        yaw += 0.01;
        // Every drum drawn, both sticks off the target with their guides.
        scene.update(AssignmentStepType::lowFloorTom, { HitTestStickLayer::Stick { yaw, 0.1, false }, { -yaw, 0.2, false } });
        QPainter painter(&frame);
        scene.render(&painter);
        benchmark::DoNotOptimize(frame.bits());
    }
}

} // namespace

BENCHMARK(sceneUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
