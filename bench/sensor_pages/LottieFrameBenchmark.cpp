// The cost of one animation frame on the sensor pages: 375 points wide at pixel ratio 2 (750 × 1558 pixels),
// a new frame each time, as the pages draw while their controllers run. Target: at most 4 ms a frame.
#include "utils/painters/LottiePainter.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// Reading and decoding happen once, before the timed loop, so only painting is measured.
void animationFrame(benchmark::State& state, const char* name)
{
    // The leading colon means Qt's resource system: the archive has to be built into the program.
    QFile file(QStringLiteral(":/assets/images/hardware/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
    {
        // SkipWithError only marks the run as failed and does not leave the function, hence the
        // return.
        state.SkipWithError("asset missing");
        return;
    }
    LottiePainter painter;
    painter.setComposition(LottieComposition::fromZip(file.readAll()));
    if (!painter.composition())
    {
        state.SkipWithError("asset does not decode");
        return;
    }
    QImage target(750, 1600, QImage::Format_ARGB32_Premultiplied);
    // At ratio 2 the 750 × 1600 pixels are 375 × 800 points, so a box 375 wide spans the full
    // width.
    target.setDevicePixelRatio(2);
    const QRectF box = painter.fittedToWidth(QPointF(0, 0), 375);
    const int frames = painter.composition()->frameCount();
    int frame = 0;
    for (auto _ : state)
    {
        QPainter canvas(&target);
        // Progress runs from 0 to 1: of 100 frames, frame 99 gives 99 / 99 = 1. The lower bound of
        // 1 keeps a single-frame animation from dividing by zero.
        painter.paint(canvas, box, double(frame) / std::max(1, frames - 1));
        frame = (frame + 1) % frames;
        benchmark::DoNotOptimize(target.constBits());
    }
}

} // namespace

// The second argument only labels the result, as in animationFrame/floating; the third is the file
// name handed to the function.
BENCHMARK_CAPTURE(animationFrame, floating, "korvanta-floating.zip")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(animationFrame, foot, "korvanta-foot.zip")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(animationFrame, heel, "korvanta-heel.zip")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(animationFrame, haptics, "korvanta-haptics.zip")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(animationFrame, battery, "korvanta-battery.zip")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(animationFrame, vibrationSoft, "vibration-soft.zip")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(animationFrame, vibrationMedium, "vibration-medium.zip")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(animationFrame, vibrationHard, "vibration-hard.zip")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
