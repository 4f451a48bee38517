// The cost of one frame of the activity page's month charts: while the bars grow they repaint with every
// frame, so each chart of 31 bars at the card's 295 × 180 must paint in under 2 ms.
#include "utils/painters/ActivityDynamicConsistencyPainter.h"
#include "utils/painters/ActivityPlaytimePainter.h"
#include "utils/painters/ActivityTimingAccuracyPainter.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimeZone>

#include <benchmark/benchmark.h>

namespace {

const QSize chartSize(295, 180);
const QTimeZone berlin("Europe/Berlin");

QApplication& application()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = { name };
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// Midnight of a day of January 2025 in Berlin, in exact 24 h steps as the model gives them.
QDateTime dayOfJanuary(int day) { return QDateTime(QDate(2025, 1, 1), QTime(0, 0), berlin).addSecs(qint64(day) * 24 * 3600); }

// January 2025 in Berlin: played most days, both kinds, up to two and a half hours.
std::vector<PlaytimeDay> monthOfPlaytime()
{
    std::vector<PlaytimeDay> days;
    for (int day = 0; day < 31; ++day)
    {
        PlaytimeDay interval;
        interval.date = dayOfJanuary(day);
        if (day % 3 != 2)
            interval.entries = { { PlaytimeType::freePlay, 600 + day * 97 % 5400 }, { PlaytimeType::courses, 300 + day * 211 % 3600 } };
        days.push_back(interval);
    }
    return days;
}

// January in English, part way through the growth, as while the bars grow.
template <class Inputs>
Inputs monthInputs()
{
    Inputs inputs;
    inputs.period = ActivityType::month;
    inputs.locale = QLocale(QStringLiteral("en_US"));
    inputs.zone = berlin;
    inputs.progress = 0.7;
    return inputs;
}

template <class Painter>
void paintFrames(benchmark::State& state, const Painter& chart)
{
    QImage frame(chartSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
    {
        frame.fill(Qt::white);
        QPainter painter(&frame);
        chart.paint(painter, QSizeF(chartSize));
        painter.end();
        benchmark::DoNotOptimize(frame.bits());
    }
}

void monthPlaytime(benchmark::State& state)
{
    application();
    auto inputs = monthInputs<ActivityPlaytimePainter::Inputs>();
    inputs.intervals = monthOfPlaytime();
    paintFrames(state, ActivityPlaytimePainter(std::move(inputs)));
}

void monthTimingAccuracy(benchmark::State& state)
{
    application();
    auto inputs = monthInputs<ActivityTimingAccuracyPainter::Inputs>();
    for (int day = 0; day < 31; ++day)
        inputs.intervals.push_back({ .value = day % 3 == 2 ? 0 : 0.4 + (day % 7) * 0.09, .date = dayOfJanuary(day) });
    paintFrames(state, ActivityTimingAccuracyPainter(std::move(inputs)));
}

void monthDynamicConsistency(benchmark::State& state)
{
    application();
    auto inputs = monthInputs<ActivityDynamicConsistencyPainter::Inputs>();
    for (int day = 0; day < 31; ++day)
        inputs.intervals.push_back({ .values = { { .value = 0.5 + (day % 5) * 0.1, .type = DynamicConsistencyType::hands },
                                                 { .value = 0.3 + (day % 4) * 0.2, .type = DynamicConsistencyType::feet } },
                                     .date = dayOfJanuary(day) });
    paintFrames(state, ActivityDynamicConsistencyPainter(std::move(inputs)));
}

} // namespace

BENCHMARK(monthPlaytime)->Unit(benchmark::kMillisecond);
BENCHMARK(monthTimingAccuracy)->Unit(benchmark::kMillisecond);
BENCHMARK(monthDynamicConsistency)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
