// What a playing run costs the machine: the share of one core the real program takes (its CPU time, all
// threads, from /proc) while the first course's first chapter plays its basic level at 1440 × 900, and how
// its view follows the song: the paints of the playing area a second and, for the notation, the cursor's
// step from one paint to the next. The program runs as the end-to-end flows run it, untouched during the
// measure. Argument 1 shows the notation (switched on with the courses tab's sheet-music switch), 0 the
// highway. Goal for the notation: under 25 % of one core, the cursor moving in every frame.
#include "E2eSession.h"
#include "FlowSteps.h"
#include "Median.h"

#include <QFile>
#include <QProcess>

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

using Steady = std::chrono::steady_clock;

// The song plays 8 s; the measure leaves out its first half second and its end.
constexpr double measureFromSongSeconds = 0.5;
constexpr int measureMs = 7000;

// User and system CPU seconds of a process, or of one of its threads; -1 when unreadable.
double cpuSeconds(const QString& statPath)
{
    QFile stat(statPath);
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // The command name in parentheses may hold spaces: the fields are counted after its closing one.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    // utime and stime are the 14th and 15th fields of the line, the 12th and 13th after the name.
    return (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

struct CpuReading
{
    double process = 0;
    double mainThread = 0;
    Steady::time_point at;
};

CpuReading readCpu(qint64 processId)
{
    const QString process = QString::number(processId);
    return { cpuSeconds("/proc/" + process + "/stat"), cpuSeconds("/proc/" + process + "/task/" + process + "/stat"),
        Steady::now() };
}

// One paint of the traced view: when, and the cursor's middle (the notation only).
struct Paint
{
    qint64 ns = 0;
    double x = 0;
    double y = 0;
};

std::vector<Paint> parsePaints(const QStringList& lines)
{
    std::vector<Paint> paints;
    for (const QString& line : lines)
    {
        const QStringList parts = line.split(' ');
        paints.push_back({ parts.value(0).toLongLong(), parts.value(1).toDouble(), parts.value(2).toDouble() });
    }
    return paints;
}

// The cursor's steps between paints that show it on the same row.
struct CursorSteps
{
    std::vector<double> steps;
    int standing = 0;  // paints that did not move it
    int backwards = 0; // paints that moved it back
};

CursorSteps cursorSteps(const std::vector<Paint>& paints)
{
    CursorSteps found;
    for (size_t k = 1; k < paints.size(); ++k)
    {
        if (std::abs(paints[k].y - paints[k - 1].y) > 0.5)
            continue;
        const double step = paints[k].x - paints[k - 1].x;
        found.steps.push_back(std::abs(step));
        found.standing += std::abs(step) < 0.01 ? 1 : 0;
        found.backwards += step < -0.01 ? 1 : 0;
    }
    return found;
}

void PlayingRunShareOfOneCore(benchmark::State& state)
{
    const bool sheetMusic = state.range(0) == 1;
    const QString view = sheetMusic ? "name=playAlongWidget > name=sheetMusic" : "name=playAlongWidget > name=playAlongHighway";
    std::vector<double> shares;
    std::vector<double> mainShares;
    std::vector<double> paintsPerSecond;
    std::vector<double> medianSteps;
    std::vector<double> largestSteps;
    int standing = 0;
    int backwards = 0;
    for (auto _ : state)
    {
        E2eSession session(E2eSession::Options { .onboardingDone = true, .windowSize = QSize(1440, 900) });
        if (!session.startError().isEmpty() || !session.waitFor("name=mainLayout").isValid())
        {
            state.SkipWithError(("the main layout never showed: " + session.startError()).toStdString().c_str());
            break;
        }
        if (sheetMusic && !switchToSheetMusic(session))
        {
            state.SkipWithError(("the sheet-music switch did not take: " + describeWindow(session)).c_str());
            break;
        }
        // With the notation on, the tour course is not listed: "First Grooves" comes first.
        openFirstChapterOfCourse(session, sheetMusic ? 0 : 1);
        if (::testing::Test::HasFailure() || !session.click("name=ChapterPopoverWidget > name=performButton")
            || !session.waitFor(view).isValid())
        {
            state.SkipWithError(("the run never showed its view: " + describeWindow(session)).c_str());
            break;
        }
        const bool playing = E2eSession::waitUntil([&] {
            return session.property("judgingTime", "name=playAlongWidget").toDouble() >= measureFromSongSeconds;
        });
        if (!playing || session.ask("trace cursorPlace " + view).value(0) != "ok")
        {
            state.SkipWithError("the song never played");
            break;
        }
        // TAMBRIX_BENCH_PERF names a file that gets a call-graph profile of the program over the measure.
        QProcess profiler;
        if (const QString path = qEnvironmentVariable("TAMBRIX_BENCH_PERF"); !path.isEmpty())
            profiler.start("perf", { "record", "--call-graph", "dwarf", "-o", path, "-p", QString::number(session.programProcessId()), "--",
                                       "sleep", QString::number(measureMs / 1000.0) });
        // Nothing is asked of the program while it plays: only /proc is read, before and after.
        const CpuReading from = readCpu(session.programProcessId());
        E2eSession::waitUntil([] { return false; }, measureMs);
        const CpuReading to = readCpu(session.programProcessId());
        const double judging = session.property("judgingTime", "name=playAlongWidget").toDouble();
        profiler.waitForFinished();
        // The page as the measure left it, to look at.
        session.snapshot(sheetMusic ? "run-share-sheet-music" : "run-share-highway");
        const QStringList traced = session.ask("traced");
        const std::vector<Paint> paints = parsePaints(traced);
        // TAMBRIX_BENCH_TRACE names a file that gets every paint of the measure ("NS X Y"), to look at by hand.
        if (const QString path = qEnvironmentVariable("TAMBRIX_BENCH_TRACE"); !path.isEmpty())
            if (QFile file(path); file.open(QIODevice::Append))
                file.write((session.find(view).isValid() ? QString("# view %1x%2\n").arg(session.find(view).width()).arg(session.find(view).height()) : QString())
                        .toUtf8() + traced.join('\n').toUtf8() + '\n');
        if (from.process < 0 || to.process < 0 || judging < measureFromSongSeconds + measureMs / 1000.0 - 0.5)
        {
            state.SkipWithError("the run did not play through the measure");
            break;
        }
        const double seconds = std::chrono::duration<double>(to.at - from.at).count();
        shares.push_back(100 * (to.process - from.process) / seconds);
        mainShares.push_back(100 * (to.mainThread - from.mainThread) / seconds);
        paintsPerSecond.push_back(double(paints.size()) / seconds);
        state.SetIterationTime(seconds);
        if (!sheetMusic)
            continue;
        CursorSteps steps = cursorSteps(paints);
        if (steps.steps.empty())
        {
            state.SkipWithError("the notation never painted its cursor");
            break;
        }
        largestSteps.push_back(*std::max_element(steps.steps.begin(), steps.steps.end()));
        medianSteps.push_back(median(steps.steps));
        standing += steps.standing;
        backwards += steps.backwards;
    }
    if (shares.empty())
        return;
    state.counters["core_share_pct"] = median(shares);
    state.counters["main_thread_pct"] = median(mainShares);
    state.counters["paints_per_s"] = median(paintsPerSecond);
    if (sheetMusic)
    {
        state.counters["goal_pct"] = 25;
        state.counters["cursor_step_px"] = median(medianSteps);
        state.counters["largest_step_px"] = *std::max_element(largestSteps.begin(), largestSteps.end());
        state.counters["standing_paints"] = standing;
        state.counters["backward_steps"] = backwards;
    }
}
BENCHMARK(PlayingRunShareOfOneCore)->Arg(1)->Arg(0)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
